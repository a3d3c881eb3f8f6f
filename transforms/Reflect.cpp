// The two mirror images of the square: each row reversed (ReflectHoriz) and
// each column reversed (ReflectVert).
#include "TransformPattern.h"
#include "modMsCalcsTransforms.h"

namespace modMsCalcs {

namespace {

// Moves (r, c) to target(r, c) through lngTmpSq; target is a permutation.
template <class Target>
void permuteSquare(Session& s, Target target) {
    auto& sq = s.st.lngMagicSq;
    auto& tmp = s.st.lngTmpSq;
    const std::int32_t n = s.st.intNOrder;
    transforms::transformSquare(
        s,
        [&] {
            transforms::requireSquare(s);
            for (std::int32_t r = 1; r <= n; ++r) {
                for (std::int32_t c = 1; c <= n; ++c) {
                    const auto [tr, tc] = target(r, c);
                    tmp(tr, tc) = sq(r, c);
                }
            }
        },
        [&] {
            for (std::int32_t r = 1; r <= n; ++r) {
                for (std::int32_t c = 1; c <= n; ++c) sq(r, c) = tmp(r, c);
            }
        });
}

struct Cell {
    std::int32_t r, c;
};

}  // namespace

void ReflectHoriz(Session& s) {
    const std::int32_t n = s.st.intNOrder;
    permuteSquare(s, [n](std::int32_t r, std::int32_t c) { return Cell{r, n + 1 - c}; });
}

void ReflectVert(Session& s) {
    const std::int32_t n = s.st.intNOrder;
    permuteSquare(s, [n](std::int32_t r, std::int32_t c) { return Cell{n + 1 - r, c}; });
}

}  // namespace modMsCalcs
