#include "reports/SavedForm.h"

#include <cstddef>
#include <vector>

namespace savedForm {

namespace {

// Twips per character of a 10-point fixed-pitch font (0.6 em).
constexpr std::size_t kTwipsPerChar = 120;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The table rows of a document: where each starts (its first "\intbl"), how
// many cells it has, and the longest cell text, blanks not counted.
struct Rows {
    std::vector<std::size_t> starts;
    std::vector<std::size_t> cells;
    std::size_t longest = 0;
};

Rows findRows(const std::string& doc) {
    Rows rows;
    bool inRow = false;
    std::size_t cellCount = 0;
    std::size_t textLength = 0;  // of the cell being read
    for (std::size_t i = 0; i < doc.size();) {
        const char c = doc[i];
        if (c != '\\') {
            if (inRow && c != ' ' && c != '{' && c != '}' && c != '\r' && c != '\n') ++textLength;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < doc.size() && isLetter(doc[end])) ++end;
        if (end == i + 1) {  // a control symbol such as "\\" or "\{": one character of text
            if (inRow) ++textLength;
            i = end + 1;
            continue;
        }
        const std::string word = doc.substr(i + 1, end - i - 1);
        if (word == "intbl" && !inRow) {
            inRow = true;
            rows.starts.push_back(i);
            cellCount = 0;
            textLength = 0;
        } else if (word == "cell" && inRow) {
            ++cellCount;
            if (textLength > rows.longest) rows.longest = textLength;
            textLength = 0;
        } else if (word == "row" && inRow) {
            rows.cells.push_back(cellCount);
            inRow = false;
        }
        // Skip the parameter and the space that ends the control word; the
        // space belongs to the word, not to the cell's text.
        if (end < doc.size() && doc[end] == '-') ++end;
        while (end < doc.size() && doc[end] >= '0' && doc[end] <= '9') ++end;
        if (end < doc.size() && doc[end] == ' ') ++end;
        i = end;
    }
    // A row left open at the end gets no definition.
    if (rows.cells.size() < rows.starts.size()) rows.starts.pop_back();
    return rows;
}

}  // namespace

std::string withRowDefinitions(const std::string& doc) {
    const Rows rows = findRows(doc);
    const std::size_t width = (rows.longest + 2) * kTwipsPerChar;

    std::string out;
    out.reserve(doc.size() + doc.size() / 2);
    std::size_t copied = 0;
    std::string definition;
    std::size_t definitionCells = static_cast<std::size_t>(-1);
    for (std::size_t r = 0; r < rows.starts.size(); ++r) {
        if (definitionCells != rows.cells[r]) {
            definitionCells = rows.cells[r];
            definition = "\\trowd";
            for (std::size_t c = 1; c <= definitionCells; ++c)
                definition += "\\cellx" + std::to_string(c * width);
            definition += ' ';
        }
        out.append(doc, copied, rows.starts[r] - copied);
        out += definition;
        copied = rows.starts[r];
    }
    out.append(doc, copied, std::string::npos);
    return out;
}

}  // namespace savedForm
