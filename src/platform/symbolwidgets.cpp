#include "platform/symbolwidgets.h"

#include "platform/symbolfont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace zolmera {

namespace {
// A caret of our own: the box's text colour is see-through, and so its caret.
void caret(QPainter& p, double x, double top, double height, const QColor& ink)
{
    p.fillRect(QRectF(std::round(x), top, 1, height), ink);
}
}  // namespace

bool RigaSimboli::entra(const QString& testo, const QFont& font) const
{
    // The room the line edit lays its text in: its contents less its text
    // margins and the two pixels it keeps each side, and it scrolls a text
    // whose width, one pixel for the caret and the font's overhangs added,
    // passes that room.
    QStyleOptionFrame pannello;
    initStyleOption(&pannello);
    const QRect r =
        style()->subElementRect(QStyle::SE_LineEditContents, &pannello, this).marginsRemoved(textMargins());
    const QFontMetricsF fm(font);
    const double sporge = std::max(0.0, -fm.minLeftBearing()) + std::max(0.0, -fm.minRightBearing());
    return std::ceil(fm.horizontalAdvance(testo) + sporge) + 1 <= r.width() - 2 * 2;
}

void RigaSimboli::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!simboli.attivo)
        return;
    QPainter p(this);
    p.setClipRect(contentsRect());
    const QString mostrato = text();
    const QList<int> inizi = symbolOffsets(simboli.famiglia, simboli.testo);
    if (inizi.back() != mostrato.size())
        return;   // between a key and the box taking back its characters
    const QFontMetricsF fm(font());
    // The box's own caret rectangle is centred on where it lays the cursor out.
    const QRect r = cursorRect();
    const double origine = r.left() + r.width() / 2 - fm.horizontalAdvance(mostrato.left(cursorPosition()));
    const double alto = r.top();
    const double altezza = fm.height();
    for (qsizetype k = 0; k < simboli.testo.size(); ++k) {
        const double x0 = origine + fm.horizontalAdvance(mostrato.left(inizi[k]));
        const double x1 = origine + fm.horizontalAdvance(mostrato.left(inizi[k + 1]));
        paintSymbolCell(p, QRectF(x0, alto, x1 - x0, altezza), simboli.famiglia, simboli.testo[k], simboli.inchiostro,
                        font());
    }
    if (hasFocus() && !isReadOnly() && !hasSelectedText())
        caret(p, origine + fm.horizontalAdvance(mostrato.left(cursorPosition())), alto, altezza, simboli.inchiostro);
}

void MemoSimboli::setBloccoCentrato(bool on)
{
    if (on == bloccoCentrato_)
        return;
    bloccoCentrato_ = on;
    if (on && !collegato_) {
        // The document lays its lines out afresh at each change of text,
        // width or font, every line from the left margin down: the block is
        // placed again after each, before anyone asks where a line is.
        auto* impaginatore = document()->documentLayout();
        const auto centra = [this] { centraBlocco(); };
        connect(impaginatore, &QAbstractTextDocumentLayout::update, this, centra);
        connect(impaginatore, &QAbstractTextDocumentLayout::updateBlock, this, centra);
        connect(impaginatore, &QAbstractTextDocumentLayout::documentSizeChanged, this, centra);
        collegato_ = true;
    }
    // Laid out again: off, in the document's own places.
    document()->markContentsDirty(0, document()->characterCount());
    centraBlocco();
    viewport()->update();
}

void MemoSimboli::centraBlocco()
{
    auto* impaginatore = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    if (!bloccoCentrato_ || centrando_ || !impaginatore)
        return;
    centrando_ = true;
    // The document's own places first, as its layout gives them (every line
    // from the left margin, one under the other), and where they show ink.
    struct Paragrafo {
        QTextLayout* layout;
        double altezza = 0;
        double ultima = 0;   // the top of its last line
        bool inchiostro = false;
    };
    QList<Paragrafo> paragrafi;
    const double margine = document()->documentMargin();
    QRectF inchiostro;
    double cima = 0;   // a paragraph's top in the document
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next()) {
        impaginatore->ensureBlockLayout(b);
        Paragrafo p{b.layout()};
        const QString testo = b.text();
        for (int i = 0; i < p.layout->lineCount(); ++i) {
            QTextLine riga = p.layout->lineAt(i);
            riga.setPosition(QPointF(margine, p.altezza));
            p.ultima = p.altezza;
            int da = riga.textStart(), a = da + riga.textLength();
            while (da < a && testo.at(da).isSpace())
                ++da;
            while (a > da && testo.at(a - 1).isSpace())
                --a;
            if (da < a) {
                const double x0 = riga.cursorToX(da), x1 = riga.cursorToX(a);
                inchiostro |= QRectF(x0, cima + p.altezza, x1 - x0, riga.height());
                p.inchiostro = true;
            }
            p.altezza += riga.height();
            if (riga.leading() < 0)
                p.altezza += std::ceil(riga.leading());
        }
        cima += p.altezza;
        paragrafi.append(p);
    }
    // Then the whole text moved so that the ink stands in the middle. A
    // block taller or wider than the box keeps its place that way, to scroll
    // as before, and none goes lower than the box holds the whole text: the
    // document scrolls once its lines and its two margins pass the box.
    const QSizeF vista = viewport()->size();
    const QPointF origine = contentOffset();
    double dx = 0, dy = 0;
    if (!inchiostro.isEmpty() && inchiostro.width() <= vista.width())
        dx = std::round((vista.width() - inchiostro.width()) / 2 - (origine.x() + inchiostro.left()));
    if (!inchiostro.isEmpty() && inchiostro.height() <= vista.height())
        dy = std::min(std::round((vista.height() - inchiostro.height()) / 2 - (origine.y() + inchiostro.top())),
                      std::max(0.0, vista.height() - 2 * margine - 1 - cima));
    // The paragraphs lie one under the other, each as tall as its lines
    // reach: lowered, the first takes the drop and the rest follow it; lifted,
    // the blank ones above the ink fold to nothing, then the first with ink
    // rises, as far as its last line.
    double resto = dy;
    for (const Paragrafo& p : paragrafi) {
        const double sposta = resto >= 0 ? resto : std::max(resto, p.inchiostro ? -p.ultima : -p.altezza);
        resto = p.inchiostro ? 0 : resto - sposta;
        for (int i = 0; i < p.layout->lineCount(); ++i) {
            QTextLine riga = p.layout->lineAt(i);
            riga.setPosition(riga.position() + QPointF(dx, sposta));
        }
    }
    centrando_ = false;
}

