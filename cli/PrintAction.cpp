#include "cli/PrintAction.h"

#include <iostream>

#include "ui/logic/PrintGrid.h"
#include "ui/logic/TextPrinter.h"

void printGridToStdout(Session& s) {
    TextPrinter printer(std::cout);
    PrintGrid(s, printer);
    std::cout.flush();
}
