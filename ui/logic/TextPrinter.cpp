#include "ui/logic/TextPrinter.h"

void TextPrinter::printLine(const std::string& text) {
    std::string line;
    line.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        line += text[i];
    }
    out_ << line << '\n';
}

void TextPrinter::endDoc() {
    out_.flush();
}
