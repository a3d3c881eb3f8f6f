#pragma once
// frmMain's PrintGrid: the square shown in the grid as plain text on a printer.
// A bold Arial title over 28 "=" signs, then one line per row (more for rows of
// over 11 cells) of 7-character right-aligned Courier fields, each followed by
// a space, after a three-space indent.
//
// Every step is trapped. The first failure is shown as the common error report
// (composed in s.strFormMsg) and printing goes on; later failures of the same
// printout are not shown again, since they would only repeat the first, and a
// failure inside the rows ends the rows (the document is still ended). A
// failure's text never enters the printout.
#include <cstdint>
#include <string>

#include "engine/Session.h"
#include "ui/logic/PrinterPort.h"

void PrintGrid(Session& s, PrinterPort& printer);

namespace printout {
// Title font size by order: 14 below 6, 12 up to 9, 10 from 10 on.
double fontSizeFor(std::int16_t n);
// A cell text in its 7-character field: right-aligned, or its first 7 characters.
std::string cellField(const std::string& text);
}  // namespace printout
