#include "PrintAction.h"

// placeholder until the printout lands
void printGridToStdout(Session&) {}

bool isSuccessMessage(const std::string& text) {
    return text == "This magic square was registered successfully!";
}
