// Cyclic shifts of the square: what leaves one edge comes back in at the
// opposite edge. East/west may be limited to the row intRowPos and north/south
// to the column intColPos ("One Line/Column" ticked); diagonals always move
// the whole square.
#include "transforms/TransformPattern.h"
#include "transforms/modMsCalcsTransforms.h"

namespace modMsCalcs {

namespace {

// Where a row or column subscript p goes: p - d for the step -1, p + d for
// any other step, wrapped back into 1..n. The distance is first reduced
// modulo n, so a distance beyond -n..n can never name a subscript outside
// the square; within -n..n this gives exactly the single wrap of the shift.
class Shift {
  public:
    Shift(std::int32_t n, std::int16_t dist, std::int16_t step)
        : n_(n), d_(n < 1 ? 0 : (step == -1 ? -std::int32_t{dist} : std::int32_t{dist}) % n) {}

    std::int32_t operator()(std::int32_t p) const {
        std::int32_t t = p + d_;
        if (t > n_) t -= n_;
        if (t < 1) t += n_;
        return t;
    }

  private:
    std::int32_t n_;
    std::int32_t d_;
};

// The rows (or columns) a straight shift moves: the one picked with the mouse
// when "One Line/Column" is ticked, else all of them.
struct Lines {
    std::int32_t first, last;
};

Lines linesToMove(const Session& s, std::int16_t picked) {
    if (s.win.checkValue(CheckBox::chkOneRowCol) == 1) {
        transforms::requireSubscript(s, picked);
        return {picked, picked};
    }
    return {1, s.st.intNOrder};
}

}  // namespace

void TranslateHoriz(Session& s, std::int16_t& intDist, std::int16_t& /*intRowStep*/,
                    std::int16_t& intColStep) {
    auto& sq = s.st.lngMagicSq;
    auto& tmp = s.st.lngTmpSq;
    const std::int32_t n = s.st.intNOrder;
    Lines rows{1, 0};
    transforms::transformSquare(
        s,
        [&] {
            transforms::requireSquare(s);
            rows = linesToMove(s, s.st.intRowPos);
            const Shift col(n, intDist, intColStep);
            for (std::int32_t r = rows.first; r <= rows.last; ++r) {
                for (std::int32_t c = 1; c <= n; ++c) tmp(r, col(c)) = sq(r, c);
            }
        },
        [&] {
            for (std::int32_t r = rows.first; r <= rows.last; ++r) {
                for (std::int32_t c = 1; c <= n; ++c) sq(r, c) = tmp(r, c);
            }
        });
}

void TranslateVert(Session& s, std::int16_t& intDist, std::int16_t& intRowStep,
                   std::int16_t& /*intColStep*/) {
    auto& sq = s.st.lngMagicSq;
    auto& tmp = s.st.lngTmpSq;
    const std::int32_t n = s.st.intNOrder;
    Lines cols{1, 0};
    transforms::transformSquare(
        s,
        [&] {
            transforms::requireSquare(s);
            cols = linesToMove(s, s.st.intColPos);
            const Shift row(n, intDist, intRowStep);
            for (std::int32_t r = 1; r <= n; ++r) {
                const std::int32_t t = row(r);
                for (std::int32_t c = cols.first; c <= cols.last; ++c) tmp(t, c) = sq(r, c);
            }
        },
        [&] {
            for (std::int32_t r = 1; r <= n; ++r) {
                for (std::int32_t c = cols.first; c <= cols.last; ++c) sq(r, c) = tmp(r, c);
            }
        });
}

void TranslateDiag(Session& s, std::int16_t& intDist, std::int16_t& intRowStep,
                   std::int16_t& intColStep) {
    const std::int32_t n = s.st.intNOrder;
    const Shift row(n, intDist, intRowStep);
    const Shift col(n, intDist, intColStep);
    transforms::permuteSquare(s, [&](std::int32_t r, std::int32_t c) {
        return transforms::Cell{row(r), col(c)};
    });
}

}  // namespace modMsCalcs
