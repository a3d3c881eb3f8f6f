#pragma once
// The help file's format: an HTML document whose topics each begin with an
// anchor, <a name="contents"> for the contents topic and <a name="ctxN"> for
// the topic of context number N, followed by the topic's heading (<h1> or <h2>).
// A topic runs to the next anchor of that kind. The style sheet in <head>
// applies to every topic.
#include <cstdint>
#include <string>
#include <vector>

namespace help {

struct Topic {
    std::string name;   // the anchor's name: "contents", "ctx220", "cli"
    std::string title;  // the heading's text, tags removed, entities decoded
    std::string html;   // the topic's HTML, from the anchor to the next one
    std::string text;   // its plain text, for searching
};

struct HelpDocument {
    std::string styleSheet;
    std::vector<Topic> topics;
};

// The help file marks where it names the files in use: <!--in-use:database-->
// and <!--in-use:help--> become those paths, HTML-escaped (an empty path as
// "(none)"). The markers are comments, so a plain browser shows nothing there.
std::string fillFilesInUse(std::string html, const std::string& database,
                           const std::string& helpFile);

// Topics in file order. Text before the first anchor is dropped.
HelpDocument parseHelp(const std::string& html);

// The anchor name of a context number: "ctx" followed by the number.
std::string contextAnchor(std::int32_t contextId);

// The topic an anchor leads to: the topic of that name, else the topic that
// holds an <a name="..."> of it further down; nullptr when there is none.
const Topic* topicHolding(const std::vector<Topic>& topics, const std::string& anchor);

// Plain text of an HTML piece: tags dropped, the common entities decoded,
// runs of white space made one space.
std::string plainText(const std::string& html);

// Whether a topic matches a search: every word of the query found in its title
// or text, ignoring case. An empty query matches all.
bool matches(const Topic& t, const std::string& query);
// The same test on the title alone: such topics are the likelier choice.
bool titleMatches(const Topic& t, const std::string& query);

}  // namespace help
