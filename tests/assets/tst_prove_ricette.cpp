// The recipes of "IL GRANDE CHEF": the build refuses a recipe that is too
// short or too long, has a comma, hides its ingredient badly or gives it
// away, runs of X whose number or length picks the answer among the
// choices, or a choice too long or without its capital.
#include "prove.h"
#include "records/tabella.h"

#include <QtTest>

using namespace zolmera;
using namespace zolmera::contenuti;

namespace {

// A recipe of exactly n characters hiding one word of five X.
QString ricettaLunga(int n) { return QStringLiteral("Unire XXXXX e ") + QString(n - 15, u'a') + u'.'; }

// A recipes' table keeping every rule: a note, then on line k + 1 recipe k
// hiding "Pepe" under a run as long as no choice, with "Sale", "Pepe",
// "Olio" to choose from.
QStringList ricetteValide()
{
    // The note takes the first line, so recipe k sits at index k and on table line k + 1.
    QStringList righe{QStringLiteral("# ricette di prova")};
    // Each recipe is about 194 characters, inside 163 to 838, and hides its answer under five X;
    // every choice has four letters, so the run's length tells nothing.
    for (int k = 1; k <= 60; ++k)
        righe << QStringLiteral("Ricetta %1. Unire XXXXX e cuocere.").arg(k) + QStringLiteral(" Mescolare bene.").repeated(10)
                     + QStringLiteral("\tSale\tPepe\tOlio\tPepe");
    return righe;
}

// What the build says of the table `righe`, one text an error.
QStringList errori(const QStringList& righe)
{
    // Joins the rows with newlines and returns the error texts in order; errors about one row
    // carry the "ricette.tsv:n: " prefix.
    return erroriDi(QStringLiteral("ricette.tsv"), righe.join(u'\n').toUtf8());
}

}  // namespace