void MemoSimboli::resizeEvent(QResizeEvent* event)
{
    // A box that only grows taller is not laid out again by the document.
    QPlainTextEdit::resizeEvent(event);
    centraBlocco();
}

void MemoSimboli::paintEvent(QPaintEvent* event)
{
    centraBlocco();
    QPlainTextEdit::paintEvent(event);
    if (!simboli.attivo)
        return;
    QPainter p(viewport());
    const QList<int> inizi = symbolOffsets(simboli.famiglia, simboli.testo);
    if (inizi.back() != document()->characterCount() - 1)
        return;   // between a key and the box taking back its characters
    // Where the document's own layout puts each character.
    auto dove = [this](int pos, QTextLine* riga) {
        const QTextBlock blocco = document()->findBlock(pos);
        const QTextLayout* layout = blocco.layout();
        const int dentro = pos - blocco.position();
        *riga = layout->lineForTextPosition(dentro);
        const QPointF angolo = blockBoundingGeometry(blocco).translated(contentOffset()).topLeft() + layout->position();
        return QPointF(angolo.x() + riga->cursorToX(dentro), angolo.y() + riga->y());
    };
    for (qsizetype k = 0; k < simboli.testo.size(); ++k) {
        QTextLine riga;
        const QPointF a = dove(inizi[k], &riga);
        if (a.y() + riga.height() < 0 || a.y() > viewport()->height())
            continue;
        // Measured on its own line: the last one of a wrapped line ends it.
        const int dentro = inizi[k] - document()->findBlock(inizi[k]).position();
        const double largo = riga.cursorToX(dentro + inizi[k + 1] - inizi[k]) - riga.cursorToX(dentro);
        paintSymbolCell(p, QRectF(a.x(), a.y(), largo, riga.height()), simboli.famiglia, simboli.testo[k],
                        simboli.inchiostro, font());
    }
    if (hasFocus() && !isReadOnly() && !textCursor().hasSelection()) {
        QTextLine riga;
        const QPointF c = dove(textCursor().position(), &riga);
        caret(p, c.x(), c.y(), riga.height(), simboli.inchiostro);
    }
}

QSize EtichettaSimboli::sizeHint() const
{
    if (!simboli.attivo)
        return QLabel::sizeHint();
    const QFontMetricsF fm(simboli.cella);
    const QString mostrato = symbolText(simboli.famiglia, simboli.testo);
    return QSize(int(std::ceil(fm.horizontalAdvance(mostrato))), int(std::ceil(fm.height())));
}

void EtichettaSimboli::paintEvent(QPaintEvent* event)
{
    if (!simboli.attivo) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);   // the back colour and the border
    QPainter p(this);
    const QRect dentro = contentsRect();
    p.setClipRect(dentro);
    const QFontMetricsF fm(simboli.cella);
    const QString mostrato = symbolText(simboli.famiglia, simboli.testo);
    const QList<int> inizi = symbolOffsets(simboli.famiglia, simboli.testo);
    const double largo = fm.horizontalAdvance(mostrato);
    double x = dentro.left();
    if (allineamento & Qt::AlignRight)
        x = dentro.right() + 1 - largo;
    else if (allineamento & Qt::AlignHCenter)
        x = dentro.left() + (dentro.width() - largo) / 2;
    // A cell no taller than the label: the picture fits, as the font's glyph
    // would in a label sized for it.
    const double altezza = std::min(fm.height(), double(dentro.height()));
    for (qsizetype k = 0; k < simboli.testo.size(); ++k) {
        const double x0 = x + fm.horizontalAdvance(mostrato.left(inizi[k]));
        const double x1 = x + fm.horizontalAdvance(mostrato.left(inizi[k + 1]));
        paintSymbolCell(p, QRectF(x0, dentro.top(), x1 - x0, altezza), simboli.famiglia, simboli.testo[k],
                        simboli.inchiostro, simboli.cella);
    }
}

}  // namespace zolmera
