#pragma once
// The rectangles of a window's plan (its pianta_*.h beside it): places in
// twips that the window lays its controls by and the picture generator draws
// its pictures round. Plain numbers only, so the generator reads a plan with
// nothing of the game's libraries.

namespace zolmera::pianta {

struct Rettangolo {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool contiene(const Rettangolo& r) const
    {
        return r.left >= left && r.top >= top && r.right() <= right() && r.bottom() <= bottom();
    }
};

constexpr Rettangolo unione(const Rettangolo& a, const Rettangolo& b)
{
    const int left = a.left < b.left ? a.left : b.left;
    const int top = a.top < b.top ? a.top : b.top;
    const int right = a.right() > b.right() ? a.right() : b.right();
    const int bottom = a.bottom() > b.bottom() ? a.bottom() : b.bottom();
    return {left, top, right - left, bottom - top};
}

}  // namespace zolmera::pianta
