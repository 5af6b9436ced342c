#include "prove_motivi.h"

#include "regole.h"
#include "scelte.h"

#include "platform/text.h"

#include <QDate>
#include <QRegularExpression>

namespace zolmera::contenuti {

namespace {
constexpr int kRighe = 80;
constexpr int kConScelte = 35;
constexpr int kMinPassaggio = 89;
constexpr int kMaxPassaggio = 338;
// A work is free the first of January after seventy full years from the
// death of the last of its authors.
constexpr int kAnniDiTutela = 70;
// The longest human life on record, in whole years: an author of whom only
// the year of birth is known (a librettist last heard of in old age) was
// dead at the latest in the year after he would have reached it.
constexpr int kVitaPiuLunga = 122;

const QString kTradizionale = QStringLiteral("tradizionale");
const QString kNostra = QStringLiteral("scritta per il gioco");

// Words too common in a song to give its title away: a title's word of
// these may stand in the passage.
const QStringList kComuni{
    QStringLiteral("COME"),  QStringLiteral("QUEL"),   QStringLiteral("QUELLO"), QStringLiteral("QUELLA"),
    QStringLiteral("QUELLI"), QStringLiteral("QUELLE"), QStringLiteral("QUESTO"), QStringLiteral("QUESTA"),
    QStringLiteral("QUESTI"), QStringLiteral("QUESTE"), QStringLiteral("SENZA"),  QStringLiteral("SONO"),
    QStringLiteral("DELLA"), QStringLiteral("DELLE"),  QStringLiteral("DELLO"),  QStringLiteral("DEGLI"),
    QStringLiteral("DELL"),  QStringLiteral("NELLA"),  QStringLiteral("NELLE"),  QStringLiteral("NELLO"),
    QStringLiteral("NEGLI"), QStringLiteral("NELL"),   QStringLiteral("SULLA"),  QStringLiteral("SULLE"),
    QStringLiteral("SULLO"), QStringLiteral("SUGLI"),  QStringLiteral("SULL"),   QStringLiteral("ALLA"),
    QStringLiteral("ALLE"),  QStringLiteral("ALLO"),   QStringLiteral("AGLI"),   QStringLiteral("DALLA"),
    QStringLiteral("DALLE"), QStringLiteral("DALLO"),  QStringLiteral("DAGLI"),  QStringLiteral("DALL"),
    QStringLiteral("TUTTO"), QStringLiteral("TUTTA"),  QStringLiteral("TUTTI"),  QStringLiteral("TUTTE"),
    QStringLiteral("OGNI"),  QStringLiteral("DOVE"),   QStringLiteral("QUANDO"), QStringLiteral("MENTRE"),
    QStringLiteral("ANCHE"), QStringLiteral("PERCHE")};
// A title's word counts from this length: shorter ones (IL, MIO, MAR) are
// in every song.
constexpr int kMinParola = 4;

// Whether a passage's word is the title's word `titolo` in one of its forms:
// itself, cut of its last vowel as verse cuts it ("cor", "amor"), or,
// when what is left has four letters or more, any word that begins with it
// ("danzare", "Libiam").
bool unaFormaDi(const QString& titolo, const QString& parola)
{
    if (parola == titolo)
        return true;
    const bool vocale = QStringLiteral("AEIOU").contains(titolo.back());
    const QString radice = vocale ? titolo.chopped(1) : titolo;
    return radice.size() >= kMinParola ? parola.startsWith(radice) : parola == radice;
}

// The first word of the passage that is a form of a word of the title, as
// the passage writes it; empty when none is.
QString parolaDelTitolo(const QString& passaggio, const QString& titolo)
{
    const auto nelPassaggio = parole(passaggio);
    for (const auto& [scritta, t] : parole(titolo)) {
        if (t.size() < kMinParola || kComuni.contains(t))
            continue;
        for (const auto& [trovata, p] : nelPassaggio)
            if (unaFormaDi(t, p))
                return trovata;
    }
    return {};
}

// What is wrong with the authors field of a work quoted in the year anno;
// empty when nothing is.
QString difettoAutori(const QString& autori, int anno)
{
    if (autori == kTradizionale || autori == kNostra)
        return {};
    // A name is words of letters (with an apostrophe, a hyphen or a dot):
    // two authors run together must not pass as one with the last one's year.
    static const QRegularExpression autore(
        QStringLiteral("^(\\p{Lu}[\\p{L}'.-]*(?: [\\p{L}'.-]+)+) (?:(\\d{4})|\\(nat[oa] nel (\\d{4})\\))$"));
    for (const QString& voce : autori.split(QStringLiteral("; "))) {
        const QRegularExpressionMatch m = autore.match(voce);
        if (!m.hasMatch())
            return QStringLiteral("\"%1\" is not an author as \"Nome Cognome yyyy\", the year of death, or "
                                  "\"Nome Cognome (nato nel yyyy)\" when only the birth is known "
                                  "(or write \"%2\" or \"%3\")")
                .arg(voce, kTradizionale, kNostra);
        const bool nascita = m.captured(2).isEmpty();
        const int morte = nascita ? m.captured(3).toInt() + kVitaPiuLunga + 1 : m.captured(2).toInt();
        if (morte <= anno - kAnniDiTutela - 1)
            continue;
        if (nascita)
            return QStringLiteral("%1, born in %2, may have lived until %3, not more than %4 years before %5: "
                                  "the work is not free")
                .arg(m.captured(1), m.captured(3))
                .arg(morte)
                .arg(kAnniDiTutela)
                .arg(anno);
        return QStringLiteral("%1 died in %2, not more than %3 years before %4: the work is not free")
            .arg(m.captured(1))
            .arg(morte)
            .arg(kAnniDiTutela)
            .arg(anno);
    }
    return {};
}
}  // namespace

void controllaMotivi(const Tabella& t, int anno, QList<ErroreTabella>& errori)
{
    auto errore = [&](int linea, const QString& regola) { errori << ErroreTabella{t.file, linea, regola}; };
    int conScelte = 0;
    for (const RigaTabella& r : t.righe) {
        if (!controllaCampi(t, r, 6, QStringLiteral("passage, three titles or three empty fields, title, authors"), errori))
            continue;
        const QString& passaggio = r.campi[0];
        const QString& titolo = r.campi[4];
        const bool scelte = !(r.campi[1].isEmpty() && r.campi[2].isEmpty() && r.campi[3].isEmpty());
        conScelte += scelte ? 1 : 0;
        if (controllaTesto(t, r, 1, QStringLiteral("the passage"), kMinPassaggio, kMaxPassaggio, errori)) {
            // The box shows one paragraph: verse marks would show as they are.
            if (passaggio.contains(u'/') || passaggio.contains(u'\\'))
                errore(r.linea, QStringLiteral("the passage must be one paragraph, without \"/\" or \"\\\" between lines"));
            if (!titolo.isEmpty() && vbUCase(passaggio).contains(vbUCase(titolo)))
                errore(r.linea, QStringLiteral("the passage contains its title"));
            // A word of the title read during the ten seconds answers it
            // without knowing the song; only the right choice's words count.
            else if (const QString parola = parolaDelTitolo(passaggio, titolo); !parola.isEmpty())
                errore(r.linea, QStringLiteral("the passage has \"%1\", a word of the title").arg(parola));
        }
        controllaScelte(t, r, 2, 5, true, errori);
        if (!scelte)
            controllaDigitata(t, r, 5, errori);
        for (int k = 1; k <= 4; ++k)
            controllaMaiuscole(t, r, k + 1, k == 4 ? QStringLiteral("the title") : QStringLiteral("choice %1").arg(k), errori);
        if (const QString difetto = difettoAutori(r.campi[5], anno); !difetto.isEmpty())
            errore(r.linea, difetto);
    }
    if (t.righe.size() != kRighe || conScelte != kConScelte)
        errore(0, QStringLiteral("the table has %1 rows, %2 of them with choices, not %3 and %4")
                      .arg(t.righe.size())
                      .arg(conScelte)
                      .arg(kRighe)
                      .arg(kConScelte));
}

void controllaMotivi(const Tabella& t, QList<ErroreTabella>& errori)
{
    controllaMotivi(t, QDate::currentDate().year(), errori);
}

}  // namespace zolmera::contenuti
