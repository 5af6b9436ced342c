#include "testkit/didascalie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zolmera::testing {

namespace {
// The text a control shows a player, as the look measures it.
QString mostrato(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->displayText();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    return {};
}
}  // namespace

void Didascalie::guarda()
{
    QHash<QWidget*, Stato> ora;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (!finestra->isVisible())
            continue;
        bool cambiata = false;
        const QList<QWidget*> figli = finestra->findChildren<QWidget*>();
        for (QWidget* w : figli) {
            const Stato s{mostrato(w), w->geometry(), w->font(), w->isVisible()};
            const auto prima = stati_.constFind(w);
            if (prima == stati_.cend() || !(*prima == s))
                cambiata = true;
            ora.insert(w, s);
            if (s.mostrato && !s.testo.trimmed().isEmpty() && !w->objectName().isEmpty()) {
                QStringList& viste = viste_[finestra->objectName() + QLatin1Char('.') + w->objectName()];
                if (!viste.contains(s.testo))
                    viste << s.testo;
            }
        }
        if (!cambiata)
            continue;
        for (const Rilievo& r : impaginazione(finestra)) {
            if (trovati_.contains(r.testo))
                continue;
            trovati_.insert(r.testo);
            rilievi_ << r;
        }
    }
    stati_ = std::move(ora);
}

}  // namespace zolmera::testing
