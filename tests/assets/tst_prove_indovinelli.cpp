// The riddles' table: every row the build lets through flashes words that
// fit the box and asks a riddle whose answer is one of them.
#include "challenges/short/frmProvina13.h"
#include "prove.h"
#include "records/tabella.h"

#include <QtTest>

using namespace zolmera;
using namespace zolmera::contenuti;

namespace {

// A table that keeps every rule: a note, then on line k + 1 the words
// "Parola k.1" to "Parola k.8", the riddle "Indovinello k", the answer
// "PAROLA k.4" and a source.
QStringList indovinelliValidi()
{
    QStringList righe{QStringLiteral("# indovinelli di prova")};
    // Exactly 60 rows pass: the "59 riddles" case shows that one row fewer is refused with a
    // table-wide error.
    for (int k = 1; k <= 60; ++k) {
        QStringList campi;
        for (int p = 1; p <= 8; ++p)
            campi << QStringLiteral("Parola %1.%2").arg(k).arg(p);
        // The answer is word 4 in upper case ("Parola 7.4" gives "PAROLA 7.4"), so it matches one
        // of the eight words as the check requires; the same text left in mixed case is refused.
        campi << QStringLiteral("Indovinello %1").arg(k) << QStringLiteral("PAROLA %1.4").arg(k)
              << QStringLiteral("tradizionale");
        righe << campi.join(u'\t');
    }
    return righe;
}

// The file name given here is the prefix of every error text, as in "indovinelli.tsv:8: ", and the
// table-wide errors carry it without a line number.
QStringList controlla(const QByteArray& dati)
{
    return erroriDi(QStringLiteral("indovinelli.tsv"), dati);
}

}  // namespace

