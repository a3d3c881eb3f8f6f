#pragma once
// The fixed store of the golden reports: one square of order 3, four of
// order 4, three of order 7, two of order 9 (see GoldenStore.cpp for the
// numbers), written into a TempStore.
#include <vector>

#include "testsupport/TempStore.h"

std::vector<SquareRows> fixtureSquares(int order);
void addFixture(TempStore& store);
