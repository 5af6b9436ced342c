#pragma once
// The passages of IL MOTIVO MISTERIOSO: a few lines of a song, an aria or a
// hymn, and its title, to choose among three or to type.
#include "records/tabella.h"

namespace zolmera::contenuti {

// Every row "passage <tab> three titles, or three empty fields <tab> title
// <tab> authors". The authors field is "tradizionale", "scritta per il
// gioco", or each author of words and music as "Nome Cognome yyyy", the
// year of death, apart by "; ": only works free of copyright in the year
// `anno` may be quoted, their authors dead for more than seventy years. An
// author whose death no record gives is "Nome Cognome (nato nel yyyy)" or
// "(nata nel yyyy)", and counts as dead 123 years after his birth, past the
// longest life on record.
// The passage holds no word of four letters or more of the title (of the
// right choice, in a row with choices) in any of its forms, common words
// aside; a title typed with no choices has one written form.
void controllaMotivi(const Tabella& t, int anno, QList<ErroreTabella>& errori);
// The same, free of copyright in the year the build runs.
void controllaMotivi(const Tabella& t, QList<ErroreTabella>& errori);

}  // namespace zolmera::contenuti
