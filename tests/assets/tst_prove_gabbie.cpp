// The caged words' table: the build refuses a row whose cage, word or run
// breaks the game's shape, naming its line.
#include "prove.h"
#include "records/tabella.h"

#include <QtTest>

using namespace zolmera;
using namespace zolmera::contenuti;

namespace {
// The single ellipsis character that marks a cage's open side. The "three dots" case shows that
// three ASCII dots are refused.
constexpr QChar kPuntini = u'\u2026';

// A table that keeps every rule: a note, then 39 runs of cage "K" and two
// letters counting the run (KAA, KAB, ...), the first 22 caging beginnings,
// the rest endings; the first run has 13 rows, the others 12. Row n (on
// line n + 1) is "Questo '<cage>' prova n", its word the cage's letters
// with "O" and a letter counting the row in its run on the open side.
QStringList gabbieValide()
{
    QStringList righe{QStringLiteral("# parole di prova")};
    int n = 0;
    // Runs s = 0 to 38 get the letters K + (A + s / 26) + (A + s % 26): KAA, KAB, …, KAZ, then KBA
    // to KBM.
    for (int s = 0; s < 39; ++s) {
        const QString lettere = QStringLiteral("K") + QChar(u'A' + s / 26) + QChar(u'A' + s % 26);
        // Runs 0 to 21 cage a beginning ("KAB…"), and runs 22 to 38 cage an ending ("…KAY" for s =
        // 24). These give the 22 and 17 the check counts.
        const bool inizio = s < 22;
        const QString gabbia = inizio ? lettere + kPuntini : kPuntini + lettere;
        // The first run has 13 rows and the other 38 have 12, so 13 + 38 × 12 = 469 rows, as
        // asserted below.
        for (int k = 0; k < (s == 0 ? 13 : 12); ++k) {
            const QString coda = QStringLiteral("O") + QChar(u'A' + k);
            righe << QStringLiteral("Questo '%1' prova %2\t%3").arg(gabbia).arg(++n).arg(inizio ? lettere + coda : coda + lettere);
        }
    }
    return righe;
}

QStringList controlla(const QStringList& righe)
{
    // The rows reach the check as one UTF-8 file body named gabbie.tsv.
    return erroriDi(QStringLiteral("gabbie.tsv"), righe.join(u'\n').toUtf8());
}
}  // namespace

