#pragma once
// The report window's rich-text box: a read-only text view that shows a
// report's RTF through our reader (RtfModel.h, RtfView.h). Read-only because
// "&Save" writes the document as built; edits would be lost without a word.
// Its selection is what "&Print" prints when there is one.
#include <QTextEdit>
#include <string>

class QPrinter;

class ReportBox : public QTextEdit {
    Q_OBJECT

  public:
    explicit ReportBox(QWidget* parent = nullptr);

    // Replaces the whole content by the RTF document.
    void showRtf(const std::string& rtf);
    // Back to empty, as a freshly opened window's box.
    void clearReport();

    // The whole document, or only the selected part.
    void printTo(QPrinter& printer, bool selectionOnly) const;
    void clearSelection();
};
