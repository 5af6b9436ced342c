/*
 * Validates the answers and choices of short-challenge rows. difettoRisposta() adds the board's
 * answer-box rules to difettoTesto() and calls nonDigitabile() last, for the keyboard check.
 * controllaScelte() checks the answer first and stops if the answer is unsound. It then checks
 * each choice, and compares them under vbUCase() only when all three are sound.
 * controllaDigitata() refuses a typed answer when parolaAccentata() finds a word that ends in an
 * accent.
 */
#include "scelte.h"

#include "regole.h"

#include "platform/text.h"

namespace zolmera::contenuti {

QString nonDigitabile(const QString& testo)
{
    static const QString kDellaTastiera = QStringLiteral("àèéìòùçÀÈÉÌÒÙÇ°§£€");
    for (QChar c : testo)
        if (c.unicode() > 0x7E && !kDellaTastiera.contains(c))
            return QString(c);
    return {};
}

QString difettoRisposta(const QString& testo)
{
    if (QString difetto = difettoTesto(testo); !difetto.isEmpty())
        return difetto;
    if (testo.size() > kMaxRisposta)
        return QStringLiteral("is longer than %1 characters").arg(kMaxRisposta);
    if (testo.contains(QStringLiteral("  ")))
        return QStringLiteral("has two blanks in a row");
    // These lookalike apostrophes get their own message before the generic keyboard check reaches
    // them.
    for (QChar c : testo)
        if (c == u'\u2019' || c == u'\u2018' || c == u'`' || c == u'\u00B4')
            return QStringLiteral("has \"%1\", not the plain apostrophe \"'\"").arg(c);
    if (const QString x = nonDigitabile(testo); !x.isEmpty())
        return QStringLiteral("has \"%1\", which a player cannot type").arg(x);
    return {};
}

QString parolaAccentata(const QString& risposta)
{
    // A vowel, accented or not, by the letter it is written on.
    const auto vocale = [](QChar c) {
        const QString base = c.decomposition();
        return QStringLiteral("AEIOUaeiou").contains(base.isEmpty() ? c : base.front());
    };
    qsizetype fine = 0;
    for (qsizetype i = 0; i < risposta.size(); i = fine + 1) {
        fine = i;
        while (fine < risposta.size() && (risposta[fine].isLetter() || risposta[fine] == u'\''))
            ++fine;
        const QString parola = risposta.mid(i, fine - i);
        if (parola.isEmpty())
            continue;
        const QChar ultima = parola.back();
        // The vowel test keeps "Ç", which also decomposes, from counting.
        const bool accento = !ultima.decomposition().isEmpty() && vocale(ultima);
        // A word that is only "'" is too short to count.
        const bool apostrofo = ultima == u'\'' && parola.size() >= 2 && vocale(parola[parola.size() - 2]);
        if (accento || apostrofo)
            return parola;
    }
    return {};
}

void controllaDigitata(const Tabella& t, const RigaTabella& r, int campo, QList<ErroreTabella>& errori)
{
    // value() yields an empty text for a missing field, and that has no accented word.
    if (const QString parola = parolaAccentata(r.campi.value(campo - 1)); !parola.isEmpty())
        errori << ErroreTabella{t.file, r.linea,
                                QStringLiteral("the answer's word \"%1\" ends in an accent, which players type with it, "
                                               "with an apostrophe or without: choose an answer of one written form")
                                    .arg(parola)};
}

void controllaScelte(const Tabella& t, const RigaTabella& r, int scelte, int risposta, bool facoltative,
                     QList<ErroreTabella>& errori)
{
    auto errore = [&](const QString& regola) { errori << ErroreTabella{t.file, r.linea, regola}; };
    // A missing answer field becomes empty, which difettoTesto() reports as "is empty".
    const QString esatta = r.campi.value(risposta - 1);
    if (const QString difetto = difettoRisposta(esatta); !difetto.isEmpty()) {
        errore(QStringLiteral("the answer %1").arg(difetto));
        return;
    }
    if (scelte == 0)
        return;
    // On a short row mid() returns fewer than three fields, and value(k) below turns the missing
    // ones into "is empty" errors.
    const QStringList tre = r.campi.mid(scelte - 1, 3);
    if (facoltative && tre == QStringList{QString(), QString(), QString()})
        return;
    bool sane = true;
    for (int k = 0; k < 3; ++k)
        if (const QString difetto = difettoRisposta(tre.value(k)); !difetto.isEmpty()) {
            errore(QStringLiteral("choice %1 %2").arg(k + 1).arg(difetto));
            sane = false;
        }
    // Once all three choices are sound the list surely has three entries, so tre[k] below is in
    // range.
    if (!sane)
        return;
    // Judged in upper case: two choices that differ only in case would be
    // one answer, and a choice that is the answer but for case would be
    // judged right while the row means another.
    int uguali = 0;
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < k; ++j)
            if (vbUCase(tre[k]) == vbUCase(tre[j]))
                errore(QStringLiteral("choices %1 and %2 are the same answer").arg(j + 1).arg(k + 1));
        if (vbUCase(tre[k]) == vbUCase(esatta) && tre[k] != esatta)
            errore(QStringLiteral("choice %1 is the answer but for case").arg(k + 1));
        // The exact match is case-sensitive. Two matches are already reported as equal choices, so
        // only zero matches is an error here.
        uguali += tre[k] == esatta ? 1 : 0;
    }
    if (uguali == 0)
        errore(QStringLiteral("the answer is none of the three choices"));
}

}  // namespace zolmera::contenuti
