// The lucky player's knowledge of the challenges played by dragging and typing.
#include "testkit/fortuna.h"

#include "challenges/mind/frmProva15.h"
#include "challenges/mind/frmProva18.h"
#include "challenges/mind/frmProva20.h"
#include "challenges/mind/frmProva5.h"
#include "challenges/mind/frmProva6.h"

#include <utility>
#include <vector>

namespace zolmera::testing {

namespace {
Mossa trascina(Control& da, Control& a)
{
    Mossa m;
    m.tipo = Mossa::Trascina;
    m.su = da.widget();
    m.verso = a.widget();
    return m;
}

// The texts of the answer cells are laid one drop at a time: a wrong text
// (a random hand's) goes back to a free cell of the pool first, then the
// wanted one comes from wherever it lies out of place, pool or answers.
std::optional<Mossa> componi(const std::vector<std::pair<Label*, QString>>& posti, const std::vector<Label*>& mucchio)
{
    std::vector<Label*> fuoriPosto = mucchio;
    for (const auto& [cella, voluto] : posti)
        if (cella->caption() != voluto)
            fuoriPosto.push_back(cella);
    for (const auto& [cella, voluto] : posti) {
        if (cella->caption() == voluto)
            continue;
        if (!cella->caption().isEmpty()) {
            for (Label* libera : mucchio)
                if (libera->caption().isEmpty())
                    return trascina(*cella, *libera);
            continue;
        }
        for (Label* l : fuoriPosto)
            if (l->caption() == voluto)
                return trascina(*l, *cella);
    }
    return std::nullopt;
}
}  // namespace

std::optional<Mossa> mossaVincente(frmProva5& p, int chi)
{
    // The tiles take letters only while his clock runs; once the three names
    // are spelled, the start button, now his stop, keeps the time left.
    if (p.varTurnoDi != chi || !p.inGioco() || !p.Frame1.enabled())
        return std::nullopt;
    std::vector<std::pair<Label*, QString>> posti;
    std::vector<Label*> mucchio;
    for (int k = 1; k <= frmProva5::kNomiTurno; ++k)
        for (int i = 0; i < frmProva5::kLettere; ++i) {
            mucchio.push_back(&p.riga(k)[i]);
            // A damaged table's missing name leaves its row as it is.
            if (!p.varLocalitaTurno[k].isEmpty())
                posti.emplace_back(&p.riga(k + 3)[i], p.varLocalitaTurno[k].mid(i, 1).trimmed());
        }
    return componi(posti, mucchio);
}

std::optional<Mossa> mossaVincente(frmProva6& p, int chi)
{
    if (p.varGiocatore != chi || !p.inGioco() || !p.Frame1.enabled())
        return std::nullopt;
    // The cards seen, each onto its empty slot, from the table or from a
    // slot not its own. A wrong card in a slot cannot go back to the table:
    // the slot is lost, the rest still count.
    for (int i = 0; i < frmProva6::kPosti; ++i) {
        Image& posto = p.imgSequenza[i];
        const int voluta = p.intSequenza[i + 1];
        if (!posto.picture().isNull())
            continue;
        for (int c = 0; c < frmProva6::kCarte; ++c)
            if (p.carta(p.imgFigura[c]) == voluta)
                return trascina(p.imgFigura[c], posto);
        for (int j = 0; j < frmProva6::kPosti; ++j)
            if (p.carta(p.imgSequenza[j]) == voluta && p.intSequenza[j + 1] != voluta)
                return trascina(p.imgSequenza[j], posto);
    }
    return std::nullopt;
}

std::optional<Mossa> mossaVincente(frmProva15& p, int chi)
{
    if (p.intTurnoDi != chi || !p.inGioco() || !p.Frame2.enabled() || p.intRisolto)
        return std::nullopt;
    const auto suo = [&p](int i) { return figuraDi(p.pccPuzzle.graphicCell(i)); };
    // An empty cell takes its own piece, wherever it lies; that frees the
    // cell the piece came from, and so round the cycle.
    for (int i = 0; i < frmProva15::kTessere; ++i) {
        if (!p.Image1[i].picture().isNull())
            continue;
        for (int j = 0; j < frmProva15::kTessere; ++j)
            if (p.Image1[j].figura() == suo(i))
                return trascina(p.Image1[j], p.Image1[i]);
        for (int a = 0; a < frmProva15::kAppoggi; ++a)
            if (p.Image2[a].figura() == suo(i))
                return trascina(p.Image2[a], p.Image1[i]);
    }
    // A full grid: a misplaced piece goes to a holding cell to open a cycle.
    for (int i = 0; i < frmProva15::kTessere; ++i) {
        if (p.Image1[i].figura() == suo(i))
            continue;
        for (int a = 0; a < frmProva15::kAppoggi; ++a)
            if (p.Image2[a].picture().isNull())
                return trascina(p.Image1[i], p.Image2[a]);
    }
    return std::nullopt;
}

std::optional<Mossa> mossaVincente(frmProva18& p, int chi)
{
    // As in the geo-anagram: the six pairs laid, then his stop keeps the time.
    if (p.varTurnoDi != chi || !p.inGioco() || !p.Frame1.enabled())
        return std::nullopt;
    std::vector<std::pair<Label*, QString>> posti;
    std::vector<Label*> mucchio;
    for (int k = 0; k < frmProva18::kCoppie; ++k) {
        mucchio.push_back(&p.Label1[k]);
        mucchio.push_back(&p.Label2[k]);
        if (p.strCoppieTurno[k].cantante.isEmpty())
            continue;
        posti.emplace_back(&p.Label4[k], p.strCoppieTurno[k].cantante);
        posti.emplace_back(&p.Label5[k], p.strCoppieTurno[k].canzone);
    }
    return componi(posti, mucchio);
}

std::optional<Mossa> mossaVincente(frmProva20& p, int chi)
{
    if (p.varTurnoDi != chi || !p.inGioco() || !p.Frame1.enabled() || p.intConfermato)
        return std::nullopt;
    Mossa m;
    m.tipo = Mossa::Scrivi;
    m.su = p.txtRispRebus.widget();
    m.testo = p.strFrasiRebus.value(p.intFrase - 1).risposta;
    m.conferma = p.cmdConferma.widget();
    return m;
}

}  // namespace zolmera::testing
