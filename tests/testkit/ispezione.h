#pragma once
// What a shown window does wrong to a player, found from its widgets as they
// stand: a control a person operates that a screen reader cannot name, a text
// its control cuts, two texts over one another.
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace zolmera::testing {

// One fault: `chiave` names where it is ("frmNuovo.txtGiocatore1", or for two
// texts over one another both controls, "frmX.lblA+lblB"), `testo` what a
// player would meet.
struct Rilievo {
    QString chiave;
    QString testo;
};

// The enabled, shown controls of the window a person operates (boxes,
// buttons, lists, check and option boxes, scroll bars) whose accessible
// name is empty.
QList<Rilievo> senzaNome(QWidget* finestra);

// Two shown pictures of a window that meet: `chiave` names them as
// "frmX.above over beneath", `comune` is where both show, in the window's
// coordinates.
struct FigureSovrapposte {
    QString chiave;
    QWidget* sopra = nullptr;
    QWidget* sotto = nullptr;
    QRect comune;
};

// Every pair of shown pictures of the window (pictures and picture boxes
// that hold one) that lie over one another, as far as their containers let
// them show; a picture box's own contents are not over it, they are in it.
QList<FigureSovrapposte> figureSovrapposte(QWidget* finestra);

// Where the picture beneath shows through the one above: its pixels in the
// common place that are drawn (not clear) under a pixel of the one above
// that is not opaque. Empty when the one above covers it; else a fault.
std::optional<Rilievo> traspare(const FigureSovrapposte& coppia);

// Texts of the shown controls of the window (labels, buttons, check and
// option boxes, boxes with text, frame captions) measured in the control's
// own font: a text wider or taller than the place its control gives it, a
// text cut by the edge of its container, and two sibling texts that lie
// over one another (a frame's caption counts as a sibling of its contents).
QList<Rilievo> impaginazione(QWidget* finestra);

// Where a control inks its text, in its own pixels: what it paints over a
// transparent ground, children included. Empty when it paints nothing.
QRect inchiostro(QWidget* controllo);

// Dark ink on a light ground in a picture of a control, within `dove`: its
// rows (runs of pixel rows that hold ink, apart by rows of ground), top to
// bottom, and in each row its pieces (runs of columns that hold ink in that
// row), left to right. A pixel is ink when its grey is under 200.
QList<QList<QRect>> righeDiInchiostro(const QImage& img, const QRect& dove);

}  // namespace zolmera::testing
