#include "testkit/ispezione.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/symbolwidgets.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtMath>

#include <functional>
#include <optional>

namespace zolmera::testing {

namespace {

// A pixel of rounding either way is no fault a player sees.
constexpr int kTolleranza = 1;

bool operabile(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)
           || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractSlider*>(w);
}

// The parts a control is made of (a list's scroll bars, a combo's editor)
// are read by the screen reader as the control's own.
bool parteDiUnAltro(const QWidget* w, const QWidget* finestra)
{
    for (const QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
        if (operabile(p) || qobject_cast<const QMenuBar*>(p))
            return true;
    return false;
}

QString nomeDi(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Where a control paints its text, in its own coordinates, and the room it
// has for it there.
struct Testo {
    QRect disegnato;
    QRect spazio;
    QString contenuto;
};

std::optional<Testo> testoDi(QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (auto* s = dynamic_cast<EtichettaSimboli*>(l); s && s->simboli.attivo)
            return std::nullopt;
        const QString t = l->text();
        if (t.trimmed().isEmpty() || l->textFormat() != Qt::PlainText)
            return std::nullopt;
        const QRect spazio = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        // As the label lays it out: wrapped at its width, a word too long for
        // it sticking out.
        const QRect r = fm.boundingRect(spazio.x(), spazio.y(), spazio.width(), 1 << 20, flags, t);
        QRect disegnato = r;
        const Qt::Alignment v = l->alignment() & Qt::AlignVertical_Mask;
        if (v & Qt::AlignVCenter)
            disegnato.moveTop(spazio.y() + (spazio.height() - r.height()) / 2);
        else if (v & Qt::AlignBottom)
            disegnato.moveBottom(spazio.bottom());
        else
            disegnato.moveTop(spazio.y());
        return Testo{disegnato, spazio, t};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString t = b->text();
        if (t.trimmed().isEmpty())
            return std::nullopt;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = t;
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        QRect spazio;
        QSize serve = fm.size(Qt::TextShowMnemonic, t);
        Qt::Alignment allinea = Qt::AlignCenter;
        if (qobject_cast<QCheckBox*>(b)) {
            spazio = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
            allinea = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<QRadioButton*>(b)) {
            spazio = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
            allinea = Qt::AlignLeft | Qt::AlignVCenter;
        } else {
            spazio = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            if (!b->icon().isNull())
                serve.rwidth() += b->iconSize().width() + 4;
        }
        return Testo{QStyle::alignedRect(b->layoutDirection(), allinea, serve, spazio), spazio, t};
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (auto* s = dynamic_cast<RigaSimboli*>(e); s && s->simboli.attivo)
            return std::nullopt;
        const QString t = e->displayText();
        if (t.trimmed().isEmpty())
            return std::nullopt;
        // The editor's frame, then its own margins: two pixels aside, one above and below.
        const int f = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        const QRect spazio = e->rect().adjusted(f + 2, f + 1, -f - 2, -f - 1).marginsRemoved(e->textMargins());
        const QSize serve(fm.horizontalAdvance(t), fm.height());
        const Qt::Alignment h = e->alignment() & Qt::AlignHorizontal_Mask;
        return Testo{QStyle::alignedRect(e->layoutDirection(), h | Qt::AlignVCenter, serve, spazio), spazio, t};
    }
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        const QString t = m->toPlainText();
        if (t.trimmed().isEmpty())
            return std::nullopt;
        const QRect spazio = m->viewport()->geometry();
        // What a box without a scroll bar cannot show is lost to the player;
        // one with a scroll bar shows it all.
        if (m->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            return Testo{spazio, spazio, t};
        const QTextDocument* d = m->document();
        // The margin below the last line is blank paper.
        qreal alto = d->documentMargin();
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
            if (b.layout())
                alto += b.layout()->boundingRect().height();
        return Testo{QRect(spazio.x(), spazio.y(), spazio.width(), qCeil(alto)), spazio, t};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        const QString t = g->title();
        if (t.trimmed().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = t;
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = g->alignment();
        const QRect etichetta = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        const QRect disegnato(etichetta.topLeft(), fm.size(Qt::TextShowMnemonic, t));
        return Testo{disegnato, g->rect(), t};
    }
    return std::nullopt;
}

QString misura(const QRect& r) { return QStringLiteral("%1x%2").arg(r.width()).arg(r.height()); }

QString chiave(const QWidget* finestra, const QWidget* w) { return nomeDi(finestra) + QLatin1Char('.') + nomeDi(w); }

bool mostrato(const QWidget* w) { return w->isVisible() && w->width() > 0 && w->height() > 0; }

// What of a control shows in the window: its place, cut by every container
// round it.
QRect inVista(const QWidget* w, const QWidget* finestra)
{
    QRect r(w->mapTo(finestra, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
        r &= QRect(p->mapTo(finestra, QPoint(0, 0)), p->size());
    return r & finestra->rect();
}

// Of two controls neither of which holds the other, the first container
// they share, and whether a is painted over b there: its line of containers
// comes later among that container's children.
struct Ordine {
    const QWidget* comune;
    bool aSopra;
};
std::optional<Ordine> ordine(const QWidget* a, const QWidget* b)
{
    QList<const QWidget*> linea;
    for (const QWidget* x = a; x; x = x->parentWidget())
        linea << x;
    const QWidget* figlioB = nullptr;
    for (const QWidget* y = b; y; figlioB = y, y = y->parentWidget()) {
        const qsizetype i = linea.indexOf(y);
        if (i < 0)
            continue;
        if (i == 0 || !figlioB)
            return std::nullopt;
        const QObjectList& figli = y->children();
        return Ordine{y, figli.indexOf(linea.at(i - 1)) > figli.indexOf(figlioB)};
    }
    return std::nullopt;
}

// A control's own painting alone, on a clear ground.
QImage dipinto(QWidget* w)
{
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

// Whether a control's own painting is opaque all over a place of the window.
bool opacoSu(QWidget* w, const QRect& dove)
{
    const QImage img = dipinto(w);
    const QPoint da = w->mapTo(w->window(), QPoint(0, 0));
    for (int y = dove.top(); y <= dove.bottom(); ++y)
        for (int x = dove.left(); x <= dove.right(); ++x)
            if (qAlpha(img.pixel(QPoint(x, y) - da)) < 255)
                return false;
    return true;
}

}  // namespace

QList<Rilievo> senzaNome(QWidget* finestra)
{
    QList<Rilievo> out;
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        if (!operabile(w) || !w->isVisible() || !w->isEnabled() || parteDiUnAltro(w, finestra))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        const QString nome = a ? a->text(QAccessible::Name).trimmed() : QString();
        if (nome.isEmpty())
            out << Rilievo{chiave(finestra, w),
                           QStringLiteral("%1 (%2) has no accessible name").arg(chiave(finestra, w),
                                                                               QLatin1String(w->metaObject()->className()))};
    }
    return out;
}

QList<FigureSovrapposte> figureSovrapposte(QWidget* finestra)
{
    QList<FigureSovrapposte> out;
    finestra = finestra->window();
    Form* f = Form::of(finestra);
    if (!f)
        return out;
    QList<QWidget*> figure;
    for (Control* c : f->controls()) {
        const auto* i = dynamic_cast<Image*>(c);
        const auto* b = dynamic_cast<PictureBox*>(c);
        const bool figura = (i && !i->picture().isNull()) || (b && !b->picture().isNull());
        if (figura && mostrato(c->widget()) && !inVista(c->widget(), finestra).isEmpty())
            figure << c->widget();
    }
    for (qsizetype a = 0; a < figure.size(); ++a)
        for (qsizetype b = a + 1; b < figure.size(); ++b) {
            const QRect comune = inVista(figure[a], finestra) & inVista(figure[b], finestra);
            if (comune.width() <= kTolleranza || comune.height() <= kTolleranza)
                continue;
            const std::optional<Ordine> o = ordine(figure[a], figure[b]);
            if (!o)
                continue;
            QWidget* su = o->aSopra ? figure[a] : figure[b];
            QWidget* giu = o->aSopra ? figure[b] : figure[a];
            // A picture in a frame whose own ground hides the other one
            // lies over the frame, not over the other picture.
            bool nascosta = false;
            for (QWidget* c = su->parentWidget(); c && c != o->comune && !nascosta; c = c->parentWidget())
                nascosta = opacoSu(c, comune);
            if (nascosta)
                continue;
            const QString k = chiave(finestra, su) + QLatin1String(" over ") + nomeDi(giu);
            out << FigureSovrapposte{k, su, giu, comune};
        }
    return out;
}

std::optional<Rilievo> traspare(const FigureSovrapposte& coppia)
{
    const QImage su = dipinto(coppia.sopra), giu = dipinto(coppia.sotto);
    const QPoint daSu = coppia.sopra->mapTo(coppia.sopra->window(), QPoint(0, 0));
    const QPoint daGiu = coppia.sotto->mapTo(coppia.sotto->window(), QPoint(0, 0));
    int attraverso = 0, sotto = 0;
    for (int y = coppia.comune.top(); y <= coppia.comune.bottom(); ++y)
        for (int x = coppia.comune.left(); x <= coppia.comune.right(); ++x) {
            const QPoint p(x, y);
            // A faint edge pixel beneath, half hidden, is no second figure.
            if (qAlpha(giu.pixel(p - daGiu)) < 64)
                continue;
            ++sotto;
            if (qAlpha(su.pixel(p - daSu)) < 255)
                ++attraverso;
        }
    if (attraverso == 0)
        return std::nullopt;
    return Rilievo{coppia.chiave, QStringLiteral("%1: the picture beneath shows through in %2 of its %3 pixels there")
                                      .arg(coppia.chiave)
                                      .arg(attraverso)
                                      .arg(sotto)};
}

QList<Rilievo> impaginazione(QWidget* finestra)
{
    QList<Rilievo> out;
    // Each shown text in its container's coordinates.
    struct Posto {
        QWidget* w;
        QRect r;
    };
    QHash<QWidget*, QList<Posto>> perContenitore;
    const QList<QWidget*> tutti = finestra->findChildren<QWidget*>();
    for (QWidget* w : tutti) {
        if (!mostrato(w) || parteDiUnAltro(w, finestra))
            continue;
        const std::optional<Testo> t = testoDi(w);
        if (!t)
            continue;
        const QString k = chiave(finestra, w);
        const QString breve = t->contenuto.left(40).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QRect entro = t->spazio.adjusted(-kTolleranza, -kTolleranza, kTolleranza, kTolleranza);
        if (!entro.contains(t->disegnato))
            out << Rilievo{k, QStringLiteral("%1: \"%2\" needs %3, has %4 (font %5 %6pt)")
                                  .arg(k, breve, misura(t->disegnato), misura(t->spazio), w->font().family())
                                  .arg(w->font().pointSizeF())};
        QWidget* p = w->parentWidget();
        const QRect inPadre = t->disegnato.intersected(w->rect()).translated(w->pos());
        if (p && !p->rect().adjusted(-kTolleranza, -kTolleranza, kTolleranza, kTolleranza).contains(inPadre))
            out << Rilievo{k, QStringLiteral("%1: \"%2\" is cut by the edge of %3").arg(k, breve, nomeDi(p))};
        if (p)
            perContenitore[p] << Posto{w, inPadre};
        // A frame's caption stands among its contents.
        if (qobject_cast<QGroupBox*>(w))
            perContenitore[w] << Posto{w, t->disegnato};
    }
    for (auto it = perContenitore.cbegin(); it != perContenitore.cend(); ++it) {
        const QList<Posto>& posti = it.value();
        for (qsizetype a = 0; a < posti.size(); ++a)
            for (qsizetype b = a + 1; b < posti.size(); ++b) {
                const QRect comune = posti[a].r.intersected(posti[b].r);
                if (comune.width() <= kTolleranza || comune.height() <= kTolleranza)
                    continue;
                QString x = nomeDi(posti[a].w), y = nomeDi(posti[b].w);
                if (y < x)
                    std::swap(x, y);
                const QString k = nomeDi(finestra) + QLatin1Char('.') + x + QLatin1Char('+') + y;
                out << Rilievo{k, QStringLiteral("%1: the texts of %2 and %3 lie over one another in %4")
                                      .arg(k, x, y, misura(comune))};
            }
    }
    return out;
}

QRect inchiostro(QWidget* controllo)
{
    QImage testo(controllo->size(), QImage::Format_ARGB32_Premultiplied);
    testo.fill(Qt::transparent);
    controllo->render(&testo, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect r;
    for (int y = 0; y < testo.height(); ++y)
        for (int x = 0; x < testo.width(); ++x)
            if (qAlpha(testo.pixel(x, y)) > 64)
                r |= QRect(x, y, 1, 1);
    return r;
}

QList<QList<QRect>> righeDiInchiostro(const QImage& img, const QRect& dove)
{
    const QRect v = dove.intersected(img.rect());
    const auto inchiostro = [&img](int x, int y) { return qGray(img.pixel(x, y)) < 200; };
    // Runs of positions from da to a where pieno holds.
    const auto tratti = [](int da, int a, const std::function<bool(int)>& pieno) {
        QList<QPair<int, int>> t;
        for (int i = da; i <= a; ++i) {
            if (!pieno(i))
                continue;
            if (!t.isEmpty() && t.last().second == i - 1)
                t.last().second = i;
            else
                t.append({i, i});
        }
        return t;
    };
    QList<QList<QRect>> righe;
    const auto rigaPiena = [&](int y) {
        for (int x = v.left(); x <= v.right(); ++x)
            if (inchiostro(x, y))
                return true;
        return false;
    };
    for (const auto& [y0, y1] : tratti(v.top(), v.bottom(), rigaPiena)) {
        const auto colonnaPiena = [&, y0 = y0, y1 = y1](int x) {
            for (int y = y0; y <= y1; ++y)
                if (inchiostro(x, y))
                    return true;
            return false;
        };
        QList<QRect> riga;
        for (const auto& [x0, x1] : tratti(v.left(), v.right(), colonnaPiena))
            riga.append(QRect(QPoint(x0, y0), QPoint(x1, y1)));
        righe.append(riga);
    }
    return righe;
}

}  // namespace zolmera::testing
