#include "testkit/fortuna.h"

#include "challenges/action/corsa.h"
#include "challenges/action/frmProva1.h"
#include "challenges/action/frmProva10.h"
#include "challenges/action/frmProva11.h"
#include "challenges/action/frmProva12.h"
#include "challenges/action/frmProva16.h"
#include "challenges/action/frmProva8.h"
#include "challenges/action/frmProva9.h"
#include "challenges/mind/frmProva15.h"
#include "challenges/mind/frmProva18.h"
#include "challenges/mind/frmProva2.h"
#include "challenges/mind/frmProva20.h"
#include "challenges/mind/frmProva4.h"
#include "challenges/mind/frmProva5.h"
#include "challenges/mind/frmProva6.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace zolmera::testing {

Qt::Key tastoDi(QChar c)
{
    const QChar u = c.toUpper();
    if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return Qt::Key(u.unicode());
    return Qt::Key_unknown;
}

QString Mossa::descrizione() const
{
    const QString a = su ? su->objectName() : QStringLiteral("(gone)");
    switch (tipo) {
    case Clic:
        if (punto)
            return QStringLiteral("click %1 at %2,%3").arg(a).arg(punto->x()).arg(punto->y());
        return QStringLiteral("click %1").arg(a);
    case Trascina: return QStringLiteral("drag %1 onto %2").arg(a, verso ? verso->objectName() : QStringLiteral("(gone)"));
    case Scrivi: return QStringLiteral("type \"%1\" into %2%3").arg(testo, a, conferma ? QStringLiteral(" and confirm") : QString());
    case Tasto: break;
    }
    return QStringLiteral("key %1 on %2").arg(testo, a);
}

namespace {
// The knowledge of the first of these windows that the challenge is.
template <class... Finestre>
std::optional<Mossa> perFinestra(FinestraProva& prova, int chi)
{
    std::optional<Mossa> m;
    const auto tenta = [&]<class F>(F* f) {
        if (f)
            m = mossaVincente(*f, chi);
        return f != nullptr;
    };
    (tenta(dynamic_cast<Finestre*>(&prova)) || ...);
    return m;
}
}  // namespace

std::optional<Mossa> mossaVincente(FinestraProva& prova, int chi)
{
    return perFinestra<frmProva1, frmProva2, frmProva4, frmProva5, frmProva6, frmProva9, frmProva11, frmProva15,
                       frmProva18, frmProva20>(prova, chi);
}

namespace {
void tasto(QWidget* su, QChar c, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QPointer<QWidget> t = su;
    QKeyEvent press(QEvent::KeyPress, tastoDi(c), mod, mod == Qt::NoModifier ? QString(c) : QString());
    QCoreApplication::instance()->notify(t, &press);
    if (!t)
        return;
    QKeyEvent release(QEvent::KeyRelease, tastoDi(c), mod, mod == Qt::NoModifier ? QString(c) : QString());
    QCoreApplication::instance()->notify(t, &release);
}
}  // namespace

void gioca(const Mossa& m)
{
    if (!m.su)
        return;
    switch (m.tipo) {
    case Mossa::Clic:
        QTest::mouseClick(m.su, Qt::LeftButton, Qt::NoModifier, m.punto.value_or(m.su->rect().center()));
        return;
    case Mossa::Trascina:
        QTest::mousePress(m.su, Qt::LeftButton, Qt::NoModifier, m.su->rect().center());
        if (QWidget* su = m.verso && m.verso->isVisible() ? m.verso.data() : m.su.data())
            QTest::mouseRelease(su, Qt::LeftButton, Qt::NoModifier, su->rect().center());
        return;
    case Mossa::Scrivi:
        // Over whatever the box held.
        tasto(m.su, u'A', Qt::ControlModifier);
        for (QChar c : m.testo) {
            if (!m.su)
                return;
            tasto(m.su, c);
        }
        if (m.conferma && m.conferma->isVisible() && m.conferma->isEnabled())
            QTest::mouseClick(m.conferma, Qt::LeftButton, Qt::NoModifier, m.conferma->rect().center());
        return;
    case Mossa::Tasto:
        if (!m.testo.isEmpty())
            tasto(m.su, m.testo.at(0));
        return;
    }
}

