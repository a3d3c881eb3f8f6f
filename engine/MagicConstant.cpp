#include "modMsCalcs.h"
// placeholder: being written
namespace modMsCalcs {
std::int32_t CalcMagicConstant(Session&, std::int16_t, std::int16_t, std::int16_t, bool*) { return 0; }
bool BuildLoubere(Session&, std::int16_t, std::int16_t, std::int16_t) { return true; }
bool BuildLoubereBlock(Session&, std::int16_t, std::int32_t) { return true; }
bool BuildDeLaHire(Session&, std::int16_t) { return true; }
bool BuildStrachey(Session&, std::int16_t, std::int16_t) { return true; }
void RotateSquare(Session&) {}
bool ShowSquare(Session&) { return true; }
void TestSquare(Session&) {}
}  // namespace modMsCalcs
