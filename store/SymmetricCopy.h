#pragma once
// Copies up to symmetry: a square that equals one of the eight rotations and
// reflections of a stored square. With the setting on, the save refuses such
// a square with its own message; an exact copy keeps the already-registered
// message.
#include <cstdint>
#include <string>

#include "engine/Session.h"

namespace collection {

enum class CopyKind { None, Exact, Rotation, Reflection };

// How `square` is had from `stored` (both n x n, row by row): the same
// numbers in the same cells, a quarter, half or three-quarter turn, or a
// mirror image (turned or not); None when it is none of the eight forms.
// A square with symmetries of its own may be both: Exact, then Rotation wins.
CopyKind copyKind(const std::int32_t* stored, const std::int32_t* square, std::int32_t n);

struct StoredCopy {
    CopyKind kind = CopyKind::None;
    std::int32_t position = 0;  // of the stored square, 1-based
};

// The save's refusal of a copy: names the stored square's position and says
// "rotation" or "reflection".
std::string copyMessage(std::int16_t n, const StoredCopy& copy);

}  // namespace collection

namespace modDbManip {

// The copies rule's look through the table of the current order, reading
// each stored square once and comparing through the Frenicle standard form:
// an exact copy anywhere wins over a rotated or reflected one, else the first
// of those. A missing table holds nothing. On a failure (reported, with the
// pointer back to the default) *failed is set and the result is None.
collection::StoredCopy FindRegisteredCopy(Session& s, bool* failed);

}  // namespace modDbManip
