#include "PrintAction.h"

#include <iostream>

#include "PrintGrid.h"
#include "TextPrinter.h"

void printGridToStdout(Session& s) {
    TextPrinter printer(std::cout);
    PrintGrid(s, printer);
    std::cout.flush();
}
