#include "cli/CliPorts.h"

#include "cli/Commands.h"
#include "store/modDbManip.h"

void StderrMessageBox::show(const std::string& text) {
    printMessageBox(text);
    ++shown_;
    if (text != modDbManip::kRegisteredMessage) ++errors_;
}
