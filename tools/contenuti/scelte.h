#pragma once
// What the short challenges' tables keep in their answers and choices: the
// board judges a typed or clicked answer trimmed and upper-cased against
// the stored one, character by character, in a box of 50 characters.
#include "records/tabella.h"

namespace zolmera::contenuti {

// The most the board's answer and option boxes take.
constexpr int kMaxRisposta = 50;

// The first character of `testo` that the code page holds but an Italian
// keyboard does not give at a keystroke (typographic quotes and dashes,
// foreign letters such as "ö" or "ñ"), or an empty text: an answer with one
// could never be typed right.
QString nonDigitabile(const QString& testo);

// What is wrong with an answer or a choice, worded to follow "the answer "
// or "choice 2 ": anything difettoTesto() refuses, more than 50 characters,
// two blanks in a row, an apostrophe other than the plain "'", or another
// character no Italian keyboard gives. Empty when nothing is.
QString difettoRisposta(const QString& testo);

// The first word of a typed answer that a player who knows it may write in
// more than one way: one that ends in an accented vowel ("MARTEDÌ", typed
// as well MARTEDI' or MARTEDI) or in an apostrophe after a vowel, standing
// for that accent ("VEDRA'"). Words are apart at anything but a letter or
// an apostrophe, so an elision ("D'ARTE") is one word and ends in a letter.
// An empty text when there is none.
QString parolaAccentata(const QString& risposta);

// The error on row r when field `campo` (from 1), an answer the player
// types with no choices to copy, holds such a word.
void controllaDigitata(const Tabella& t, const RigaTabella& r, int campo, QList<ErroreTabella>& errori);

// A row's answer (field `risposta`, from 1) and, when `scelte` is not 0, its
// three choices from field `scelte`: each a sound answer, the three distinct
// also in upper case, the answer exactly one of them. With `facoltative`
// the three choices may all be empty, for a row answered by typing.
void controllaScelte(const Tabella& t, const RigaTabella& r, int scelte, int risposta, bool facoltative,
                     QList<ErroreTabella>& errori);

}  // namespace zolmera::contenuti
