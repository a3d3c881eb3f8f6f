#pragma once
// The transformations of modMsCalcs: rotation (engine), reflections,
// translations and the exchange, each on lngMagicSq through the scratch square
// lngTmpSq, with the busy pointer and the common error trap.
#include <cstdint>

#include "engine/Session.h"

namespace modMsCalcs {

void ReflectHoriz(Session& s);
void ReflectVert(Session& s);
// Arguments are left unchanged; a distance outside -n..n wraps modulo n.
void TranslateHoriz(Session& s, std::int16_t& intDist, std::int16_t& intRowStep,
                    std::int16_t& intColStep);
void TranslateVert(Session& s, std::int16_t& intDist, std::int16_t& intRowStep,
                   std::int16_t& intColStep);
void TranslateDiag(Session& s, std::int16_t& intDist, std::int16_t& intRowStep,
                   std::int16_t& intColStep);
void InterchangeCells(Session& s);

}  // namespace modMsCalcs
