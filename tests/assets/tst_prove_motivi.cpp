// The passages of IL MOTIVO MISTERIOSO: the build refuses a row that breaks
// one of the table's own rules, naming its line, and a work not yet free.
#include "prove_motivi.h"
#include "records/tabella.h"

#include <QtTest>

using namespace zolmera;
using namespace zolmera::contenuti;

namespace {

// The year the fixture's checks run in: authors dead in 1955 or before are free.
constexpr int kAnno = 2026;

// A table that keeps every rule: a note, then on line k + 1 song k, its
// passage "Versi k" and 90 "x", its title "TITOLO k"; songs 1 to 35 (lines
// 2 to 36) offer "TITOLO k", "ALTRO k" and "ANCORA k", the others none.
QStringList motiviValidi()
{
    QStringList righe{QStringLiteral("# motivi di prova")};
    // The checks want 80 rows, 35 of them with choices; the last cases drop one row or move one
    // row between the two groups to trip this count.
    for (int k = 1; k <= 80; ++k) {
        // Songs 1 to 35 get three choices that include their own title; the rest get two tabs,
        // three empty fields, so every row has the same six columns.
        const QString scelte = k <= 35 ? QStringLiteral("TITOLO %1\tALTRO %1\tANCORA %1").arg(k) : QStringLiteral("\t\t");
        // The first arg fills every "%1" with k and the second fills "%2" and "%3". For song 9 the
        // passage is "Versi 9 " plus 90 "x", 98 characters, inside 89 to 338, and both authors
        // died well before 1955.
        righe << QStringLiteral("Versi %1 %2\t%3\tTITOLO %1\tGiuseppe Verdi 1901; Francesco Maria Piave 1876")
                     .arg(k)
                     .arg(QString(90, u'x'), scelte);
    }
    return righe;
}

// "Versi " has 6 characters, so passaggio(89) returns exactly 89 characters; the cases need at
// least 6, and the prefix matches no title word of the fixture.
QString passaggio(int caratteri) { return QStringLiteral("Versi ") + QString(caratteri - 6, u'x'); }

}  // namespace

