// The table of answers and their questions: the build stops on each broken
// rule, naming the line and the rule.
#include "prove.h"
#include "records/tabella.h"

#include <QtTest>

using namespace zolmera;
using namespace zolmera::contenuti;

namespace {

// The four fields a valid row carries after its answer, each led by a tab: three questions, then
// the right question, here a repeat of question 1. So answer + kDomande gives the five fields a
// row needs.
const QString kDomande =
    QStringLiteral("\tQuale fiume attraversa Roma?\tQuale fiume attraversa Torino?\tQuale fiume attraversa Firenze?"
                   "\tQuale fiume attraversa Roma?");

// A table that keeps every rule: a note, then on line k + 1 answer k.
QStringList risposteValide()
{
    QStringList righe{QStringLiteral("# risposte di prova")};
    // Exactly 50 answers, because the check counts them: the "49 answers" row expects "49, not
    // 50". "IL TEVERE 1" has 11 characters and "IL TEVERE 50" has 12, both inside 6 to 45.
    for (int k = 1; k <= 50; ++k)
        righe << QStringLiteral("IL TEVERE %1").arg(k) + kDomande;
    return righe;
}

QStringList controlla(const QStringList& righe)
{
    // The rows are joined with newlines and handed over as UTF-8 bytes, as a file's content would
    // be. The name given here prefixes every message, and an empty list means the table passes.
    return erroriDi(QStringLiteral("contrario.tsv"), righe.join(u'\n').toUtf8());
}

}  // namespace

class TestContrario : public QObject {
    Q_OBJECT
private slots:
    void aBrokenAnswerStopsTheBuild_data()
    {
        QTest::addColumn<QString>("nuova");   // line 5 becomes this; "-" removes it
        QTest::addColumn<QStringList>("errori");
        const QString qui = QStringLiteral("contrario.tsv:5: ");
        // This is the lower bound: the apostrophe counts as a character and does not break the
        // upper-case check.
        QTest::newRow("6 characters") << "L'ETNA" + kDomande << QStringList();
        QTest::newRow("45 characters") << QString(45, u'A') + kDomande << QStringList();
        // An accented capital passes the upper-case check, and the answer has 21 characters.
        QTest::newRow("an accented capital") << QStringLiteral("LA CITTÀ DEL VATICANO") + kDomande << QStringList();
        QTest::newRow("5 characters") << "ROMA!" + kDomande
                                      << QStringList{qui + "the answer shown has 5 characters, not 6 to 45"};
        QTest::newRow("46 characters") << QString(46, u'A') + kDomande
                                       << QStringList{qui + "the answer shown has 46 characters, not 6 to 45"};
        QTest::newRow("small letters") << "Il Tevere" + kDomande
                                       << QStringList{qui + "the answer shown is not in upper case"};
        // A small à fails the case check, while the capital À in the row above passes.
        QTest::newRow("an accent in small letters") << QStringLiteral("LA CITTà DEL VATICANO") + kDomande
                                                    << QStringList{qui + "the answer shown is not in upper case"};
        QTest::newRow("no right question")
            << "IL TEVERE\tQuale fiume attraversa Roma?\tQuale fiume attraversa Torino?\tQuale fiume attraversa Firenze?"
            << QStringList{qui + "a row must be: answer shown, three questions, right question"};
        QTest::newRow("a question without its mark")
            << "IL TEVERE\tQuale fiume attraversa Roma?\tQuale fiume attraversa Torino\tQuale fiume attraversa Firenze?"
               "\tQuale fiume attraversa Roma?"
            << QStringList{qui + "question 2 does not end with \"?\""};
        // Only one message is expected, naming question 1, although the right question in the
        // fifth field lacks its mark too.
        QTest::newRow("the right question without its mark")
            << "IL TEVERE\tQuale fiume attraversa Roma\tQuale fiume attraversa Torino?\tQuale fiume attraversa Firenze?"
               "\tQuale fiume attraversa Roma"
            << QStringList{qui + "question 1 does not end with \"?\""};
        // The count message carries no line number, only the file's name.
        QTest::newRow("49 answers") << "-" << QStringList{"contrario.tsv: the table has 49 answers, not 50"};
    }
    void aBrokenAnswerStopsTheBuild()
    {
        QFETCH(QString, nuova);
        QFETCH(QStringList, errori);
        QStringList righe = risposteValide();
        if (nuova == QLatin1String("-"))
            righe.removeAt(5 - 1);
        else
            righe[5 - 1] = nuova;
        // The whole list is compared, so both the wording and the order of the messages matter.
        QCOMPARE(controlla(righe), errori);
    }
};

QTEST_GUILESS_MAIN(TestContrario)
#include "tst_prove_contrario.moc"
