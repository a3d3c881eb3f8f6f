#include "PrintAction.h"

#include <iostream>

#include "PrintGrid.h"
#include "TextPrinter.h"
#include "modDbManip.h"

void printGridToStdout(Session& s) {
    TextPrinter printer(std::cout);
    PrintGrid(s, printer);
    std::cout.flush();
}

bool isSuccessMessage(const std::string& text) {
    return text == modDbManip::kRegisteredMessage;
}
