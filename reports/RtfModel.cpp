#include "reports/RtfModel.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace rtf {

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

struct ParaFormat {
    Align align = Align::Left;
    std::vector<int> tabStops;
    bool inTable = false;
};

struct GroupState {
    CharFormat chars;
    ParaFormat para;
    bool skip = false;  // inside a destination whose text is not shown
    int uc = 1;         // \ucN: fallback characters after each \uN
};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isDestination(const std::string& word) {
    static const char* const kSkipped[] = {"fonttbl",
                                           "colortbl",
                                           "stylesheet",
                                           "info",
                                           "pict",
                                           "header",
                                           "headerl",
                                           "headerr",
                                           "headerf",
                                           "footer",
                                           "footerl",
                                           "footerr",
                                           "footerf",
                                           "footnote",
                                           "object",
                                           "listtable",
                                           "listoverridetable",
                                           "filetbl",
                                           "revtbl",
                                           "rsidtbl",
                                           "generator",
                                           "xmlnstbl",
                                           "themedata",
                                           "colorschememapping",
                                           "datastore",
                                           "latentstyles"};
    for (const char* d : kSkipped)
        if (word == d) return true;
    return false;
}

class Reader {
  public:
    explicit Reader(const std::string& text) : in_(text) {}

    Document read() {
        std::size_t i = 0;
        while (i < in_.size()) {
            const char c = in_[i];
            if (c == '{') {
                fallback_ = 0;  // a group ends the fallback text
                stack_.push_back(state_);
                groupStart_ = true;
                ++i;
                continue;
            }
            if (c == '}') {
                fallback_ = 0;
                // The document's last paragraph may lack its \par: it keeps
                // the properties it had before the outermost group closes.
                if (stack_.size() == 1 && !pendingEmpty()) endParagraph();
                if (!stack_.empty()) {
                    state_ = stack_.back();
                    stack_.pop_back();
                }
                groupStart_ = false;
                ++i;
                continue;
            }
            if (c == '\\') {
                if (fallback_ > 0) {
                    --fallback_;
                    i = pastControl(i);
                    continue;
                }
                i = controlAt(i);
                groupStart_ = false;
                continue;
            }
            groupStart_ = false;
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            if (fallback_ > 0) {
                --fallback_;
            } else {
                character(static_cast<unsigned char>(c));
            }
            ++i;
        }
        if (!pendingEmpty()) endParagraph();
        return std::move(doc_);
    }

  private:
    // Reads the control word or symbol at i and returns the index after it.
    std::size_t controlAt(std::size_t i) {
        std::size_t p = i + 1;
        if (p >= in_.size()) return p;
        const char first = in_[p];
        if (!isLetter(first)) return symbol(p);

        const std::size_t nameStart = p;
        while (p < in_.size() && isLetter(in_[p])) ++p;
        word_.assign(in_, nameStart, p - nameStart);
        bool hasParam = false;
        long param = 0;
        std::size_t digits = p;
        if (digits < in_.size() && in_[digits] == '-') ++digits;
        if (digits < in_.size() && isDigit(in_[digits])) {
            std::size_t end = digits;
            while (end < in_.size() && isDigit(in_[end]) && end - digits < 10) ++end;
            param = std::strtol(in_.substr(p, end - p).c_str(), nullptr, 10);
            while (end < in_.size() && isDigit(in_[end])) ++end;  // absurdly long: ignored
            hasParam = true;
            p = end;
        }
        if (p < in_.size() && in_[p] == ' ') ++p;  // the delimiter belongs to the word
        word(hasParam, param);
        return p;
    }

    // The index after the control word or symbol at i, which is not acted on:
    // it stands for a character the reader already has from \uN.
    std::size_t pastControl(std::size_t i) const {
        std::size_t p = i + 1;
        if (p >= in_.size()) return p;
        if (in_[p] == '\'') {
            const bool hex =
                p + 2 < in_.size() && hexValue(in_[p + 1]) >= 0 && hexValue(in_[p + 2]) >= 0;
            return hex ? p + 3 : p + 1;
        }
        if (!isLetter(in_[p])) return p + 1;
        while (p < in_.size() && isLetter(in_[p])) ++p;
        if (p < in_.size() && in_[p] == '-') ++p;
        while (p < in_.size() && isDigit(in_[p])) ++p;
        if (p < in_.size() && in_[p] == ' ') ++p;
        return p;
    }

    std::size_t symbol(std::size_t p) {
        const char s = in_[p];
        switch (s) {
            case '\\':
            case '{':
            case '}':
                character(static_cast<unsigned char>(s));
                return p + 1;
            case '~':
                character(0xA0);
                return p + 1;
            case '*':
                if (groupStart_) state_.skip = true;
                return p + 1;
            case '\'': {
                const int hi = p + 1 < in_.size() ? hexValue(in_[p + 1]) : -1;
                const int lo = p + 2 < in_.size() ? hexValue(in_[p + 2]) : -1;
                if (hi < 0 || lo < 0) return p + 1;
                character(static_cast<std::uint32_t>(hi * 16 + lo));
                return p + 3;
            }
            case '\r':
            case '\n':
                word_ = "par";
                word(false, 0);
                return p + 1;
            case '\t':
                character('\t');
                return p + 1;
            default:
                return p + 1;  // \- \_ \| \: and the like: nothing to show
        }
    }

