#pragma once
// What a power cut must not undo: a file's bytes on the disk before it is
// renamed into place, and a folder's entries (a rename, a removal) once
// they are done. The kernel keeps both for a process that dies; only a
// machine that stops loses what was not synced.
#include <QString>

class QFileDevice;

namespace zolmera {

// The open file's bytes down to the disk. False when the disk refuses.
bool sincronizzaFile(QFileDevice& file);
// The folder's entries down to the disk; a folder that cannot be opened is
// not an error here, the writes in it have already said so.
void sincronizzaCartella(const QString& cartella);

}  // namespace zolmera
