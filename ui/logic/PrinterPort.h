#pragma once
// The printer as the grid printout uses it: five operations. An operation that
// fails raises a RuntimeError; the caller traps it.
#include <string>

class PrinterPort {
  public:
    virtual ~PrinterPort() = default;

    // Font of the text that follows.
    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool bold) = 0;
    // Writes the text and moves to the start of the next line. A "\r\n" inside
    // the text starts a new line as well; a line past the page's bottom
    // continues on the next page.
    virtual void printLine(const std::string& text) = 0;
    // Finishes the document and hands it to the print queue.
    virtual void endDoc() = 0;
};
