#pragma once
// --print: the grid printout, line by line, on standard output instead of paper.
#include "engine/Session.h"

void printGridToStdout(Session& s);
