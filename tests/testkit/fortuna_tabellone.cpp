// The lucky player's knowledge of the board.
#include "testkit/fortuna.h"

#include "board/frmRuota.h"

namespace zolmera::testing {

namespace {
// Where the board takes a contestant's key: the box that has the keyboard.
QWidget* tastiera(frmRuota& R) { return R.window()->focusWidget() ? R.window()->focusWidget() : R.window(); }
}  // namespace

QString rispostaGiusta(const frmRuota& R)
{
    return R.turni.intTurno >= 7 && !R.secondaFase.strRispostaArgomento.isEmpty() ? R.secondaFase.strRispostaArgomento
                                                                                   : R.M.strRispostaEsatta;
}

std::optional<Mossa> mossaVincente(frmRuota& R, int chi)
{
    if (!R.loaded() || !R.visible() || !R.enabled())
        return std::nullopt;
    const Modulo1& M = R.M;
    // The jolly's choice: a course he has not won yet.
    if (R.Frame1.visible() && M.bytConcorrente == chi) {
        Image* scelte[] = {&R.imgJprimo, &R.imgJsecondo, &R.imgJformaggio, &R.imgJdolce, &R.imgJfrutta};
        for (std::size_t i = 0; i < kPortate.size(); ++i)
            if (R.esito.conteggio(kPortate[i], chi) == 0 && scelte[i]->visible() && scelte[i]->enabled())
                return Mossa{Mossa::Clic, scelte[i]->widget(), {}, {}, {}, {}};
        return std::nullopt;
    }
    // His answer, once he has booked.
    if (R.txtRisposta.visible() && R.txtRisposta.enabled() && R.cmdOK.visible() && M.bytConcorrente == chi) {
        const QString giusta = rispostaGiusta(R);
        if (giusta.isEmpty() || R.txtRisposta.text().trimmed().toUpper() == giusta)
            return std::nullopt;
        return Mossa{Mossa::Scrivi, R.txtRisposta.widget(), {}, giusta, R.cmdOK.widget(), {}};
    }
    // His booking, before the other's.
    const CommandButton& prenota = chi == 1 ? R.cmdPrenota1 : R.cmdPrenota2;
    const QString& tasto = chi == 1 ? M.strPrenota1 : M.strPrenota2;
    if (prenota.visible() && prenota.enabled() && !tasto.isEmpty()) {
        if (tasto == QLatin1String("Mouse"))
            return Mossa{Mossa::Clic, R.surface(), {}, {}, {}, {}};
        return Mossa{Mossa::Tasto, tastiera(R), {}, tasto.left(1).toLower(), {}, {}};
    }
    return std::nullopt;
}

}  // namespace zolmera::testing
