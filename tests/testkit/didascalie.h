#pragma once
// The texts a window's controls take while a test plays, looked at as a
// player meets them: at each of the test's looks, every shown window where
// a control's text, place, size, font or visibility changed since the last
// look is looked at again (impaginazione), so a caption written halfway
// through a match is checked as well as the ones a window opens with.
#include "testkit/ispezione.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>

class QWidget;

namespace zolmera::testing {

class Didascalie {
public:
    // Looks at every shown window that changed since the last look; a fault
    // is kept once, by what it says.
    void guarda();
    // What the looks found so far.
    const QList<Rilievo>& rilievi() const { return rilievi_; }
    // The texts a control showed at the looks, each once, in order: the
    // control by its window and name, "frmRuota.cmdFine".
    QStringList viste(const QString& chiave) const { return viste_.value(chiave); }

private:
    // How a control stood at the last look.
    struct Stato {
        QString testo;
        QRect posto;
        QFont font;
        bool mostrato = false;
        bool operator==(const Stato&) const = default;
    };
    QHash<QWidget*, Stato> stati_;
    QSet<QString> trovati_;
    QList<Rilievo> rilievi_;
    QHash<QString, QStringList> viste_;
};

}  // namespace zolmera::testing
