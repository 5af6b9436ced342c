#pragma once
// Where the match board lays the pictures that must meet what is drawn for
// them, in twips on the board: the wheel's box and the cabinet the backdrop
// draws round it, the dessert trolley of the second phase with its twelve
// covers, and the audience that celebrates a completed menu over the wheel.
// The board places its frames and boxes from here and the generator draws the
// backdrop's cabinet, the trolley and the audience from here, so a frame and
// its picture meet edge to edge. Plain numbers only: the picture generator
// reads this too.
#include "platform/pianta.h"

namespace zolmera::pianta_tabellone {

using pianta::Rettangolo;

// The backdrop (Image1) at its first place, one twip of the board to a
// fifteenth of its pixels: a place on the board lies on the backdrop at
// x = (left - kFondoLeft) / 15, y = top / 15.
inline constexpr int kFondoLeft = -840;

// The wheel's box (imgRuota2). On the backdrop its cabinet rims it
// kBordoMobile wide all round, and the cabinet's stand rests on the floor at
// kPiedeMobile, two pixels above the crown of the left tray, which stands in
// front of it.
inline constexpr Rettangolo kRuota{480, 360, 3840, 3840};
inline constexpr int kBordoMobile = 120;
inline constexpr int kPiedeMobile = 4380;
inline constexpr Rettangolo kMobile{kRuota.left - kBordoMobile, kRuota.top - kBordoMobile,
                                    kRuota.width + 2 * kBordoMobile, kPiedeMobile - (kRuota.top - kBordoMobile)};

// Frame4: the topics' trolley over the wheel. A strip of the board's colour
// on top carries the caption; the trolley's picture (Image2) fills the rest
// of the frame, its brass rim on the frame's edges.
inline constexpr Rettangolo kCarrelloCornice{240, 0, 5400, 4320};
inline constexpr int kDidascaliaCarrello = 240;
// In the frame.
inline constexpr Rettangolo kCarrello{0, kDidascaliaCarrello, kCarrelloCornice.width,
                                      kCarrelloCornice.height - kDidascaliaCarrello};
// The twelve topic boxes (argomento), 4 across and 3 down, each in a niche of
// the trolley, centred across it: above them the trolley keeps room for its
// push bar, below them for its kick plate.
inline constexpr int kColonneNicchie = 4, kRigheNicchie = 3;
inline constexpr int kNicchiaLato = 1080, kPassoNicchie = 1200;
inline constexpr int kSopraNicchie = 360;
inline constexpr int kNicchieLeft =
    kCarrello.left + (kCarrello.width - (kColonneNicchie - 1) * kPassoNicchie - kNicchiaLato) / 2;
inline constexpr int kNicchieTop = kCarrello.top + kSopraNicchie;
// In the frame.
constexpr Rettangolo nicchia(int k)
{
    return {kNicchieLeft + (k % kColonneNicchie) * kPassoNicchie, kNicchieTop + (k / kColonneNicchie) * kPassoNicchie,
            kNicchiaLato, kNicchiaLato};
}
static_assert(kCarrello.top == kDidascaliaCarrello && kCarrello.bottom() == kCarrelloCornice.height
                  && kCarrello.width == kCarrelloCornice.width,
              "the trolley's picture fills its frame under the caption");
static_assert(nicchia(0).left - kCarrello.left == kCarrello.right() - nicchia(kColonneNicchie * kRigheNicchie - 1).right()
                  && nicchia(0).left - kCarrello.left >= 240
                  && kCarrello.bottom() - nicchia(kColonneNicchie * kRigheNicchie - 1).bottom() >= 240,
              "the trolley's rim and kick plate need room round the niches");

// Frame5: the audience over the wheel, its picture (Image3) filling the
// frame, and the jackpot (lblMontepremi) written on the floor at its foot.
// The crowd hides the wheel's whole cabinet and a pixel of floor under its
// stand, where the stand's edge blurs when the backdrop is shown scaled.
inline constexpr Rettangolo kPlatea{240, 240, 4800, kPiedeMobile + 15 - 240};
// In the frame: the floor's middle, clear of its edges.
inline constexpr Rettangolo kMontepremi{300, kPlatea.height - 476, kPlatea.width - 600, 476};
static_assert(kPlatea.contiene(kMobile) && kPlatea.bottom() > kMobile.bottom(),
              "the crowd leaves some of the wheel's cabinet in view");

}  // namespace zolmera::pianta_tabellone
