#pragma once
// --print: the grid printout, line by line, on standard output instead of paper.
#include <string>

#include "Session.h"

void printGridToStdout(Session& s);

// The one message box that reports success rather than an error or refusal.
bool isSuccessMessage(const std::string& text);
