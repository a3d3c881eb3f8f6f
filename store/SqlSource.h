#pragma once
// The tables an SQL SELECT reads from, as far as the names after FROM and
// JOIN (and after commas in a FROM list) tell: enough to say "no such table"
// (3011) when SQLite refused the statement, without reading its message.
// Subqueries and table functions are skipped.
#include <string>
#include <vector>

namespace dao {

std::vector<std::string> tablesNamedIn(const std::string& sql);

}  // namespace dao
