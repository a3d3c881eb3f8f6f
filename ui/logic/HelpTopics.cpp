#include "ui/logic/HelpTopics.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace help {
namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool startsWithAt(const std::string& lowered, std::size_t at, const std::string& what) {
    return lowered.compare(at, what.size(), what) == 0;
}

std::size_t skipSpace(const std::string& s, std::size_t at) {
    while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at]))) ++at;
    return at;
}

std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void replaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (std::size_t at = s.find(what); at != std::string::npos;
         at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

struct Anchor {
    std::size_t begin;  // where "<a" starts
    std::string name;
    std::size_t heading;  // where the heading's "<h" starts
};

// Topic anchors in file order: <a name="..."> ... </a> right before <h1> or <h2>.
std::vector<Anchor> findAnchors(const std::string& html, const std::string& lowered) {
    std::vector<Anchor> out;
    const std::string open = "<a name=\"";
    for (std::size_t at = lowered.find(open); at != std::string::npos;
         at = lowered.find(open, at + 1)) {
        const std::size_t nameBegin = at + open.size();
        const std::size_t nameEnd = html.find('"', nameBegin);
        if (nameEnd == std::string::npos) break;
        const std::size_t close = lowered.find("</a>", nameEnd);
        if (close == std::string::npos) break;
        const std::size_t next = skipSpace(lowered, close + 4);
        if (startsWithAt(lowered, next, "<h1") || startsWithAt(lowered, next, "<h2"))
            out.push_back({at, html.substr(nameBegin, nameEnd - nameBegin), next});
    }
    return out;
}

std::string headingText(const std::string& html, const std::string& lowered, std::size_t at) {
    const std::string closeTag = "</" + lowered.substr(at + 1, 2) + ">";
    const std::size_t end = lowered.find(closeTag, at);
    const std::size_t tagEnd = html.find('>', at);
    if (end == std::string::npos || tagEnd == std::string::npos || tagEnd > end) return {};
    return plainText(html.substr(tagEnd + 1, end - tagEnd - 1));
}

void appendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// "#8250" or "#x203A": the character of that number; false when it is none.
bool appendNumericEntity(std::string& out, const std::string& entity) {
    if (entity.size() < 2 || entity[0] != '#') return false;
    const bool hex = entity[1] == 'x' || entity[1] == 'X';
    const std::string digits = entity.substr(hex ? 2 : 1);
    if (digits.empty()) return false;
    unsigned long cp = 0;
    for (const char c : digits) {
        const int d = std::isdigit(static_cast<unsigned char>(c))
                          ? c - '0'
                          : (hex && std::isxdigit(static_cast<unsigned char>(c))
                                 ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                 : -1);
        if (d < 0) return false;
        cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(d);
        if (cp > 0x10FFFF) return false;
    }
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    appendUtf8(out, cp);
    return true;
}

void appendEntity(std::string& out, const std::string& entity) {
    if (appendNumericEntity(out, entity)) return;
    static const std::pair<const char*, const char*> kEntities[] = {
        {"amp", "&"},
        {"lt", "<"},
        {"gt", ">"},
        {"quot", "\""},
        {"apos", "'"},
        {"nbsp", " "},
        {"mdash", "\xE2\x80\x94"},
        {"ndash", "\xE2\x80\x93"},
        {"times", "\xC3\x97"},
        {"rarr", "\xE2\x86\x92"},
        {"hellip", "\xE2\x80\xA6"},
        {"egrave", "\xC3\xA8"},
        {"eacute", "\xC3\xA9"},
        {"sup2", "\xC2\xB2"},
        {"rsaquo", "\xE2\x80\xBA"},
    };
    for (const auto& [name, text] : kEntities)
        if (entity == name) {
            out += text;
            return;
        }
    out += '&' + entity + ';';
}

}  // namespace

std::string fillFilesInUse(std::string html, const std::string& database,
                           const std::string& helpFile) {
    auto shown = [](const std::string& path) { return path.empty() ? "(none)" : escapeHtml(path); };
    replaceAll(html, "<!--in-use:database-->", shown(database));
    replaceAll(html, "<!--in-use:help-->", shown(helpFile));
    return html;
}

std::string plainText(const std::string& html) {
    std::string raw;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t end = html.find('>', i);
            if (end == std::string::npos) break;
            i = end;
            raw += ' ';
        } else if (c == '&') {
            const std::size_t end = html.find(';', i);
            if (end == std::string::npos || end - i > 8) {
                raw += c;
                continue;
            }
            appendEntity(raw, html.substr(i + 1, end - i - 1));
            i = end;
        } else {
            raw += c;
        }
    }
    std::string out;
    std::istringstream words(raw);
    for (std::string w; words >> w;) out += (out.empty() ? "" : " ") + w;
    return out;
}

HelpDocument parseHelp(const std::string& html) {
    HelpDocument doc;
    const std::string lowered = lower(html);

    const std::size_t style = lowered.find("<style");
    if (style != std::string::npos) {
        const std::size_t begin = html.find('>', style);
        const std::size_t end = lowered.find("</style>", style);
        if (begin != std::string::npos && end != std::string::npos && begin < end)
            doc.styleSheet = html.substr(begin + 1, end - begin - 1);
    }

    const std::size_t bodyEnd = std::min(lowered.find("</body>"), html.size());
    const auto anchors = findAnchors(html, lowered);
    for (std::size_t k = 0; k < anchors.size(); ++k) {
        const std::size_t end = k + 1 < anchors.size() ? anchors[k + 1].begin : bodyEnd;
        if (anchors[k].begin >= end) continue;
        Topic t;
        t.name = anchors[k].name;
        t.title = headingText(html, lowered, anchors[k].heading);
        t.html = html.substr(anchors[k].begin, end - anchors[k].begin);
        t.text = plainText(t.html);
        doc.topics.push_back(std::move(t));
    }
    return doc;
}

const Topic* topicHolding(const std::vector<Topic>& topics, const std::string& anchor) {
    for (const auto& t : topics)
        if (t.name == anchor) return &t;
    const std::string marker = "<a name=\"" + lower(anchor) + "\"";
    for (const auto& t : topics)
        if (lower(t.html).find(marker) != std::string::npos) return &t;
    return nullptr;
}

std::string contextAnchor(std::int32_t contextId) {
    return "ctx" + std::to_string(contextId);
}

namespace {
bool allWordsIn(const std::string& text, const std::string& query) {
    const std::string hay = lower(text);
    std::istringstream words(lower(query));
    for (std::string w; words >> w;)
        if (hay.find(w) == std::string::npos) return false;
    return true;
}
}  // namespace

bool matches(const Topic& t, const std::string& query) {
    return allWordsIn(t.title + " " + t.text, query);
}

bool titleMatches(const Topic& t, const std::string& query) {
    return allWordsIn(t.title, query);
}

}  // namespace help
