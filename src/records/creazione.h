#pragma once
// Writing the files of a competition all together: either every file is in
// place, or none is, even when the program dies in the middle of it.
#include "state/vbtypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace zolmera {

class FileFaults;

struct FileNuovo {
    QString percorso;
    QList<QByteArray> record;   // slot 1 upwards
};

// The files of a new tournament among these four players, and of a new
// season of `partite` matches between these two: the competition file at
// `percorso`, its standings or matchdays and its jackpot beside it.
QList<FileNuovo> fileNuovoCampionato(const QString& percorso, const VbArray<FixedText<11>, 1, 4>& giocatori);
QList<FileNuovo> fileNuovaStagione(const QString& percorso, const FixedText<11>& primo, const FixedText<11>& secondo,
                                   int partite);

// The journal of the set being written, in the program's folder: while it is
// there, a set was interrupted, and the next start puts it right.
QString percorsoGiornale(const QString& cartellaProgramma);

// False, with a reason, when any file could not be written; then no file of
// the list is left behind, and files that were there before are untouched.
// The set is named in the journal before anything is moved, so a crash at
// any instant leaves what recuperaScrittura() turns into the files as they
// were or as they were meant to be. Each step is first put to the
// platform's file faults.
bool scriviFileInsieme(const QList<FileNuovo>& files, const QString& giornale, QString* errore, FileFaults& guasti);

// Finishes or undoes the set an interrupted write left, by its journal, and
// clears what it left beside the files; nothing to do without a journal.
// False when a step failed: the journal stays for the next try.
bool recuperaScrittura(const QString& giornale);

}  // namespace zolmera