class TestProveGabbie : public QObject {
    Q_OBJECT
private slots:
    void aRowThatBreaksTheShapeIsRefused_data()
    {
        // Each "line|text" replaces that line; "line|-" removes it, "line|+" repeats it.
        QTest::addColumn<QStringList>("nuove");
        QTest::addColumn<QStringList>("errori");
        // One message covers every fault of the definition's shape: the opening word, the cage's
        // letters, the dots, blanks and apostrophes.
        const QString forma = QStringLiteral(
            "gabbie.tsv:20: the definition must be: Questo, Questa, Questi or Queste, the cage (2 to 6 capital "
            "letters and \"…\" on its open side, no blank) between apostrophes, the definition");
        // One message covers an answer's length or characters. Apostrophe placement has its own
        // message.
        const QString parola = QStringLiteral("gabbie.tsv:20: the answer must be 3 to 15 capital letters, blanks or apostrophes");
        auto riga = [](const QString& testo) { return QStringList{QStringLiteral("20|") + testo}; };

        // With no change the table gives no errors, which shows that the fixture keeps every rule.
        QTest::newRow("as built") << QStringList() << QStringList();
        // "Questo 'KAB…' prova 19" has 22 characters, so 22 + 45 = 67 is the limit. The answer's
        // field is not counted.
        QTest::newRow("67 characters") << riga("Questo 'KAB…' prova 19" + QString(45, u'x') + "\tKABOF") << QStringList();
        QTest::newRow("68 characters") << riga("Questo 'KAB…' prova 19" + QString(46, u'x') + "\tKABOF")
                                       << QStringList{"gabbie.tsv:20: the definition is longer than 67 characters"};
        // A blank and an apostrophe between two letters are both allowed in the answer.
        QTest::newRow("Queste, a blank and an apostrophe") << riga("Queste 'KAB…' prova 19\tKAB D'O") << QStringList();
        QTest::newRow("another opening word") << riga("Quello 'KAB…' prova 19\tKABOF") << QStringList{forma};
        QTest::newRow("a cage of small letters") << riga("Questo 'kab…' prova 19\tKABOF") << QStringList{forma};
        QTest::newRow("a blank before the dots") << riga("Questo 'KAB …' prova 19\tKABOF") << QStringList{forma};
        QTest::newRow("three dots for the ellipsis") << riga("Questo 'KAB...' prova 19\tKABOF") << QStringList{forma};
        QTest::newRow("dots on both sides") << riga("Questo '…KAB…' prova 19\tKABOF") << QStringList{forma};
        QTest::newRow("a cage of one letter") << riga("Questo 'K…' prova 19\tKABOF") << QStringList{forma};
        // The seven letters are one over the limit of 2 to 6.
        QTest::newRow("a cage of seven letters") << riga("Questo 'KABOFOO…' prova 19\tKABOFOOO") << QStringList{forma};
        QTest::newRow("no cage") << riga("Questo prova 19\tKABOF") << QStringList{forma};
        QTest::newRow("no definition after the cage") << riga("Questo 'KAB…'\tKABOF") << QStringList{forma};
        QTest::newRow("a word of two letters") << riga("Questo 'KAB…' prova 19\tKA") << QStringList{parola};
        QTest::newRow("a word of 16 letters") << riga("Questo 'KAB…' prova 19\tKABOFOOOOOOOOOOO") << QStringList{parola};
        // A final apostrophe gets its own message rather than the general one about the answer.
        QTest::newRow("an apostrophe for a final accent") << riga("Questo 'KAB…' prova 19\tKABOFO'")
                                                          << QStringList{"gabbie.tsv:20: \"KABOFO'\": an apostrophe only between "
                                                                         "two letters, for an elision; choose a word without a final accent"};
        QTest::newRow("an apostrophe after a blank") << riga("Questo 'KAB…' prova 19\tKAB 'O")
                                                     << QStringList{"gabbie.tsv:20: \"KAB 'O\": an apostrophe only between "
                                                                    "two letters, for an elision; choose a word without a final accent"};
        // Unlike the answers in contrario.tsv, an accented capital is refused here.
        QTest::newRow("an accented letter") << riga(QStringLiteral("Questo 'KAB…' prova 19\tKABOFÈ")) << QStringList{parola};
        QTest::newRow("a digit") << riga("Questo 'KAB…' prova 19\tKAB5") << QStringList{parola};
        QTest::newRow("the word in small letters") << riga("Questo 'KAB…' prova 19\tkabof") << QStringList{parola};
        QTest::newRow("a beginning the word does not keep") << riga("Questo 'KAB…' prova 19\tOFKAB")
                                                            << QStringList{"gabbie.tsv:20: \"OFKAB\" does not begin with the cage's letters"};
        QTest::newRow("an ending the word does not keep")
            << QStringList{"300|Questo '…KAY' prova 299\tKAYOJ"}
            << QStringList{"gabbie.tsv:300: \"KAYOJ\" does not end with the cage's letters"};
        QTest::newRow("the word is the cage") << riga("Questo 'KAB…' prova 19\tKAB")
                                              << QStringList{"gabbie.tsv:20: \"KAB\" is the cage itself"};
        QTest::newRow("a definition twice") << riga("Questo 'KAB…' prova 18\tKABOZ")
                                            << QStringList{"gabbie.tsv:20: this definition is already on line 19"};
        QTest::newRow("a word three times") << QStringList{"16|Questo 'KAB…' prova 15\tKABOA", "17|Questo 'KAB…' prova 16\tKABOA"}
                                            << QStringList();
        // The fourth appearance is refused, and the message lists the three earlier lines.
        QTest::newRow("a word four times")
            << QStringList{"16|Questo 'KAB…' prova 15\tKABOA", "17|Questo 'KAB…' prova 16\tKABOA", "18|Questo 'KAB…' prova 17\tKABOA"}
            << QStringList{"gabbie.tsv:18: \"KABOA\" is already the answer on lines 15, 16 and 17"};
        QTest::newRow("no answer") << riga("Questo 'KAB…' prova 19") << QStringList{"gabbie.tsv:20: a row must be: definition, answer"};
        QTest::newRow("a third field") << riga("Questo 'KAB…' prova 19\tKABOF\tnota")
                                       << QStringList{"gabbie.tsv:20: a row must be: definition, answer"};
        // The run of KAB shrinks to 11 rows. The run's message names its first line, 15, not the
        // removed one.
        QTest::newRow("a run a row short") << QStringList{"20|-"}
                                           << QStringList{"gabbie.tsv:15: the run of 'KAB…' has 11 rows, not 12",
                                                          "gabbie.tsv: the table has 468 rows, not 469"};
        QTest::newRow("a second run of 13") << QStringList{"20|+"}
                                            << QStringList{"gabbie.tsv:21: this definition is already on line 20",
                                                           "gabbie.tsv:15: the run of 'KAB…' has 13 rows, not 12",
                                                           "gabbie.tsv: the table has 470 rows, not 469"};
        QTest::newRow("a run broken by another cage")
            << riga("Questo 'KAA…' prova 19\tKAAOF")
            << QStringList{"gabbie.tsv:15: the run of 'KAB…' has 5 rows, not 12",
                           "gabbie.tsv:20: the cage 'KAA…' already ran from line 2",
                           "gabbie.tsv:20: the run of 'KAA…' has 1 rows, not 12",
                           "gabbie.tsv:21: the cage 'KAB…' already ran from line 15",
                           "gabbie.tsv:21: the run of 'KAB…' has 6 rows, not 12",
                           "gabbie.tsv: the table has 24 cages of a beginning and 17 of an ending, not 22 and 17"};
    }
    void aRowThatBreaksTheShapeIsRefused()
    {
        QFETCH(QStringList, nuove);
        QFETCH(QStringList, errori);
        QStringList righe = gabbieValide();
        // These guard the two lines the rows above rewrite, and the size below guards the row
        // count.
        QCOMPARE(righe[20 - 1], QStringLiteral("Questo 'KAB…' prova 19\tKABOF"));
        QCOMPARE(righe[300 - 1], QStringLiteral("Questo '…KAY' prova 299\tOJKAY"));
        QCOMPARE(righe.size(), 1 + 469);
        // From the last line up, so a removed or repeated line leaves the others where they are.
        for (auto it = nuove.crbegin(); it != nuove.crend(); ++it) {
            const int linea = it->section(u'|', 0, 0).toInt();
            const QString testo = it->section(u'|', 1);
            if (testo == QLatin1String("-"))
                righe.removeAt(linea - 1);
            else if (testo == QLatin1String("+"))
                righe.insert(linea - 1, righe[linea - 1]);
            else
                righe[linea - 1] = testo;
        }
        QCOMPARE(controlla(righe), errori);
    }

