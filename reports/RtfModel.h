#pragma once
// A reader of the RTF that the report uses, Qt-free: it turns the text into
// paragraphs of formatted runs and table rows of cells, ready to be shown.
//
// Understood: groups, control words with their parameters, control symbols
// (\\ \{ \} \'hh \~ \* and the rest taken as text or ignored), \uN with its
// \ucN fallback characters skipped, \par, \pard,
// \plain, \b / \b0, \ql \qc \qr \qj, \fsN, \txN, \deftabN, \tab, \line,
// \intbl ... \cell ... \row (with or without \trowd / \cellx, which are read
// and not needed). Destination groups (\fonttbl, \colortbl, \stylesheet,
// \info, \pict, headers and footers, "{\*...}") are skipped; every other
// control word is ignored, as RTF readers do.
#include <cstdint>
#include <string>
#include <vector>

namespace rtf {

struct CharFormat {
    bool bold = false;
    int halfPoints = 24;  // \fs: font size in half points
    bool operator==(const CharFormat& o) const {
        return bold == o.bold && halfPoints == o.halfPoints;
    }
    bool operator!=(const CharFormat& o) const { return !(*this == o); }
};

enum class Align { Left, Center, Right, Justify };

struct Run {
    // UTF-8. \'hh and raw 8-bit bytes are read as Latin-1, \uN as Unicode.
    std::string text;
    CharFormat format;
};

struct Cell {
    std::string text;   // UTF-8, blanks around the text removed
    CharFormat format;  // of the cell's first character
};

struct Paragraph {
    Align align = Align::Left;
    std::vector<int> tabStops;  // twips
    bool isRow = false;
    CharFormat mark;          // at the paragraph's end: what an empty paragraph is sized by
    std::vector<Run> runs;    // an ordinary paragraph
    std::vector<Cell> cells;  // a table row
};

struct Document {
    int defaultTab = 720;  // twips
    std::vector<Paragraph> paragraphs;
    // The longest cell text of any row, in characters: rows are laid out in
    // columns this wide.
    std::size_t longestCell = 0;
};

Document parse(const std::string& text);

// The characters (code points) of a UTF-8 text.
std::size_t characterCount(const std::string& utf8);

}  // namespace rtf
