// placeholder: being written
#include <cstdio>

#include "Commands.h"

int runReportCommand(int, char**) {
    std::fputs("kolvane-cli: report is not available yet\n", stderr);
    return exitcode::Usage;
}
