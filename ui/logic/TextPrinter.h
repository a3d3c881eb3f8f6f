#pragma once
// A printer that writes the printout's lines to a stream (kolvane-cli --print).
// Fonts are ignored; a "\r\n" inside a line becomes a line break of its own.
#include <ostream>

#include "ui/logic/PrinterPort.h"

class TextPrinter : public PrinterPort {
  public:
    explicit TextPrinter(std::ostream& out) : out_(out) {}

    void setFontName(const std::string&) override {}
    void setFontSize(double) override {}
    void setBold(bool) override {}
    void printLine(const std::string& text) override;
    void endDoc() override;

  private:
    std::ostream& out_;
};