    // A definition that holds the answer's stem lets the cage be filled in
    // by reading ("la moglie del barone" for BARONESSA): refused when a word
    // of it opens with the answer's first five letters, accents aside.
    void aDefinitionThatHoldsItsAnswerIsRefused_data()
    {
        QTest::addColumn<QString>("riga");   // line 20, in the run of 'KAB…'
        QTest::addColumn<QString>("errore");
        // %1 is the word quoted from the definition and %2 the answer.
        const QString stessa = QStringLiteral("gabbie.tsv:20: the definition has \"%1\", which opens as \"%2\" does: "
                                              "the cage is filled in by reading, not by knowing the word");
        // "kabofo" opens with "kabof", the first five letters of KABOFA, and case is ignored.
        QTest::newRow("another form of the answer") << "Questo 'KAB…' è il frutto del kabofo\tKABOFA"
                                                    << stessa.arg("kabofo", "KABOFA");
        // The accent is dropped before comparing, so "Kàbofo" reads as "kabofo".
        QTest::newRow("a capital and an accent") << QStringLiteral("Questo 'KAB…' viene dal Kàbofo\tKABOFA")
                                                 << stessa.arg(QStringLiteral("Kàbofo"), "KABOFA");
        // A word after an apostrophe is checked on its own: "dell'kabofante" yields "kabofante".
        QTest::newRow("after an apostrophe") << "Questo 'KAB…' è la femmina dell'kabofante\tKABOFESSA"
                                             << stessa.arg("kabofante", "KABOFESSA");
        QTest::newRow("a word of five, the answer's whole stem") << "Questa 'KAB…' è la moglie del kabof\tKABOFESSA"
                                                                 << stessa.arg("kabof", "KABOFESSA");
        // The blank in the answer is skipped, so the stem of "KAB ORO" is KABOR, and "kaboro"
        // opens with it.
        QTest::newRow("an answer of two words") << "Questo 'KAB…' è il kaboro della casa\tKAB ORO"
                                                << stessa.arg("kaboro", "KAB ORO");
        // "kabor" shares only four letters with KABOF, the stem of KABOFA.
        QTest::newRow("kept: four letters alike") << "Questo 'KAB…' è come il kabor\tKABOFA" << QString();
        // The stem must open a word. Found inside "superkabofo", it is not refused.
        QTest::newRow("kept: the stem inside a word") << "Questo 'KAB…' è un superkabofo\tKABOFA" << QString();
        // "kabo" has four letters, fewer than the five-letter stem, so it is kept.
        QTest::newRow("kept: a shorter word, not the answer") << "Questo 'KAB…' è un kabo piccolo\tKABOFA" << QString();
    }
    void aDefinitionThatHoldsItsAnswerIsRefused()
    {
        QFETCH(QString, riga);
        QFETCH(QString, errore);
        QStringList righe = gabbieValide();
        righe[20 - 1] = riga;
        // An empty expected string stands for a row with no error.
        QCOMPARE(controlla(righe), errore.isEmpty() ? QStringList() : QStringList{errore});
    }
};

QTEST_GUILESS_MAIN(TestProveGabbie)
#include "tst_prove_gabbie.moc"
