// The two mirror images of the square: each row reversed (ReflectHoriz) and
// each column reversed (ReflectVert).
#include "transforms/TransformPattern.h"
#include "transforms/modMsCalcsTransforms.h"

namespace modMsCalcs {

void ReflectHoriz(Session& s) {
    const std::int32_t n = s.st.intNOrder;
    transforms::permuteSquare(s, [n](std::int32_t r, std::int32_t c) {
        return transforms::Cell{r, n + 1 - c};
    });
}

void ReflectVert(Session& s) {
    const std::int32_t n = s.st.intNOrder;
    transforms::permuteSquare(s, [n](std::int32_t r, std::int32_t c) {
        return transforms::Cell{n + 1 - r, c};
    });
}

}  // namespace modMsCalcs
