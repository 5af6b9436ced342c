#pragma once
// The widgets behind labels and text boxes, able to show a symbol font's
// text themselves: the pictures in the control's fore colour, one cell a
// character, as the font would. Colour pictures would ignore that colour, and
// a navy picture on navy must not show.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zolmera {

struct TestoSimboli {
    bool attivo = false;
    QString famiglia;
    QString testo;   // the characters; the widget holds what they show as
    QColor inchiostro;
    QFont cella;
};

class RigaSimboli final : public QLineEdit {
public:
    TestoSimboli simboli;
    // Whether the box shows this text whole in this font, without scrolling it.
    bool entra(const QString& testo, const QFont& font) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class MemoSimboli final : public QPlainTextEdit {
public:
    TestoSimboli simboli;
    // The lines that show something stand as one block in the middle of the
    // box, both ways, every line from the block's left edge: a text wrapped
    // into rows of pictures keeps its columns. Blank lines and the blanks at
    // the ends of a line take no room in the block.
    void setBloccoCentrato(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void centraBlocco();
    bool bloccoCentrato_ = false;
    bool centrando_ = false;
    bool collegato_ = false;
};

class EtichettaSimboli final : public QLabel {
public:
    TestoSimboli simboli;
    Qt::Alignment allineamento = Qt::AlignLeft;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zolmera
