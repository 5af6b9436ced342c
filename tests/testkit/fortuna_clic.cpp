// The lucky player's knowledge of the challenges played by clicks and keys.
#include "testkit/fortuna.h"

#include "challenges/action/frmProva1.h"
#include "challenges/action/frmProva11.h"
#include "challenges/action/frmProva9.h"
#include "challenges/mind/frmProva2.h"
#include "challenges/mind/frmProva4.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <vector>

namespace zolmera::testing {

namespace {
Mossa clic(Control& c, std::optional<QPoint> punto = std::nullopt)
{
    Mossa m;
    m.su = c.widget();
    m.punto = punto;
    return m;
}
}  // namespace

// The safe cell of the first row not yet crossed since the last mine.
std::optional<Mossa> mossaVincente(frmProva1& p, int chi)
{
    const bool inCorsa = p.inGioco() && !p.cmdEsegui.enabled() && p.riga(1)[0].enabled();
    if (!inCorsa || p.varGiocatore != chi || p.tmrPausa.enabled())
        return std::nullopt;
    for (int n = 1; n <= 10; ++n) {
        Label& sicura = p.riga(n)[p.intCasellaSicura[n]];
        if (sicura.backColor() != frmProva1::kSicura)
            return sicura.enabled() ? std::optional(clic(sicura)) : std::nullopt;
    }
    return std::nullopt;
}

namespace {
// Scassa quindici seen through: the cards are known, so every line of play
// can be weighed. The other contestant, playing blind, is taken to turn any
// covered card or stop, all alike.
class Quindici {
public:
    Quindici(const frmProva2& p, int chi) : p_(p), io_(chi - 1), memo_(1 << 18, -1.0f) {}

    struct Mano {
        int coperte = 0;   // bit i: card i still covered
        int somma[2] = {};
        bool fermo[2] = {};
        int turno = 0;
    };
    static constexpr int kStop = 9;

    // The move of the contestant whose turn it is: a card's index, or kStop.
    int meglio(const Mano& m)
    {
        int scelta = kStop;
        double vale = dopo(m, kStop);
        for (int c = 0; c < 9; ++c)
            if ((m.coperte >> c & 1) && dopo(m, c) > vale) {
                vale = dopo(m, c);
                scelta = c;
            }
        return scelta;
    }

private:
    // The chance to win once the move is made, the turn passed as the
    // window passes it and the verdict given where the window gives it.
    double dopo(Mano m, int mossa)
    {
        const int t = m.turno;
        if (mossa == kStop) {
            m.fermo[t] = true;
        } else {
            m.coperte &= ~(1 << mossa);
            m.somma[t] += p_.intMazzo[mossa + 1];
        }
        if (!m.fermo[1 - t])
            m.turno = 1 - t;
        if ((m.fermo[0] && m.fermo[1]) || m.somma[0] >= frmProva2::kTetto || m.somma[1] >= frmProva2::kTetto)
            return vinto(m) ? 1 : 0;
        return valore(m);
    }
    double valore(const Mano& m)
    {
        const int chiave = m.coperte | m.somma[0] << 9 | int(m.fermo[0]) << 15 | int(m.fermo[1]) << 16 | m.turno << 17;
        float& v = memo_[std::size_t(chiave)];
        if (v >= 0)
            return v;
        double somma = dopo(m, kStop), migliore = somma;
        int mosse = 1;
        for (int c = 0; c < 9; ++c)
            if (m.coperte >> c & 1) {
                const double x = dopo(m, c);
                somma += x;
                migliore = std::max(migliore, x);
                ++mosse;
            }
        v = float(m.turno == io_ ? migliore : somma / mosse);
        return v;
    }
    bool vinto(const Mano& m) const
    {
        const int s = m.somma[io_], a = m.somma[1 - io_];
        return s >= 10 && s <= frmProva2::kTetto && (a < s || a > frmProva2::kTetto);
    }

    const frmProva2& p_;
    int io_;
    std::vector<float> memo_;
};
}  // namespace

std::optional<Mossa> mossaVincente(frmProva2& p, int chi)
{
    if (!p.inGioco() || !p.Frame1.enabled() || p.intTurnoDi != chi)
        return std::nullopt;
    Quindici::Mano m;
    for (int c = 0; c < 9; ++c)
        if (p.Label1[c].backColor() == frmProva2::kCoperta)
            m.coperte |= 1 << c;
    for (int k = 0; k < 2; ++k) {
        m.somma[k] = p.intSomma[k + 1];
        m.fermo[k] = !p.cmdFerma[k].enabled();
    }
    m.turno = chi - 1;
    const int c = Quindici(p, chi).meglio(m);
    return clic(c == Quindici::kStop ? static_cast<Control&>(p.cmdFerma[chi - 1]) : p.Label1[c]);
}

namespace {
// Where a player clicks to turn a dial one step: on its arrow.
QPoint frecciaDi(QScrollBar& barra, bool alza)
{
    QStyleOptionSlider opt;
    opt.initFrom(&barra);
    opt.orientation = barra.orientation();
    opt.minimum = barra.minimum();
    opt.maximum = barra.maximum();
    opt.sliderPosition = opt.sliderValue = barra.value();
    opt.singleStep = barra.singleStep();
    opt.pageStep = barra.pageStep();
    opt.subControls = QStyle::SC_All;
    const auto freccia = alza ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
    return barra.style()->subControlRect(QStyle::CC_ScrollBar, &opt, freccia, &barra).center();
}
}  // namespace

// The code's digits dialled one step at a time, then "Ok".
std::optional<Mossa> mossaVincente(frmProva4& p, int chi)
{
    if (!p.inGioco() || !p.Frame1.enabled() || p.varGiocatore != chi)
        return std::nullopt;
    const int cifre[3] = {p.varCodice / 100, p.varCodice / 10 % 10, p.varCodice % 10};
    for (int i = 0; i < 3; ++i)
        if (const int d = p.scbNumero[i].value(); d != cifre[i])
            return clic(p.scbNumero[i], frecciaDi(*static_cast<QScrollBar*>(p.scbNumero[i].widget()), d < cifre[i]));
    return clic(p.cmdConferma);
}

// The snowman that is up.
std::optional<Mossa> mossaVincente(frmProva9& p, int chi)
{
    if (!p.inGioco() || !p.Frame1.enabled() || p.varTiratore != chi)
        return std::nullopt;
    for (int i = 0; i < frmProva9::kPosizioni; ++i)
        if (!p.Image1[i].visible())
            return clic(p.Image2[i]);
    return std::nullopt;
}

// "Lancia" when the plate, swinging on for the arrow's eleven steps of
// flight, will stand at its middle or one step off.
std::optional<Mossa> mossaVincente(frmProva11& p, int chi)
{
    if (!p.inGioco() || p.intTiratore != chi || !p.cmdLancio.enabled() || !p.tmrSecondi.enabled())
        return std::nullopt;
    int left = p.centro.left();
    bool destra = p.strDirezione == QLatin1String("destra");
    for (int passo = 0; passo < 11; ++passo) {
        if (left == frmProva11::kPiattoMin || left == frmProva11::kPiattoMax)
            destra = left == frmProva11::kPiattoMin;
        left += destra ? frmProva11::kPassoPiatto : -frmProva11::kPassoPiatto;
    }
    if (frmProva11::punteggio(left) < 75)
        return std::nullopt;
    return clic(p.cmdLancio);
}

}  // namespace zolmera::testing
