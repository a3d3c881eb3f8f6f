#include "store/SqlSource.h"

#include <sqlite3.h>

#include <cctype>

namespace dao {
namespace {

struct Token {
    enum Kind { Name, Quoted, Other } kind;
    std::string text;  // a name without its quotes; the character otherwise
};

bool nameChar(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    return std::isalnum(u) || ch == '_' || ch == '$' || u >= 0x80;
}

std::vector<Token> tokens(const std::string& sql) {
    std::vector<Token> out;
    std::size_t k = 0;
    const std::size_t n = sql.size();
    auto quotedUntil = [&](char close) {
        std::string text;
        ++k;
        while (k < n) {
            if (sql[k] == close) {
                if (k + 1 < n && sql[k + 1] == close && close != ']') {
                    text += close;
                    k += 2;
                    continue;
                }
                ++k;
                break;
            }
            text += sql[k++];
        }
        return text;
    };
    while (k < n) {
        const char ch = sql[k];
        if (std::isspace(static_cast<unsigned char>(ch))) {
            ++k;
        } else if (ch == '-' && k + 1 < n && sql[k + 1] == '-') {
            while (k < n && sql[k] != '\n') ++k;
        } else if (ch == '/' && k + 1 < n && sql[k + 1] == '*') {
            const std::size_t end = sql.find("*/", k + 2);
            k = end == std::string::npos ? n : end + 2;
        } else if (ch == '\'') {
            quotedUntil('\'');
            out.push_back({Token::Other, "'"});
        } else if (ch == '"' || ch == '`') {
            out.push_back({Token::Quoted, quotedUntil(ch)});
        } else if (ch == '[') {
            out.push_back({Token::Quoted, quotedUntil(']')});
        } else if (nameChar(ch)) {
            const std::size_t start = k;
            while (k < n && nameChar(sql[k])) ++k;
            out.push_back({Token::Name, sql.substr(start, k - start)});
        } else {
            out.push_back({Token::Other, std::string(1, ch)});
            ++k;
        }
    }
    return out;
}

bool is(const Token& t, const char* word) {
    return t.kind == Token::Name && sqlite3_stricmp(t.text.c_str(), word) == 0;
}

bool isName(const Token& t) {
    return t.kind == Token::Quoted ||
           (t.kind == Token::Name &&
            !sqlite3_keyword_check(t.text.data(), static_cast<int>(t.text.size())));
}

}  // namespace

std::vector<std::string> tablesNamedIn(const std::string& sql) {
    const std::vector<Token> t = tokens(sql);
    std::vector<std::string> names;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (!is(t[k], "FROM") && !is(t[k], "JOIN")) continue;
        std::size_t p = k + 1;
        while (p < t.size() && isName(t[p])) {
            // schema.table: the table is the last part.
            std::size_t last = p;
            while (last + 2 < t.size() && t[last + 1].text == "." &&
                   t[last + 1].kind == Token::Other && isName(t[last + 2]))
                last += 2;
            const bool function =
                last + 1 < t.size() && t[last + 1].text == "(" && t[last + 1].kind == Token::Other;
            if (!function) names.push_back(t[last].text);
            p = last + 1;
            if (function) break;
            // An alias, with or without AS.
            if (p < t.size() && is(t[p], "AS")) ++p;
            if (p < t.size() && isName(t[p])) ++p;
            if (p < t.size() && t[p].kind == Token::Other && t[p].text == "," && is(t[k], "FROM"))
                ++p;
            else
                break;
        }
    }
    return names;
}

}  // namespace dao
