#include "RtfModel.h"

#include <cstdlib>
#include <cstring>

namespace rtf {

namespace {

struct ParaFormat {
    Align align = Align::Left;
    std::vector<int> tabStops;
    bool inTable = false;
};

struct GroupState {
    CharFormat chars;
    ParaFormat para;
    bool skip = false;  // inside a destination whose text is not shown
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
                stack_.push_back(state_);
                groupStart_ = true;
                ++i;
                continue;
            }
            if (c == '}') {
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
                i = controlAt(i);
                groupStart_ = false;
                continue;
            }
            groupStart_ = false;
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            text(c);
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

    std::size_t symbol(std::size_t p) {
        const char s = in_[p];
        switch (s) {
            case '\\':
            case '{':
            case '}':
                text(s);
                return p + 1;
            case '~':
                text('\xA0');
                return p + 1;
            case '*':
                if (groupStart_) state_.skip = true;
                return p + 1;
            case '\'': {
                const int hi = p + 1 < in_.size() ? hexValue(in_[p + 1]) : -1;
                const int lo = p + 2 < in_.size() ? hexValue(in_[p + 2]) : -1;
                if (hi < 0 || lo < 0) return p + 1;
                text(static_cast<char>(hi * 16 + lo));
                return p + 3;
            }
            case '\r':
            case '\n':
                word_ = "par";
                word(false, 0);
                return p + 1;
            case '\t':
                text('\t');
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
            text('\t');
        } else if (w == "line") {
            text('\n');
        }
    }

    void text(char c) {
        if (state_.skip) return;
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
        while (!cellText_.empty() && isBlank(cellText_.back())) cellText_.pop_back();
        if (cellText_.size() > doc_.longestCell) doc_.longestCell = cellText_.size();
        if (cellText_.empty()) cellFormat_ = state_.chars;
        cells_.push_back(Cell{std::move(cellText_), cellFormat_});
        cellText_.clear();
    }

    void endRow() {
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
    std::vector<Run> runs_;
    std::vector<Cell> cells_;
    std::string cellText_;
    CharFormat cellFormat_;
};

}  // namespace

Document parse(const std::string& text) {
    return Reader(text).read();
}

}  // namespace rtf
