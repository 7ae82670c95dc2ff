#include "match3/board/tile.h"
#include "match3/level/level.h"

namespace {

// What a border piece asks of the eight neighbours: 1 part of the board, 0 not, -1 either.
struct TBorderPiece {
  int tl, t, tr, l, rr, bl, b, br;
};

// The 24 pieces of the board border image, in frame order. Some pairs share a condition and
// are both drawn; the art is made for that look.
constexpr TBorderPiece kPieces[24] = {
    {0, 0, -1, 1, -1, -1, -1, -1},  {-1, 1, 0, -1, 0, -1, -1, -1},  {-1, -1, -1, 1, -1, 0, 0, -1},
    {0, 1, -1, 0, -1, -1, -1, -1},  {-1, 0, 0, -1, 1, -1, -1, -1},  {-1, -1, -1, -1, 0, -1, 1, 0},
    {-1, -1, -1, -1, 1, -1, 0, 0},  {-1, -1, -1, 0, -1, 0, 1, -1},  {1, 0, -1, -1, -1, -1, -1, -1},
    {-1, 0, 0, -1, 0, -1, -1, -1},  {-1, -1, -1, 0, -1, -1, 0, -1}, {1, -1, -1, 0, -1, -1, -1, -1},
    {-1, 0, 1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, 0, -1, 0, 0},  {-1, -1, -1, -1, 0, -1, 0, 0},
    {-1, -1, -1, 0, -1, 1, -1, -1}, {0, 0, -1, 0, -1, -1, -1, -1},  {-1, -1, 1, -1, 0, -1, -1, -1},
    {-1, -1, -1, 1, -1, -1, 0, -1}, {0, 0, -1, 0, -1, -1, -1, -1},  {-1, 0, 0, -1, 0, -1, -1, -1},
    {-1, -1, -1, -1, 0, -1, -1, 1}, {-1, -1, -1, -1, -1, -1, 0, 1}, {-1, -1, -1, 0, -1, 0, 0, -1},
};

bool Holds(int want, bool here) {
  return want < 0 || (want == 1) == here;
}

}  // namespace

void TM3Level::InitFrame() {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (!isTileHere(r, c)) continue;
      const bool tl = isTileHere(r - 1, c - 1), t = isTileHere(r - 1, c),
                 tr = isTileHere(r - 1, c + 1), l = isTileHere(r, c - 1), rr = isTileHere(r, c + 1),
                 bl = isTileHere(r + 1, c - 1), b = isTileHere(r + 1, c),
                 br = isTileHere(r + 1, c + 1);
      std::vector<int> pieces;
      for (int n = 0; n < 24; ++n) {
        const TBorderPiece& p = kPieces[n];
        if (Holds(p.tl, tl) && Holds(p.t, t) && Holds(p.tr, tr) && Holds(p.l, l) &&
            Holds(p.rr, rr) && Holds(p.bl, bl) && Holds(p.b, b) && Holds(p.br, br)) {
          pieces.push_back(n);
        }
      }
      if (!pieces.empty()) At(r, c)->Frame = std::move(pieces);
    }
  }
}