    void word(bool hasParam, long param) {
        const std::string& w = word_;
        if (groupStart_ && isDestination(w)) state_.skip = true;
        if (state_.skip) return;
        CharFormat& cf = state_.chars;
        ParaFormat& pf = state_.para;
        // The words of table cells first: a report is mostly cells.
        if (w == "intbl") {
            pf.inTable = true;
        } else if (w == "cell") {
            endCell();
        } else if (w == "row") {
            endRow();
        } else if (w == "par") {
            endParagraph();
        } else if (w == "pard") {
            pf = ParaFormat{};
        } else if (w == "plain") {
            cf = CharFormat{};
        } else if (w == "b") {
            cf.bold = !hasParam || param != 0;
        } else if (w == "ql") {
            pf.align = Align::Left;
        } else if (w == "qc") {
            pf.align = hasParam && param == 0 ? Align::Left : Align::Center;
        } else if (w == "qr") {
            pf.align = Align::Right;
        } else if (w == "qj") {
            pf.align = Align::Justify;
        } else if (w == "fs") {
            if (hasParam && param > 0 && param <= 3276) cf.halfPoints = static_cast<int>(param);
        } else if (w == "tx") {
            if (hasParam && param >= 0 && param <= 31680)
                pf.tabStops.push_back(static_cast<int>(param));
        } else if (w == "deftab") {
            if (hasParam && param > 0 && param <= 31680) doc_.defaultTab = static_cast<int>(param);
        } else if (w == "tab") {
            character('\t');
        } else if (w == "line") {
            character('\n');
        } else if (w == "u") {
            // A signed 16-bit UTF-16 unit; some writers give it unsigned.
            if (hasParam && param >= -32768 && param <= 65535)
                unit(static_cast<std::uint32_t>(param < 0 ? param + 65536 : param));
            fallback_ = state_.uc;
        } else if (w == "uc") {
            if (hasParam && param >= 0 && param <= 16) state_.uc = static_cast<int>(param);
        }
    }

    // A UTF-16 unit of \uN: surrogate pairs joined, a lone half shown as U+FFFD.
    void unit(std::uint32_t u) {
        if (u >= 0xD800 && u <= 0xDBFF) {
            flushSurrogate();
            highSurrogate_ = u;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            if (highSurrogate_ == 0) {
                character(kReplacement);
                return;
            }
            const std::uint32_t cp = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (u - 0xDC00);
            highSurrogate_ = 0;
            character(cp);
        } else {
            character(u);
        }
    }

    void flushSurrogate() {
        if (highSurrogate_ == 0) return;
        highSurrogate_ = 0;
        character(kReplacement);
    }

    // A character of the text, kept as UTF-8.
    void character(std::uint32_t cp) {
        if (state_.skip) return;
        flushSurrogate();
        if (cp < 0x80) {
            text(static_cast<char>(cp));
        } else if (cp < 0x800) {
            text(static_cast<char>(0xC0 | (cp >> 6)));
            text(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            text(static_cast<char>(0xE0 | (cp >> 12)));
            text(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            text(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            text(static_cast<char>(0xF0 | (cp >> 18)));
            text(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            text(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            text(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // One byte of UTF-8 text into the cell or run being read.
    void text(char c) {
        if (state_.para.inTable) {
            if (cellText_.empty() && isBlank(c)) return;
            if (cellText_.empty()) cellFormat_ = state_.chars;
            cellText_ += c;
            return;
        }
        if (runs_.empty() || runs_.back().format != state_.chars)
            runs_.push_back(Run{std::string(), state_.chars});
        runs_.back().text += c;
    }

    void endCell() {
        flushSurrogate();
        while (!cellText_.empty() && isBlank(cellText_.back())) cellText_.pop_back();
        const std::size_t length = characterCount(cellText_);
        if (length > doc_.longestCell) doc_.longestCell = length;
        if (cellText_.empty()) cellFormat_ = state_.chars;
        cells_.push_back(Cell{std::move(cellText_), cellFormat_});
        cellText_.clear();
    }

    void endRow() {
        flushSurrogate();
        if (!cellText_.empty()) endCell();
        Paragraph p;
        p.isRow = true;
        p.align = state_.para.align;
        p.mark = state_.chars;
        p.cells = std::move(cells_);
        cells_.clear();
        doc_.paragraphs.push_back(std::move(p));
    }

    bool pendingEmpty() const { return runs_.empty() && cells_.empty() && cellText_.empty(); }

    // \par: a row left open (cells without \row) is shown as a row first.
    void endParagraph() {
        flushSurrogate();
        if (!cells_.empty() || !cellText_.empty()) {
            endRow();
            if (runs_.empty()) return;
        }
        Paragraph p;
        p.align = state_.para.align;
        p.mark = state_.chars;
        p.tabStops = state_.para.tabStops;
        p.runs = std::move(runs_);
        runs_.clear();
        doc_.paragraphs.push_back(std::move(p));
    }

    const std::string& in_;
    Document doc_;
    GroupState state_;
    std::vector<GroupState> stack_;
    bool groupStart_ = false;
    std::string word_;
    int fallback_ = 0;                 // characters still to skip after \uN
    std::uint32_t highSurrogate_ = 0;  // the first half of a pair, waiting
    std::vector<Run> runs_;
    std::vector<Cell> cells_;
    std::string cellText_;
    CharFormat cellFormat_;
};

}  // namespace

Document parse(const std::string& text) {
    return Reader(text).read();
}

std::size_t characterCount(const std::string& utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace rtf
