#pragma once
// A printer that remembers every operation, for tests: each printed line with
// the font it was printed in, and how often the document was ended.
#include <string>
#include <vector>

#include "ui/logic/PrinterPort.h"

class RecordingPrinter : public PrinterPort {
  public:
    struct Line {
        std::string text;
        std::string font;
        double size;
        bool bold;
    };

    std::string font;
    double size = 0;
    bool bold = false;
    std::vector<Line> lines;
    int ended = 0;

    void setFontName(const std::string& name) override { font = name; }
    void setFontSize(double points) override { size = points; }
    void setBold(bool b) override { bold = b; }
    void printLine(const std::string& text) override { lines.push_back({text, font, size, bold}); }
    void endDoc() override { ++ended; }
};
