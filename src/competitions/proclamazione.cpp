#include "competitions/proclamazione.h"

#include "platform/text.h"

namespace zolmera {

QString testoProclamazione(const std::array<RigaProclamazione, 4>& r)
{
    auto pari = [&](const RigaProclamazione& x) { return x.merito == r[0].merito && x.vincita == r[0].vincita; };
    const std::array<QString, 4> nome{vbRTrim(r[0].nome), vbRTrim(r[1].nome), vbRTrim(r[2].nome), vbRTrim(r[3].nome)};
    const QString pariMerito = QStringLiteral(" sono campioni pari merito");
    QString testo;
    if (r[0].merito > r[1].merito || (r[0].merito == r[1].merito && r[0].vincita > r[1].vincita))
        testo = QStringLiteral("Il vincitore è ") + nome[0];
    else
        testo = nome[0] + QStringLiteral(" e ") + nome[1] + pariMerito;
    if (pari(r[2]))
        testo = nome[0] + QStringLiteral(", ") + nome[1] + QStringLiteral(" e ") + nome[2] + pariMerito;
    if (pari(r[3]))
        testo = nome[0] + QStringLiteral(", ") + nome[1] + QStringLiteral(", ") + nome[2] + QStringLiteral(" e ")
                + nome[3] + pariMerito;
    return testo;
}

}  // namespace zolmera
