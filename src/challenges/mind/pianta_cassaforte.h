#pragma once
// Where LA CASSAFORTE lays its controls over the picture of the safe's door, in
// twips. The window places them from here and the door's picture is drawn round
// them from here, so no control stands over a hinge, a bolt or the frame: the
// controls take the middle, one plain face of steel, and the door's heavy parts
// stay in the margins this leaves. Plain numbers only: the picture generator
// reads this too.
#include "platform/pianta.h"

namespace zolmera::pianta_cassaforte {

using pianta::Rettangolo;
using pianta::unione;

// The safe's panel (Frame1) in the window; the rest in the panel.
inline constexpr Rettangolo kPannello{600, 2100, 6000, 3720};
// The door's picture (Image1), stretched over it.
inline constexpr Rettangolo kPorta{120, 120, 5760, 3480};
// The two message lines: wide enough for the longest range line, no wider.
inline constexpr Rettangolo kRiga[2] = {{660, 540, 4680, 420}, {660, 1020, 4680, 420}};
// The three dials, each a digit and its scroll bar, and "Ok" beside them,
// the row in the middle of the door.
inline constexpr int kCifraLeft = 690, kCifraTop = 1620, kCifraW = 720, kCifraH = 960, kBarraW = 300,
                     kPassoCifra = 1200;
inline constexpr Rettangolo kOk{4350, 1860, 960, 480};
// The lamps "APERTO" and "CHIUSO".
inline constexpr Rettangolo kLampada[2] = {{960, 2760, 1680, 420}, {3360, 2760, 1680, 420}};

// All that the window lays over the door.
inline constexpr Rettangolo kComandi =
    unione(unione(unione(kRiga[0], kRiga[1]), unione(kOk, {kCifraLeft, kCifraTop, 2 * kPassoCifra + kCifraW + kBarraW,
                                                          kCifraH})),
           unione(kLampada[0], kLampada[1]));
// The door's frame, its edge and its hinges and bolts need this much of the
// picture round the controls on every side.
inline constexpr int kMargine = 420;
static_assert(kComandi.left - kPorta.left >= kMargine && kPorta.right() - kComandi.right() >= kMargine
                  && kComandi.top - kPorta.top >= kMargine && kPorta.bottom() - kComandi.bottom() >= kMargine,
              "the controls leave the door's edges no room");

}  // namespace zolmera::pianta_cassaforte
