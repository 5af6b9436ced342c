// "PAROLE IN GABBIA": a definition that cages its word's first or last
// letters, read for ten seconds; then the word is typed on the board.
#include "challenges/short/frmProvina17.h"
#include "testkit/breve.h"

using namespace zolmera;
using namespace zolmera::testing;

namespace {
constexpr int kRighe = 469;

// The reading of row r played out, or of a row of the test's own put in its
// place (`riga`: definition, word); the first contestant books, types
// `scritta` and confirms. Whether the board gives him the spin.
bool rispondi(int r, const QString& scritta, const QStringList& riga = {})
{
    MondoBreve<frmProvina17> w;
    w.touch("sounds1/domanda17.wav", onda(1));
    w.fakes.random.pushDraw(r, kRighe);
    frmProvina17& p = w.carica();
    if (p.r != r)
        qFatal("row %d not drawn", r);
    if (!riga.isEmpty()) {
        p.txtDomanda.setText(riga[0]);
        w.M().strRispostaEsatta = riga[1];
    }
    w.leggiERispondi(p, 10, {w.tasti(scritta)});
    if (w.R->txtRisposta.text() != scritta)
        qFatal("the answer box holds \"%s\"", qPrintable(w.R->txtRisposta.text()));
    return w.R->cmdGira1.enabled() && w.M().bytGiri[1] == 1;
}
}  // namespace

class TestGabbie : public QObject {
    Q_OBJECT
private slots:
    // The board takes the word in any case and with blanks around it, but
    // with the stored blanks and apostrophes: a blank doubled or left out, an
    // apostrophe dropped or typographic, a near word are all wrong.
    void theTypedWordIsJudgedAsTheBoardCompares_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<QStringList>("riga");   // empty: the table's row r
        QTest::addColumn<QString>("scritta");
        QTest::addColumn<bool>("giusta");
        const QStringList elisione{QStringLiteral("Questa '…BA' sorge prima del sole"), QStringLiteral("L'ALBA")};
        QTest::newRow("the first row") << 1 << QStringList() << "capra" << true;
        QTest::newRow("the last row") << kRighe << QStringList() << "casello" << true;
        QTest::newRow("blanks around") << 12 << QStringList() << "  Capodoglio " << true;
        QTest::newRow("a near word") << 7 << QStringList() << "cappuccio" << false;
        QTest::newRow("the plural") << 7 << QStringList() << "cappuccini" << false;
        QTest::newRow("two words") << 35 << QStringList() << "mar rosso" << true;
        QTest::newRow("two words, the blank doubled") << 35 << QStringList() << "mar  rosso" << false;
        QTest::newRow("two words run together") << 35 << QStringList() << "marrosso" << false;
        QTest::newRow("three words") << 156 << QStringList() << "Torre del Greco" << true;
        QTest::newRow("an elision") << 1 << elisione << "l'alba" << true;
        QTest::newRow("the elision dropped") << 1 << elisione << "lalba" << false;
        QTest::newRow("a blank for the apostrophe") << 1 << elisione << "l alba" << false;
        QTest::newRow("a typographic apostrophe") << 1 << elisione << QStringLiteral("l\u2019alba") << false;
    }
    void theTypedWordIsJudgedAsTheBoardCompares()
    {
        QFETCH(int, r);
        QFETCH(QStringList, riga);
        QFETCH(QString, scritta);
        QFETCH(bool, giusta);
        QCOMPARE(rispondi(r, scritta, riga), giusta);
    }

    // From the board's step button to a lit spin button: the window drawn at
    // turn 5, the definition read, the word typed in small letters.
    void fromTheBoardToASpin()
    {
        MondoBreve<frmProvina17> w;
        // The short challenge drawn: PAROLE IN GABBIA; its row: the highest peak of the Alps.
        const bool acceso = w.dalPassoAlGiro(
            {.k = 17,
             .r = 277,
             .n = kRighe,
             .risposta = w.tasti(QStringLiteral("monte bianco")),
             .turno = 5,
             .alVia =
                 [](frmProvina17& p) {
                     QCOMPARE(p.lblTitolo.caption(), QStringLiteral("PAROLE IN GABBIA"));
                     QVERIFY(!p.txtDomanda.visible());
                 },
             .inLettura =
                 [](frmProvina17& p) {
                     QCOMPARE(p.txtDomanda.text(), QStringLiteral("Questo 'MON…' è la vetta più alta delle Alpi"));
                     QVERIFY(p.txtDomanda.visible());
                 }});
        QVERIFY(acceso);
        QCOMPARE(w.R->txtRisposta.text(), QStringLiteral("monte bianco"));
    }
};

ZOLMERA_TEST_MAIN(TestGabbie)
#include "tst_frmProvina17.moc"
