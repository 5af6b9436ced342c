#include "prove_ricette.h"

#include "regole.h"
#include "scelte.h"

#include "challenges/short/frmProvina14.h"

#include <QRegularExpression>

namespace zolmera::contenuti {

namespace {
constexpr int kMinRicetta = 163;
constexpr int kMaxRicetta = 838;
constexpr int kMinX = 3;
constexpr int kMaxX = 12;
// The choices share the board's option boxes with the recipe's font: a
// longer phrase reads as a sentence, not an ingredient.
constexpr int kMaxScelta = 30;

// What is wrong with the hidden words of a recipe: a capital X is either
// part of a whole word of X alone, 3 to 12 of them, or a slip that gives the
// ingredient's length away or hides nothing. Empty when nothing is.
QString difettoX(const QString& ricetta)
{
    static const QRegularExpression parole(QStringLiteral("[\\w']*X[\\w']*"), QRegularExpression::UseUnicodePropertiesOption);
    int corse = 0;
    for (auto it = parole.globalMatch(ricetta); it.hasNext();) {
        // An elided article or preposition ("dell'") may lead a run; the run is what follows it.
        const QString parola = it.next().captured().section(u'\'', -1);
        static const QRegularExpression corsa(QStringLiteral("^X+$"));
        if (!corsa.match(parola).hasMatch())
            return QStringLiteral("\"%1\" mixes X with other letters").arg(parola);
        if (parola.size() < kMinX || parola.size() > kMaxX)
            return QStringLiteral("a run of %1 X, not %2 to %3").arg(parola.size()).arg(kMinX).arg(kMaxX);
        ++corse;
    }
    if (corse == 0)
        return QStringLiteral("the recipe hides nothing: no run of X");
    return {};
}

// The lengths of the runs of each mention: runs one blank apart are the
// words of one mention, two blanks part a list's items.
QList<QList<int>> menzioni(const QString& ricetta)
{
    static const QRegularExpression menzione(QStringLiteral("(?<!\\w)X+(?: X+)*(?!\\w)"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    QList<QList<int>> lunghezze;
    for (auto it = menzione.globalMatch(ricetta); it.hasNext();) {
        QList<int> corse;
        for (const QString& corsa : it.next().captured().split(u' '))
            corse << int(corsa.size());
        lunghezze << corse;
    }
    return lunghezze;
}

// Whether a word could be counted as n letters: whole, or without the
// elided article or preposition that leads it ("d'aglio" as "aglio").
bool lunga(const QString& parola, int n)
{
    return parola.size() == n || parola.section(u'\'', -1).size() == n;
}

// Row 42, the saltimbocca every edition shares, its text and choices as the
// game gives them: a one-word salame beside two prosciutti whose words are as
// long as the runs. Its own text names "il prosciutto", so the runs tell
// nothing the reading does not, and between the two prosciutti nothing.
constexpr int kSaltimbocca = 42;
const QStringList kSceltePerSaltimbocca{QStringLiteral("Salame"), QStringLiteral("Prosciutto crudo"),
                                        QStringLiteral("Prosciutto cotto")};

// What of a recipe's runs singles its answer out among the three choices,
// for a player who counts the X in the reading time: a mention without one
// run for each word of the answer, a choice with another number of words,
// a run as long as its word in one choice or two but not in all three
// (then its length tells either the answer or the others; as long as in
// all three, as in the mascarpone's row, it tells nothing). `fissa` keeps
// only the first of these, for the row the game gives. Empty when nothing
// does.
QString conta(const QString& ricetta, const QStringList& scelte, const QString& risposta, bool fissa)
{
    const qsizetype parole = risposta.split(u' ', Qt::SkipEmptyParts).size();
    QList<QStringList> paroleDi;
    for (const QString& scelta : scelte)
        paroleDi << scelta.split(u' ', Qt::SkipEmptyParts);
    const QList<QList<int>> tutte = menzioni(ricetta);
    auto quante = [](qsizetype n, QLatin1StringView cosa) {
        return QString::number(n) + u' ' + cosa + QLatin1StringView(n == 1 ? "" : "s");
    };
    for (const QList<int>& corse : tutte) {
        if (corse.size() != parole)
            return QStringLiteral("a mention of %1 hides an answer of %2: one run a word")
                .arg(quante(corse.size(), QLatin1StringView("run")), quante(parole, QLatin1StringView("word")));
    }
    if (fissa)
        return {};
    for (int k = 0; k < 3; ++k) {
        if (paroleDi[k].size() != parole)
            return QStringLiteral("choice %1 has %2 and the answer %3: the number of runs tells")
                .arg(k + 1).arg(quante(paroleDi[k].size(), QLatin1StringView("word")), quante(parole, QLatin1StringView("word")));
    }
    for (const QList<int>& corse : tutte) {
        for (int i = 0; i < corse.size(); ++i) {
            QList<int> stesse;
            for (int k = 0; k < 3; ++k) {
                if (lunga(paroleDi[k][i], corse[i]))
                    stesse << k + 1;
            }
            if (!stesse.isEmpty() && stesse.size() < 3)
                return QStringLiteral("a run of %1 X is as long as word %2 of choice %3 and not of all three: its length tells")
                    .arg(corse[i]).arg(i + 1).arg(stesse.first());
        }
    }
    return {};
}
}  // namespace

void controllaRicette(const Tabella& t, QList<ErroreTabella>& errori)
{
    auto errore = [&](int linea, const QString& regola) { errori << ErroreTabella{t.file, linea, regola}; };
    int numero = 0;
    for (const RigaTabella& r : t.righe) {
        ++numero;
        if (!controllaCampi(t, r, 5, QStringLiteral("recipe, three choices, answer"), errori))
            continue;
        const QString& ricetta = r.campi[0];
        if (controllaTesto(t, r, 1, QStringLiteral("the recipe"), kMinRicetta, kMaxRicetta, errori)) {
            // Two blanks stand where a list would have its commas.
            if (ricetta.contains(u','))
                errore(r.linea, QStringLiteral("the recipe has a comma: two blanks part a list's items"));
            if (const QString nascosto = difettoX(ricetta); !nascosto.isEmpty())
                errore(r.linea, nascosto);
            else if (const QStringList scelte = r.campi.mid(1, 3); !scelte.contains(QString())) {
                const bool fissa = numero == kSaltimbocca && scelte == kSceltePerSaltimbocca;
                if (const QString contata = conta(ricetta, scelte, r.campi[4], fissa); !contata.isEmpty())
                    errore(r.linea, contata);
            }
            if (const QString& esatta = r.campi[4]; !esatta.isEmpty() && ricetta.contains(esatta, Qt::CaseInsensitive))
                errore(r.linea, QStringLiteral("the recipe gives the answer away: \"%1\"").arg(esatta));
        }
        for (int k = 1; k <= 3; ++k) {
            const QString& scelta = r.campi[k];
            if (scelta.isEmpty())
                continue;   // the shared check names it
            if (scelta.size() > kMaxScelta)
                errore(r.linea, QStringLiteral("choice %1 is longer than %2 characters").arg(k).arg(kMaxScelta));
            if (!scelta.at(0).isUpper() && !scelta.at(0).isDigit())
                errore(r.linea, QStringLiteral("choice %1 starts with neither a capital nor a digit").arg(k));
        }
        controllaScelte(t, r, 2, 5, false, errori);
    }
    controllaRighe(t, frmProvina14::kRicette, QStringLiteral("recipes"), errori);
}

}  // namespace zolmera::contenuti