class TestIndovinelli : public QObject {
    Q_OBJECT
private slots:
    void aBrokenRiddleStopsTheBuild_data()
    {
        // Line 8, row 7, becomes its eight words, then these fields; "-" removes it.
        QTest::addColumn<QStringList>("parole");
        QTest::addColumn<QString>("resto");
        QTest::addColumn<QStringList>("errori");
        QStringList otto;
        for (int p = 1; p <= 8; ++p)
            otto << QStringLiteral("Parola 7.%1").arg(p);
        // Copies the eight valid words and swaps word p (counted from 1); con(4, "Martedì") turns
        // "Parola 7.4" into "Martedì" and leaves the other seven.
        auto con = [&otto](int p, const QString& parola) {
            QStringList l = otto;
            l[p - 1] = parola;
            return l;
        };
        // The riddle, answer and source that row 7 already has, for cases that only change the
        // words.
        const QString resto = QStringLiteral("Indovinello 7\tPAROLA 7.4\ttradizionale");
        const QString qui = QStringLiteral("indovinelli.tsv:8: ");
        // Typed with no choices: one written form, so no final accent a
        // player may write with an apostrophe or leave out.
        const QString accento = QStringLiteral("the answer's word \"%1\" ends in an accent, which players type with it, "
                                               "with an apostrophe or without: choose an answer of one written form");
        // The accent check quotes the answer itself, "MARTEDÌ", and fills the shared message
        // through arg().
        QTest::newRow("a final accent")
            << con(4, QStringLiteral("Martedì")) << QStringLiteral("Indovinello 7\tMARTEDÌ\tscritto per il gioco")
            << QStringList{qui + accento.arg(QStringLiteral("MARTEDÌ"))};
        QTest::newRow("an apostrophe for the accent")
            << con(4, QStringLiteral("Martedi'")) << QStringLiteral("Indovinello 7\tMARTEDI'\tscritto per il gioco")
            << QStringList{qui + accento.arg(QStringLiteral("MARTEDI'"))};
        // An apostrophe inside the word, as in "DELL'ARCO", is an elision and passes, unlike the
        // trailing apostrophe above.
        QTest::newRow("kept: an elision") << con(4, QStringLiteral("Dell'arco"))
                                          << QStringLiteral("Indovinello 7\tDELL'ARCO\tscritto per il gioco") << QStringList();
        // Digits have no case, so the answer "6" is word 4 "6" already in upper case and passes.
        QTest::newRow("kept: digits") << QStringList{"3", "4", "5", "6", "2", "1", "0", "7"}
                                      << "Indovinello 7\t6\ttradizionale" << QStringList();
        // "PAROLA 7.9" matches none of the eight words, so the answer is refused; the next case
        // gets the same message from case alone.
        QTest::newRow("an answer not among the words") << otto << "Indovinello 7\tPAROLA 7.9\ttradizionale"
                                                       << QStringList{qui + "the answer is none of the eight words in upper case"};
        QTest::newRow("an answer not upper-cased") << otto << "Indovinello 7\tParola 7.4\ttradizionale"
                                                   << QStringList{qui + "the answer is none of the eight words in upper case"};
        // A trailing blank gets its own message, not the "none of the eight words" one, although
        // "PAROLA 7.4 " matches no word either.
        QTest::newRow("an answer with a blank after it") << otto << "Indovinello 7\tPAROLA 7.4 \ttradizionale"
                                                         << QStringList{qui + "the answer has blanks around it"};
        // Word 6 becomes "PAROLA 7.2", which differs from word 2 only in case; the two are still
        // reported as the same word.
        QTest::newRow("the same word twice, in another case")
            << con(6, QStringLiteral("PAROLA 7.2")) << resto << QStringList{qui + "words 2 and 6 are the same word"};
        QTest::newRow("an empty word") << con(3, QString()) << resto << QStringList{qui + "word 3 is empty"};
        // 12 characters is the longest word allowed; the next case, at 13, is refused.
        QTest::newRow("a word of 12 characters") << con(8, QString(12, u'm')) << resto << QStringList();
        QTest::newRow("a word of 13 characters") << con(8, QString(13, u'm')) << resto
                                                 << QStringList{qui + "word 8 is longer than 12 characters"};
        // 100 characters is the longest riddle allowed; at 101 the row is refused.
        QTest::newRow("a riddle of 100 characters")
            << otto << QString(100, u'm') + "\tPAROLA 7.4\ttradizionale" << QStringList();
        QTest::newRow("a riddle of 101 characters") << otto << QString(101, u'm') + "\tPAROLA 7.4\ttradizionale"
                                                    << QStringList{qui + "the riddle is longer than 100 characters"};
        QTest::newRow("no riddle") << otto << "\tPAROLA 7.4\ttradizionale" << QStringList{qui + "the riddle is empty"};
        QTest::newRow("a riddle from elsewhere")
            << otto << "Indovinello 7\tPAROLA 7.4\tsettimana enigmistica"
            << QStringList{qui + "the source must be one of: tradizionale, scritto per il gioco"};
        // Seven words shift every later field one place, so the row fails on its shape alone, and
        // so does the next case, which has no source.
        QTest::newRow("seven words") << otto.mid(0, 7) << resto
                                     << QStringList{qui + "a row must be: eight words, riddle, answer, source"};
        QTest::newRow("no source") << otto << "Indovinello 7\tPAROLA 7.4"
                                   << QStringList{qui + "a row must be: eight words, riddle, answer, source"};
        QTest::newRow("59 riddles") << QStringList{"-"} << QString()
                                    << QStringList{"indovinelli.tsv: the table has 59 riddles, not 60"};
    }
    void aBrokenRiddleStopsTheBuild()
    {
        QFETCH(QStringList, parole);
        QFETCH(QString, resto);
        QFETCH(QStringList, errori);
        QStringList righe = indovinelliValidi();
        QVERIFY(righe[8 - 1].startsWith(QStringLiteral("Parola 7.1\t")));
        if (parole == QStringList{"-"})
            righe.removeAt(8 - 1);
        else
            righe[8 - 1] = parole.join(u'\t') + u'\t' + resto;
        // QCOMPARE checks the list of error texts in order, so one error too many or too few, or a
        // different wording, fails the case.
        QCOMPARE(controlla(righe.join(u'\n').toUtf8()), errori);
    }

    // The game gets the eight words, the riddle and the answer, not the source.
    void theGameGetsNoSource()
    {
        // leggiTabella reports parse errors through this list, which must stay empty before the
        // game's form of the table means anything.
        QList<ErroreTabella> errori;
        const Tabella t = leggiTabella(QStringLiteral("indovinelli.tsv"), indovinelliValidi().join(u'\n').toUtf8(), errori);
        QVERIFY(errori.isEmpty());
        // tabellaGioco gives the game's bytes, one row per line; value(0) yields an empty array
        // instead of failing if there is no line.
        const QList<QByteArray> righe = tabellaGioco(t).split('\n');
        // The first line is riddle 1 itself with no note before it: eight words, riddle and
        // answer, with no tab or source after the answer.
        QCOMPARE(righe.value(0), QByteArray("Parola 1.1\tParola 1.2\tParola 1.3\tParola 1.4\tParola 1.5\tParola 1.6\t"
                                            "Parola 1.7\tParola 1.8\tIndovinello 1\tPAROLA 1.4"));
    }
};

// The tests need no windows, so a core application runs them.
QTEST_GUILESS_MAIN(TestIndovinelli)
#include "tst_prove_indovinelli.moc"