class TestProveMotivi : public QObject {
    Q_OBJECT
private slots:
    void aBrokenSongRowStopsTheBuild_data()
    {
        QTest::addColumn<int>("linea");        // 10 has choices, 50 has none
        QTest::addColumn<QString>("nuova");    // the line becomes this; "-" removes it
        QTest::addColumn<QStringList>("errori");
        const QString verdi = QStringLiteral("Giuseppe Verdi 1901");
        // Joins passage, choices, title and authors with tabs; choices already hold three
        // tab-separated fields, so the row has six fields.
        auto riga = [](const QString& testo, const QString& scelte, const QString& titolo, const QString& autori) {
            return QStringList{testo, scelte, titolo, autori}.join(u'\t');
        };
        const QString nessuna = QStringLiteral("\t\t");
        // Errors about one row carry the file name and the table line, e.g. "motivi.tsv:50: ".
        const QString qui = QStringLiteral("motivi.tsv:50: ");
        const QString qui10 = QStringLiteral("motivi.tsv:10: ");

        // Accents, a leading apostrophe and doubled apostrophes in the passage all pass, and a
        // title starting with an apostrophe passes too.
        QTest::newRow("traditional, accents and apostrophes")
            << 50 << riga(QStringLiteral("Lùcene 'e llastre d''a fenesta toja; 'na lavannara canta e se ne vanta, e pe' tramente torce, spanne e canta."),
                          nessuna, QStringLiteral("'O SOLE MIO"), QStringLiteral("Giovanni Capurro 1920; Eduardo Di Capua 1917"))
            << QStringList();
        // "scritta per il gioco" stands alone in the authors' field and needs no year.
        QTest::newRow("a song of ours") << 50 << riga(passaggio(100), nessuna, "TITOLO 49", "scritta per il gioco") << QStringList();
        // The answer may stand in any place among the choices; here it is the second one.
        QTest::newRow("a folk song") << 10 << riga(passaggio(100), "ALTRO 9\tTITOLO 9\tANCORA 9", "TITOLO 9", "tradizionale")
                                     << QStringList();
        // 89 and 338 characters both pass; the next two cases show that 88 and 339 are refused
        // with the count quoted.
        QTest::newRow("a passage of 89") << 50 << riga(passaggio(89), nessuna, "TITOLO 49", verdi) << QStringList();
        QTest::newRow("a passage of 338") << 50 << riga(passaggio(338), nessuna, "TITOLO 49", verdi) << QStringList();
        QTest::newRow("a passage of 88") << 50 << riga(passaggio(88), nessuna, "TITOLO 49", verdi)
                                         << QStringList{qui + "the passage has 88 characters, not 89 to 338"};
        QTest::newRow("a passage of 339") << 50 << riga(passaggio(339), nessuna, "TITOLO 49", verdi)
                                          << QStringList{qui + "the passage has 339 characters, not 89 to 338"};
        QTest::newRow("an empty passage") << 50 << riga(QString(), nessuna, "TITOLO 49", verdi)
                                          << QStringList{qui + "the passage is empty"};
        // A slash between verses is refused, and the message names the backslash too.
        QTest::newRow("verses apart by a slash")
            << 50 << riga(passaggio(60) + " / " + passaggio(40), nessuna, "TITOLO 49", verdi)
            << QStringList{qui + "the passage must be one paragraph, without \"/\" or \"\\\" between lines"};
        // The title is found whatever its case: "titolo 49" in the passage matches "TITOLO 49".
        QTest::newRow("the title in the passage, in small letters")
            << 50 << riga(passaggio(80) + " titolo 49", nessuna, "TITOLO 49", verdi)
            << QStringList{qui + "the passage contains its title"};
        // On a row with choices only the answer's title counts; "Titolo 9" matches the answer
        // "TITOLO 9", which here is also choice 1.
        QTest::newRow("the right choice in the passage")
            << 10 << riga(passaggio(80) + " Titolo 9", "TITOLO 9\tALTRO 9\tANCORA 9", "TITOLO 9", verdi)
            << QStringList{qui10 + "the passage contains its title"};
        // A word of the right title, in any form a verse gives it, answers
        // the row without knowing the song; common and short words do not.
        const QString parola = QStringLiteral("the passage has \"%1\", a word of the title");
        const QString opera = QStringLiteral("CHE FARÒ SENZA EURIDICE\tOMBRA MAI FU\tLASCIA CH'IO PIANGA");
        // "danzare" is flagged for the title word "DANZA", and the error quotes the passage's own
        // form.
        QTest::newRow("a word of the title, another form of it")
            << 50 << riga(passaggio(80) + " per danzare", nessuna, "LA DANZA", verdi) << QStringList{qui + parola.arg("danzare")};
        // "Libiam" is "LIBIAMO" cut short, and it is flagged as a word of the title.
        QTest::newRow("a word of the title, cut as verse cuts it")
            << 10 << riga(passaggio(80) + " Libiam ne' dolci", "SEMPRE LIBERA\tLIBIAMO NE' LIETI CALICI\tADDIO DEL PASSATO",
                          "LIBIAMO NE' LIETI CALICI", verdi)
            << QStringList{qui10 + parola.arg("Libiam")};
        // The word after an elision is checked on its own: "l'Italia" gives "Italia", a word of
        // "FRATELLI D'ITALIA".
        QTest::newRow("a word of the title after an apostrophe")
            << 10 << riga(passaggio(80) + QStringLiteral(" l'Italia chiamò"), "INNO DI GARIBALDI\tFRATELLI D'ITALIA\tINNO DEI LAVORATORI",
                          "FRATELLI D'ITALIA", verdi)
            << QStringList{qui10 + parola.arg("Italia")};
        // "faro" without its accent still matches "FARÒ".
        QTest::newRow("a word of the title without its accent")
            << 10 << riga(passaggio(80) + " che faro", opera, QStringLiteral("CHE FARÒ SENZA EURIDICE"), verdi)
            << QStringList{qui10 + parola.arg("faro")};
        // "senza" is a word of the title but passes, so common words are exempt from this check.
        QTest::newRow("kept: a common word of the title")
            << 10 << riga(passaggio(80) + " e senza il mio ben", opera, QStringLiteral("CHE FARÒ SENZA EURIDICE"), verdi)
            << QStringList();
        // "Euridice" belongs to choice 1, not to the answer "OMBRA MAI FU", so it is not flagged.
        QTest::newRow("kept: a word of a wrong choice")
            << 10 << riga(passaggio(80) + " Euridice", opera, "OMBRA MAI FU", verdi) << QStringList();
        // "solo" shares its beginning with "SOLE" but is not flagged, since "SOLE" is a short
        // word.
        QTest::newRow("kept: a word that only begins like a short one")
            << 50 << riga(passaggio(80) + " solo per te", nessuna, "SOLE MIO", verdi) << QStringList();

        // A title typed with no choices has one written form: no word of it
        // ends in an accent a player may write with an apostrophe or leave out.
        const QString accento = QStringLiteral("the answer's word \"%1\" ends in an accent, which players type with it, "
                                               "with an apostrophe or without: choose an answer of one written form");
        // With no choices the player types the title, so a word ending in an accent, like "GIÙ",
        // is refused and quoted in upper case.
        QTest::newRow("a typed title ending in an accent")
            << 50 << riga(passaggio(100), nessuna, QStringLiteral("SU E GIÙ"), verdi) << QStringList{qui + accento.arg(QStringLiteral("GIÙ"))};
        QTest::newRow("a typed title with an accented word")
            << 50 << riga(passaggio(100), nessuna, QStringLiteral("LA DONNA È MOBILE"), verdi)
            << QStringList{qui + accento.arg(QStringLiteral("È"))};
        // An apostrophe standing for the accent, as in "E'", is refused in the same way as the
        // accent itself.
        QTest::newRow("a typed title with an apostrophe for the accent")
            << 50 << riga(passaggio(100), nessuna, "LA DONNA E' MOBILE", verdi) << QStringList{qui + accento.arg("E'")};
        // "D'ARTE" is an elision, not an accent, and passes.
        QTest::newRow("kept: a typed title with an elision") << 50 << riga(passaggio(100), nessuna, "VISSI D'ARTE", verdi)
                                                             << QStringList();
        // With choices the player picks the title and types nothing, so "È" passes here.
        QTest::newRow("kept: an accent among choices")
            << 10 << riga(passaggio(100), QStringLiteral("LA DONNA È MOBILE\tALTRO 9\tANCORA 9"), QStringLiteral("LA DONNA È MOBILE"), verdi)
            << QStringList();
        // A typed title must be in upper case; "Titolo 49" is refused.
        QTest::newRow("a typed title in small letters") << 50 << riga(passaggio(100), nessuna, "Titolo 49", verdi)
                                                        << QStringList{qui + "the title is not in upper case"};
        // Choices are checked for case one by one, and the error names choice 2 by its place.
        QTest::newRow("a wrong choice in small letters")
            << 10 << riga(passaggio(100), "TITOLO 9\tAltro 9\tANCORA 9", "TITOLO 9", verdi)
            << QStringList{qui10 + "choice 2 is not in upper case"};
        // Every choice is in upper case, but the answer "TITOLO 9" is none of them.
        QTest::newRow("the board's rules on the choices")
            << 10 << riga(passaggio(100), "ALTRO 9\tANCORA 9\tALTRO 99", "TITOLO 9", verdi)
            << QStringList{qui10 + "the answer is none of the three choices"};
        // chopped(1) drops the tab before the empty authors, leaving five fields, so the row fails
        // on its shape.
        QTest::newRow("no authors") << 50 << riga(passaggio(100), nessuna, "TITOLO 49", QString()).chopped(1)
                                    << QStringList{qui + "a row must be: passage, three titles or three empty fields, title, authors"};
        // The death year must be more than 70 years before kAnno: 1955 is 71 years before 2026 and
        // passes, 1956 is 70 and fails.
        QTest::newRow("dead 71 years before") << 50 << riga(passaggio(100), nessuna, "TITOLO 49", "Renato Simoni 1955")
                                              << QStringList();
        // Each author in the list is checked; Verdi passes, and the error names only the author
        // who fails.
        QTest::newRow("dead 70 years before")
            << 50 << riga(passaggio(100), nessuna, "TITOLO 49", "Giuseppe Verdi 1901; Arturo Rossi 1956")
            << QStringList{qui + "Arturo Rossi died in 1956, not more than 70 years before 2026: the work is not free"};
        // An author whose death no record gives counts as dead 123 years
        // after his birth, past the longest life on record.
        QTest::newRow("only born, 194 years before")
            << 50 << riga(passaggio(100), nessuna, "TITOLO 49", "Giuseppe Verdi 1901; Mario Bianchi (nato nel 1832)")
            << QStringList();
        // "nata nel" is accepted beside "nato nel".
        QTest::newRow("only born, a woman") << 50 << riga(passaggio(100), nessuna, "TITOLO 49", "Anna Rossi (nata nel 1820)")
                                            << QStringList();
        // Born 1833 plus 123 gives 1956, only 70 years before 2026, so the work is refused; born
        // 1832 gives 1955 and passes.
        QTest::newRow("only born, 193 years before")
            << 50 << riga(passaggio(100), nessuna, "TITOLO 49", "Arturo Rossi (nato nel 1833)")
            << QStringList{qui + "Arturo Rossi, born in 1833, may have lived until 1956, not more than 70 years before 2026: "
                                 "the work is not free"};
        // A name needs at least two words before the year, and the rest of the entry must follow
        // one of the shapes quoted.
        const QString forma = QStringLiteral("\"%1\" is not an author as \"Nome Cognome yyyy\", the year of death, or "
                                             "\"Nome Cognome (nato nel yyyy)\" when only the birth is known "
                                             "(or write \"tradizionale\" or \"scritta per il gioco\")");
        QTest::newRow("a surname alone") << 50 << riga(passaggio(100), nessuna, "TITOLO 49", "Verdi 1901")
                                         << QStringList{qui + forma.arg("Verdi 1901")};
        QTest::newRow("no year of death") << 50 << riga(passaggio(100), nessuna, "TITOLO 49", "Giuseppe Verdi")
                                          << QStringList{qui + forma.arg("Giuseppe Verdi")};
        QTest::newRow("a year of birth without its words")
            << 50 << riga(passaggio(100), nessuna, "TITOLO 49", "Arturo Rossi (1820)")
            << QStringList{qui + forma.arg("Arturo Rossi (1820)")};
        // Only "; " separates authors: with a comma the whole field is read as one author and
        // quoted whole.
        QTest::newRow("authors apart by a comma")
            << 50 << riga(passaggio(100), nessuna, "TITOLO 49", "Giuseppe Verdi 1901, Arrigo Boito 1918")
            << QStringList{qui + forma.arg("Giuseppe Verdi 1901, Arrigo Boito 1918")};
        QTest::newRow("popular, not traditional") << 50 << riga(passaggio(100), nessuna, "TITOLO 49", "popolare")
                                                  << QStringList{qui + forma.arg("popolare")};
        QTest::newRow("a row with choices lost")
            << 10 << riga(passaggio(100), nessuna, "TITOLO 9", verdi)
            << QStringList{"motivi.tsv: the table has 80 rows, 34 of them with choices, not 80 and 35"};
        QTest::newRow("a row without choices gained one")
            << 50 << riga(passaggio(100), "TITOLO 49\tALTRO 49\tANCORA 49", "TITOLO 49", verdi)
            << QStringList{"motivi.tsv: the table has 80 rows, 36 of them with choices, not 80 and 35"};
        QTest::newRow("79 rows") << 50 << "-" << QStringList{"motivi.tsv: the table has 79 rows, 35 of them with choices, not 80 and 35"};
    }
    void aBrokenSongRowStopsTheBuild()
    {
        QFETCH(int, linea);
        QFETCH(QString, nuova);
        QFETCH(QStringList, errori);
        QStringList righe = motiviValidi();
        QVERIFY(righe[linea - 1].startsWith(QStringLiteral("Versi %1 ").arg(linea - 1)));
        if (nuova == QLatin1String("-"))
            righe.removeAt(linea - 1);
        else
            righe[linea - 1] = nuova;
        QList<ErroreTabella> trovati;
        // Parse errors and rule errors go into one list: leggiTabella adds first, then
        // controllaMotivi adds its own.
        const Tabella t = leggiTabella(QStringLiteral("motivi.tsv"), righe.join(u'\n').toUtf8(), trovati);
        // The year is passed in as kAnno, not read from the clock, so the 70-year cases keep
        // giving the same results.
        controllaMotivi(t, kAnno, trovati);
        QStringList testi;
        // Each error text already includes its "motivi.tsv:n: " prefix, as the expected strings
        // show.
        for (const ErroreTabella& e : trovati)
            testi << e.testo();
        QCOMPARE(testi, errori);
    }
};

QTEST_GUILESS_MAIN(TestProveMotivi)
#include "tst_prove_motivi.moc"
