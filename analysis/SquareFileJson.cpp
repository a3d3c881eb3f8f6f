// A small JSON reader, enough for files of squares: each entry of the
// top-level array is parsed into a tree of its own, turned into a square or
// a refusal, and dropped, so a large file never lives as one tree. A syntax
// error ends the reading there: what follows cannot be told apart reliably.
#include <cstddef>
#include <string_view>
#include <utility>

#include "analysis/SquareFileJson.h"
#include "analysis/SquareFileNumbers.h"

namespace squareFile::detail {
namespace {

struct Value {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    std::int32_t line = 0;
    std::string text;  // a number as written, or a string's characters
    std::vector<Value> items;
    // An object's members: keys[k] names values[k]. (Two vectors: a pair
    // would need Value complete here.)
    std::vector<std::string> keys;
    std::vector<Value> values;
};

struct SyntaxError {
    std::int32_t line;
    std::string what;
};

// Deep enough for any square; a deeper file is refused, not a stack overflow.
constexpr int kMaxDepth = 32;

class Parser {
  public:
    explicit Parser(std::string_view text) : s_(text) {}

    bool atEnd() {
        skipSpace();
        return pos_ >= s_.size();
    }
    char peek() {
        skipSpace();
        return pos_ < s_.size() ? s_[pos_] : '\0';
    }
    std::int32_t line() const { return line_; }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++pos_;
    }
    // ',' then true, or `close` then false.
    bool more(char close) {
        const char c = peek();
        if (c == ',') return ++pos_, true;
        if (c == close) return ++pos_, false;
        fail(std::string("expected ',' or '") + close + "'");
    }

    Value value(int depth) {
        if (depth > kMaxDepth) fail("nested too deeply");
        Value v;
        const char c = peek();
        v.line = line_;
        if (c == '[') {
            v.kind = Value::Array;
            ++pos_;
            if (peek() == ']') return ++pos_, v;
            do v.items.push_back(value(depth + 1));
            while (more(']'));
        } else if (c == '{') {
            v.kind = Value::Object;
            ++pos_;
            if (peek() == '}') return ++pos_, v;
            do {
                if (peek() != '"') fail("expected a key in double quotes");
                std::string key = string();
                expect(':');
                v.keys.push_back(std::move(key));
                v.values.push_back(value(depth + 1));
            } while (more('}'));
        } else if (c == '"') {
            v.kind = Value::String;
            v.text = string();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            v.kind = Value::Number;
            const std::size_t start = pos_;
            while (pos_ < s_.size() &&
                   std::string_view("+-.eE0123456789").find(s_[pos_]) != std::string_view::npos)
                ++pos_;
            v.text = std::string(s_.substr(start, pos_ - start));
        } else if (word("true") || word("false")) {
            v.kind = Value::Bool;
        } else if (word("null")) {
            v.kind = Value::Null;
        } else {
            fail(pos_ < s_.size() ? "unexpected character '" + std::string(1, c) + "'"
                                  : "the file ends too early");
        }
        return v;
    }

  private:
    [[noreturn]] void fail(const std::string& what) { throw SyntaxError{line_, what}; }

    void skipSpace() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n')) {
            if (s_[pos_] == '\n') ++line_;
            ++pos_;
        }
    }

    bool word(std::string_view w) {
        if (s_.compare(pos_, w.size(), w) != 0) return false;
        pos_ += w.size();
        return true;
    }

    // Escapes are kept as written: keys and strings only need comparing.
    std::string string() {
        ++pos_;
        std::string out;
        while (pos_ < s_.size() && s_[pos_] != '"') {
            if (s_[pos_] == '\n') fail("a string runs past the end of its line");
            if (s_[pos_] == '\\' && pos_ + 1 < s_.size()) out += s_[pos_++];
            out += s_[pos_++];
        }
        if (pos_ >= s_.size()) fail("a string is not closed");
        ++pos_;
        return out;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    std::int32_t line_ = 1;
};

// One entry: {"order": n, "square": [[...], ...]} or the rows themselves.
void take(const Value& entry, Contents& out) {
    const std::int32_t line = entry.line;
    auto refuse = [&](const std::string& why) {
        out.refusals.push_back({line, lineText(line) + ": " + why});
    };
    const Value* rows = &entry;
    const Value* order = nullptr;
    if (entry.kind == Value::Object) {
        rows = nullptr;
        for (std::size_t k = 0; k < entry.keys.size(); ++k) {
            if (entry.keys[k] == "square") rows = &entry.values[k];
            if (entry.keys[k] == "order") order = &entry.values[k];
        }
        if (!rows) return refuse("the entry has no \"square\"");
    }
    if (rows->kind != Value::Array || rows->items.empty())
        return refuse("a square is an array of rows, each an array of numbers");
    const auto n = static_cast<std::int32_t>(rows->items.size());
    Square sq{line, n, {}};
    std::string why;
    for (const Value& row : rows->items) {
        if (row.kind != Value::Array)
            return refuse("a square is an array of rows, each an array of numbers");
        if (static_cast<std::int32_t>(row.items.size()) != n)
            return refuse("a square of " + std::to_string(n) + " rows needs " + std::to_string(n) +
                          " numbers in each row, " + lineText(row.line) + " has " +
                          std::to_string(row.items.size()));
        for (const Value& cell : row.items) {
            const auto v = cell.kind == Value::Number ? wholeNumber(cell.text, why) : std::nullopt;
            if (!v) {
                if (cell.kind != Value::Number) why = "a cell holds no number";
                return refuse(why);
            }
            sq.cells.push_back(*v);
        }
    }
    if (order) {
        const auto o = order->kind == Value::Number ? wholeNumber(order->text, why) : std::nullopt;
        if (!o || *o != n)
            return refuse("\"order\" is " +
                          (order->kind == Value::Number ? order->text : "no number") +
                          " but the square has " + std::to_string(n) + " rows");
    }
    out.squares.push_back(std::move(sq));
}

}  // namespace

void readJson(std::string_view content, Contents& out) {
    Parser p(content);
    try {
        if (p.atEnd()) return;
        if (p.peek() == '[') {
            p.expect('[');
            if (p.peek() == ']') {
                p.expect(']');
            } else {
                do take(p.value(1), out);
                while (p.more(']'));
            }
        } else {
            take(p.value(1), out);
        }
        if (!p.atEnd()) throw SyntaxError{p.line(), "more text after the end of the data"};
    } catch (const SyntaxError& e) {
        out.refusals.push_back(
            {e.line, lineText(e.line) + ": not valid JSON (" + e.what + "); the rest is not read"});
    }
}

}  // namespace squareFile::detail