std::optional<QPoint> metaDellaCorsa(ProvaCorsa& corsa, int chi, double caso)
{
    const Image& figura = chi == 1 ? corsa.cane : corsa.coniglio;
    if (auto* p8 = dynamic_cast<frmProva8*>(&corsa)) {
        if (p8->varTopPiatto == 1)
            return std::nullopt;
        // Through the opening of the next wall on the way, then to the plate.
        for (int c = 0; c < frmProva8::kColonne; ++c) {
            if (p8->Muretto[frmProva8::kRighe * c].left() <= figura.left())
                continue;
            for (int r = 0; r < frmProva8::kRighe; ++r) {
                const Image& varco = p8->Muretto[frmProva8::kRighe * c + r];
                if (!varco.visible())
                    return QPoint(varco.left(), varco.top());
            }
            break;
        }
        return QPoint(p8->intLeftPiatto, p8->varTopPiatto);
    } else if (auto* p10 = dynamic_cast<frmProva10*>(&corsa)) {
        if (p10->varMetaTop != 1)
            return QPoint(p10->intMetaLeft, p10->varMetaTop);
    } else if (auto* p12 = dynamic_cast<frmProva12*>(&corsa)) {
        const qint64 vince = p12->chiavevince.picture().cacheKey();
        const Image& portata = chi == 1 ? p12->chiavecane : p12->chiaveconiglio;
        if (!portata.picture().isNull() && portata.picture().cacheKey() == vince)
            return QPoint(p12->cancello.left(), p12->cancello.top());
        for (int i = p12->chiave.lBound(); i <= p12->chiave.uBound(); ++i)
            if (!p12->chiave[i].picture().isNull() && p12->chiave[i].picture().cacheKey() == vince)
                return QPoint(p12->chiave[i].left(), p12->chiave[i].top());
    } else if (auto* p16 = dynamic_cast<frmProva16*>(&corsa)) {
        // Out of the hedge by a gap first, then to the nearest balloon.
        QRect siepe;
        for (int i = p16->imgSiepe.lBound(); i <= p16->imgSiepe.uBound(); ++i)
            siepe |= QRect(p16->imgSiepe[i].left(), p16->imgSiepe[i].top(), 1, 1);
        if (figura.left() > siepe.left() && figura.left() < siepe.right() && figura.top() > siepe.top()
            && figura.top() < siepe.bottom()) {
            // The nearest gap that is not a corner, which no step from
            // inside reaches; the hedge moves on every two seconds.
            std::optional<QPoint> varco;
            int vicino = 0;
            for (int i = p16->imgSiepe.lBound(); i <= p16->imgSiepe.uBound(); ++i) {
                const Image& pezzo = p16->imgSiepe[i];
                const bool angolo = (pezzo.left() == siepe.left() || pezzo.left() == siepe.right())
                                    && (pezzo.top() == siepe.top() || pezzo.top() == siepe.bottom());
                if (pezzo.visible() || angolo)
                    continue;
                const int d = std::abs(pezzo.left() - figura.left()) + std::abs(pezzo.top() - figura.top());
                if (!varco || d < vicino) {
                    varco = QPoint(pezzo.left(), pezzo.top());
                    vicino = d;
                }
            }
            if (varco)
                return varco;
        }
        std::optional<QPoint> meglio;
        int distanza = 0;
        for (int i = p16->piatto.lBound(); i <= p16->piatto.uBound(); ++i) {
            const Image& c = p16->piatto[i];
            if (c.picture().isNull() || c.picture().cacheKey() == p16->bomba.picture().cacheKey())
                continue;
            const int d = std::abs(c.left() - figura.left()) + std::abs(c.top() - figura.top());
            if (!meglio || d < distanza) {
                meglio = QPoint(c.left(), c.top());
                distanza = d;
            }
        }
        return meglio;
    }
    // A race the player does not know: any picture in the play area.
    std::vector<QPoint> figure;
    for (Control* c : corsa.controls())
        if (c->widget() && corsa.Frame1.widget()->isAncestorOf(c->widget()) && c != &corsa.cane && c != &corsa.coniglio)
            if (auto* img = dynamic_cast<Image*>(c); img && img->visible())
                figure.emplace_back(img->left(), img->top());
    if (figure.empty())
        return std::nullopt;
    return figure.at(std::min(figure.size() - 1, std::size_t(caso * double(figure.size()))));
}

}  // namespace zolmera::testing