class TestProveRicette : public QObject {
    Q_OBJECT
private slots:
    void aBrokenRecipeStopsTheBuild_data()
    {
        // An empty string leaves recipe 7's text unchanged.
        QTest::addColumn<QString>("ricetta");   // line 8, recipe 7, gets this recipe
        // A non-empty list replaces all fields after the recipe, answer included.
        QTest::addColumn<QStringList>("scelte");   // ... and these choices and answer; empty: as they are
        // An empty string means no error is expected.
        QTest::addColumn<QString>("errore");
        const QString qui = QStringLiteral("ricette.tsv:8: ");
        const QStringList solite;
        // ricettaLunga(n) returns 14 characters of prefix, n - 15 'a' and a full stop, n in total,
        // so 163 and 838 test the two limits exactly.
        QTest::newRow("163 characters") << ricettaLunga(163) << solite << QString();
        QTest::newRow("838 characters") << ricettaLunga(838) << solite << QString();
        QTest::newRow("162 characters") << ricettaLunga(162) << solite << qui + "the recipe has 162 characters, not 163 to 838";
        QTest::newRow("839 characters") << ricettaLunga(839) << solite << qui + "the recipe has 839 characters, not 163 to 838";
        // "e a" occurs only once, after the run, so the comma lands in the list the recipe names.
        QTest::newRow("a comma") << ricettaLunga(200).replace(QStringLiteral("e a"), QStringLiteral(", a")) << solite
                                 << qui + "the recipe has a comma: two blanks part a list's items";
        // Runs of 3 and 12 are the limits allowed, and an elided run such as "dell'XXXX" counts as
        // a run too.
        QTest::newRow("runs of 3 and 12, an elision") << ricettaLunga(200).replace(QStringLiteral("XXXXX"), QStringLiteral("XXX e XXXXXXXXXXXX dell'XXXX"))
                                                      << solite << QString();
        QTest::newRow("a run of 2") << ricettaLunga(200).replace(QStringLiteral("XXXXX"), QStringLiteral("XXXX XX")) << solite
                                    << qui + "a run of 2 X, not 3 to 12";
        // The recipe keeps no other run, so only the run of 13 is reported.
        QTest::newRow("a run of 13") << ricettaLunga(200).replace(QStringLiteral("XXXXX"), QString(13, u'X')) << solite
                                     << qui + "a run of 13 X, not 3 to 12";
        // A run joined to other letters is quoted whole and refused.
        QTest::newRow("X inside a word") << ricettaLunga(200).replace(QStringLiteral("XXXXX"), QStringLiteral("XXXXXo")) << solite
                                         << qui + "\"XXXXXo\" mixes X with other letters";
        QTest::newRow("a word half hidden") << ricettaLunga(200).replace(QStringLiteral("XXXXX"), QStringLiteral("peXXX")) << solite
                                            << qui + "\"peXXX\" mixes X with other letters";
        QTest::newRow("nothing hidden") << ricettaLunga(200).replace(QStringLiteral("XXXXX"), QStringLiteral("tutto")) << solite
                                        << qui + "the recipe hides nothing: no run of X";
        // Only capital X hide a word; the small "x" of "Extra" is a letter, and the recipe still
        // has its run.
        QTest::newRow("a small x is a letter") << ricettaLunga(200).replace(QStringLiteral("Unire"), QStringLiteral("Extra")) << solite
                                               << QString();
        // The answer is found whatever its case: "pepe" gives away "Pepe".
        QTest::newRow("the answer in the text") << ricettaLunga(200).replace(QStringLiteral("e a"), QStringLiteral("e pepe a")) << solite
                                                << qui + "the recipe gives the answer away: \"Pepe\"";
        // Finding the answer inside a longer word, as in "peperoni", counts as giving it away too.
        QTest::newRow("the answer inside a word") << ricettaLunga(200).replace(QStringLiteral("e a"), QStringLiteral("e peperoni a"))
                                                  << solite << qui + "the recipe gives the answer away: \"Pepe\"";
        // 30 characters is the longest choice allowed; 31 is refused.
        QTest::newRow("a choice of 30 characters") << QString() << QStringList{"Sale", "Pepe", QString(30, u'O'), "Pepe"} << QString();
        QTest::newRow("a choice of 31 characters") << QString() << QStringList{"Sale", "Pepe", QString(31, u'O'), "Pepe"}
                                                   << qui + "choice 3 is longer than 30 characters";
        QTest::newRow("a small initial") << QString() << QStringList{"sale", "Pepe", "Olio", "Pepe"}
                                         << qui + "choice 1 starts with neither a capital nor a digit";
        // A choice may start with a digit. Four runs match the four words of each choice, and
        // their lengths (3, 5, 3, 6) match no word length (2, 2, 2, 4), so the row passes.
        QTest::newRow("a quantity's digit") << ricettaLunga(200).replace(QStringLiteral("XXXXX"), QStringLiteral("XXX XXXXX XXX XXXXXX"))
                                            << QStringList{"50 gr di sale", "50 gr di pepe", "50 gr di olio", "50 gr di pepe"} << QString();
        QTest::newRow("a bracket first") << QString() << QStringList{"Sale", "Pepe", "(olio)", "Pepe"}
                                       << qui + "choice 3 starts with neither a capital nor a digit";
        // With three fields after the recipe the answer is missing, so the row fails on its shape.
        QTest::newRow("no answer field") << QString() << QStringList{"Sale", "Pepe", "Olio"}
                                         << qui + "a row must be: recipe, three choices, answer";
        // Every character must exist in Windows-1252; the error quotes the first one that does
        // not.
        QTest::newRow("not Windows-1252") << ricettaLunga(200).replace(QStringLiteral("e a"), QStringLiteral("e ł a")) << solite
                                          << qui + QStringLiteral("the recipe has \"ł\", not in Windows-1252");
    }
    void aBrokenRecipeStopsTheBuild()
    {
        QFETCH(QString, ricetta);
        QFETCH(QStringList, scelte);
        QFETCH(QString, errore);
        QStringList righe = ricetteValide();
        // The fields of recipe 7: the text, the three choices and the answer.
        QStringList campi = righe[8 - 1].split(u'\t');
        QVERIFY(campi[0].startsWith(QStringLiteral("Ricetta 7.")));
        if (!ricetta.isEmpty())
            campi[0] = ricetta;
        // Choices replace every field after the recipe, so a shorter list leaves the row short.
        if (!scelte.isEmpty())
            campi = QStringList{campi[0]} + scelte;
        righe[8 - 1] = campi.join(u'\t');
        // An empty expected string becomes an empty list, so a case that expects no error fails on
        // any error.
        QCOMPARE(errori(righe), errore.isEmpty() ? QStringList() : QStringList{errore});
    }

