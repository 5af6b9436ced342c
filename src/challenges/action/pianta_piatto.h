#pragma once
// Where TIRO AL PIATTO lays the arrow and its launcher on the range, in twips
// inside the range. The window places them from here and the arrow's picture is
// drawn from here, so that at rest "Lancia" stands under the arrow's tail and
// never over it. Plain numbers only: the picture generator reads this too.

namespace zolmera::pianta_piatto {

inline constexpr int kFrecciaLeft = 2880, kFrecciaTop = 3240, kFrecciaW = 516, kFrecciaH = 2136;
inline constexpr int kLancioLeft = 2640, kLancioTop = 4920, kLancioW = 972, kLancioH = 492;
// How much of the arrow's picture, from its top, the arrow is drawn in: what
// lies above the launcher while the arrow rests on its string.
inline constexpr int kFrecciaDisegnata = kLancioTop - kFrecciaTop;
static_assert(kFrecciaDisegnata > kFrecciaH / 2 && kFrecciaDisegnata < kFrecciaH,
              "the arrow needs most of its picture, and the launcher must stand below its top");

}  // namespace zolmera::pianta_piatto
