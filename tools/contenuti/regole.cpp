#include "regole.h"

#include "platform/text.h"

namespace zolmera::contenuti {

QString difettoTesto(const QString& campo)
{
    if (campo.isEmpty())
        return QStringLiteral("is empty");
    // trimmed() strips any whitespace at either end, so a leading tab or a trailing newline counts
    // as a blank too.
    if (campo != campo.trimmed())
        return QStringLiteral("has blanks around it");
    // Only the first character outside the code page is reported.
    for (QChar c : campo)
        if (!isCp1252(c))
            return QStringLiteral("has \"%1\", not in Windows-1252").arg(c);
    return {};
}

bool controllaCampi(const Tabella& t, const RigaTabella& r, qsizetype campi, const QString& forma,
                    QList<ErroreTabella>& errori)
{
    if (r.campi.size() == campi)
        return true;
    errori << ErroreTabella{t.file, r.linea, QStringLiteral("a row must be: %1").arg(forma)};
    return false;
}

bool controllaTesto(const Tabella& t, const RigaTabella& r, int campo, const QString& nome, int minimo, int massimo,
                    QList<ErroreTabella>& errori)
{
    // The row must already hold at least `campo` fields, as controllaCampi() establishes, because
    // the index is not checked here.
    const QString& testo = r.campi[campo - 1];
    if (const QString difetto = difettoTesto(testo); !difetto.isEmpty()) {
        errori << ErroreTabella{t.file, r.linea, QStringLiteral("%1 %2").arg(nome, difetto)};
        return false;
    }
    // For example, with minimo 163 and massimo 838, a 900-character text gets "has 900 characters,
    // not 163 to 838".
    if (massimo > 0 && (testo.size() < minimo || testo.size() > massimo))
        errori << ErroreTabella{t.file, r.linea,
                                QStringLiteral("%1 has %2 characters, not %3 to %4").arg(nome).arg(testo.size()).arg(minimo).arg(massimo)};
    return true;
}

void controllaMaiuscole(const Tabella& t, const RigaTabella& r, int campo, const QString& nome,
                        QList<ErroreTabella>& errori)
{
    // A text with no letters equals its own upper case and passes.
    if (const QString& testo = r.campi[campo - 1]; testo != vbUCase(testo))
        errori << ErroreTabella{t.file, r.linea, QStringLiteral("%1 is not in upper case").arg(nome)};
}

QList<std::pair<QString, QString>> parole(const QString& testo)
{
    QList<std::pair<QString, QString>> risultato;
    QString scritta, confronto;
    // Flushes only a non-empty word, so runs of separators such as ", " add no empty pairs.
    const auto chiudi = [&] {
        if (!scritta.isEmpty())
            risultato.append({scritta, confronto});
        scritta.clear();
        confronto.clear();
    };
    for (QChar c : testo) {
        if (!c.isLetter()) {
            chiudi();
            continue;
        }
        scritta += c;
        // A precomposed letter such as "à" decomposes into "a" plus a combining accent, so front()
        // keeps "a". "città" becomes the pair ("città", "CITTA").
        const QString base = c.decomposition();
        confronto += (base.isEmpty() ? c : base.front()).toUpper();
    }
    // Flushes the last word when the text ends in a letter.
    chiudi();
    return risultato;
}

bool stessoInizio(const QString& a, const QString& b)
{
    // left() returns the whole word when it is shorter, so "ORO" is compared with "OROLO" and
    // differs.
    constexpr int kInizio = 5;
    return a.left(kInizio) == b.left(kInizio);
}

void controllaRighe(const Tabella& t, qsizetype attese, const QString& cosa, QList<ErroreTabella>& errori)
{
    if (t.righe.size() != attese)
        errori << ErroreTabella{t.file, 0, QStringLiteral("the table has %1 %2, not %3").arg(t.righe.size()).arg(cosa).arg(attese)};
}

}  // namespace zolmera::contenuti