    // A player who counts the X in the thirty seconds learns nothing: every
    // choice has a word for each run, and a run is as long as its word in
    // all three choices or in none. Only the saltimbocca, as the game gives
    // it, keeps its one-word salame.
    void runsThatPickTheAnswerStopTheBuild_data()
    {
        QTest::addColumn<int>("r");   // the row that gets the recipe and the choices
        QTest::addColumn<QString>("corse");   // what stands for the ingredient
        QTest::addColumn<QStringList>("scelte");
        QTest::addColumn<QString>("errore");
        // Word lengths 5, 8 and 9: a run of 7 matches none, 8 points at the answer and 5 at choice
        // 1.
        const QStringList zucchero{"Miele", "Zucchero", "Fruttosio", "Zucchero"};
        const QStringList pane{"Riso", "Pane raffermo", "Patate lesse", "Pane raffermo"};
        const QStringList saltimbocca{"Salame", "Prosciutto crudo", "Prosciutto cotto", "Prosciutto crudo"};
        QTest::newRow("a run as long as no choice") << 7 << "XXXXXXX" << zucchero << QString();
        QTest::newRow("a run that counts the answer") << 7 << "XXXXXXXX" << zucchero
                                                      << "a run of 8 X is as long as word 1 of choice 2 and not of all three: its length tells";
        QTest::newRow("a run that counts a wrong choice") << 7 << "XXXXX" << zucchero
                                                          << "a run of 5 X is as long as word 1 of choice 1 and not of all three: its length tells";
        // A run as long as word 1 of all three choices tells nothing and passes.
        QTest::newRow("a run as long as all three") << 7 << "XXXXXXXXXX" << QStringList{"Parmigiano", "Mascarpone", "Prezzemolo", "Mascarpone"}
                                                    << QString();
        // Each mention is checked: the first run of 7 passes but the later run of 9 matches only
        // "Fruttosio".
        QTest::newRow("a second mention that counts") << 7 << "XXXXXXX e poi XXXXXXXXX" << zucchero
                                                      << "a run of 9 X is as long as word 1 of choice 3 and not of all three: its length tells";
        // "d'acciughe" counts as "acciughe", 8 letters. Runs are compared by place: run 1 (6)
        // matches no first word (7, 7, 5), run 2 (8) matches only the answer's second word.
        QTest::newRow("an elided word counted without its elision")
            << 7 << "XXXXXX XXXXXXXX" << QStringList{"Capperi salati", "Filetti d'acciughe", "Olive nere", "Filetti d'acciughe"}
            << "a run of 8 X is as long as word 2 of choice 2 and not of all three: its length tells";
        // Both runs, 9 and 11, match no word in their place among the choices, so the row passes.
        QTest::newRow("two words a choice") << 7 << "XXXXXXXXX XXXXXXXXXXX" << QStringList{"Riso bollito", "Pane raffermo", "Patate lesse", "Pane raffermo"}
                                            << QString();
        // Runs separated only by a blank form one mention; "Riso" alone against the two-word
        // answer is refused.
        QTest::newRow("a choice of one word") << 7 << "XXXXXXX XXXXXXX" << pane
                                              << "choice 1 has 1 word and the answer 2 words: the number of runs tells";
        // " e poi " starts a second mention, and its single run cannot hide a two-word answer.
        QTest::newRow("a mention a run short") << 7 << "XXXXXXX XXXXXXX e poi XXXXXXX" << pane
                                               << "a mention of 1 run hides an answer of 2 words: one run a word";
        // On row 42 with exactly these choices, a one-word "Salame" against a two-word answer
        // passes.
        QTest::newRow("the saltimbocca as the game gives it") << 42 << "XXXXXXXXXX XXXXX" << saltimbocca << QString();
        // The same recipe and choices on row 7 are refused, so the exception belongs to row 42.
        QTest::newRow("its choices on another row") << 7 << "XXXXXXXXXX XXXXX" << saltimbocca
                                                    << "choice 1 has 1 word and the answer 2 words: the number of runs tells";
        // Any other one-word choice on row 42, here "Speck", is refused.
        QTest::newRow("the saltimbocca with another choice") << 42 << "XXXXXXXXXX XXXXX"
                                                             << QStringList{"Speck", "Prosciutto crudo", "Prosciutto cotto", "Prosciutto crudo"}
                                                             << "choice 1 has 1 word and the answer 2 words: the number of runs tells";
        // The exception covers the choice, not the mention: one run for the two-word answer is
        // still refused.
        QTest::newRow("the saltimbocca a run short") << 42 << "XXXXXXXXXX" << saltimbocca
                                                     << "a mention of 1 run hides an answer of 2 words: one run a word";
    }
    void runsThatPickTheAnswerStopTheBuild()
    {
        QFETCH(int, r);
        QFETCH(QString, corse);
        QFETCH(QStringList, scelte);
        QFETCH(QString, errore);
        QStringList righe = ricetteValide();
        // Replaces the whole row with a 200-character recipe whose runs stand for the ingredient,
        // followed by the given choices and answer.
        righe[r] = ricettaLunga(200).replace(QStringLiteral("XXXXX"), corse) + u'\t' + scelte.join(u'\t');
        const QString qui = QStringLiteral("ricette.tsv:%1: ").arg(r + 1);
        QCOMPARE(errori(righe), errore.isEmpty() ? QStringList() : QStringList{qui + errore});
    }

    // Sixty answers in their order: a recipe more or less moves them.
    void sixtyRecipesNoMoreNoLess_data()
    {
        QTest::addColumn<int>("righe");
        QTest::addColumn<QString>("errore");
        // The count error carries no line number, since it is about the whole table.
        QTest::newRow("59") << 59 << "ricette.tsv: the table has 59 recipes, not 60";
        QTest::newRow("61") << 61 << "ricette.tsv: the table has 61 recipes, not 60";
    }
    void sixtyRecipesNoMoreNoLess()
    {
        QFETCH(int, righe);
        QFETCH(QString, errore);
        QStringList tabella = ricetteValide();
        // size() - 1 leaves out the note: rows are dropped from the end until righe recipes
        // remain.
        while (tabella.size() - 1 > righe)
            tabella.removeLast();
        // To pass 60, the last recipe is copied; the only error expected is the count.
        while (tabella.size() - 1 < righe)
            tabella << tabella.last();
        QCOMPARE(errori(tabella), QStringList{errore});
    }
};

// The tests need no windows, so a core application runs them.
QTEST_GUILESS_MAIN(TestProveRicette)
#include "tst_prove_ricette.moc"
