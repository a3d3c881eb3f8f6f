#include "testsupport/TempStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

TempStore::TempStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kv-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    // Others may pass through and read it: some tests run a program as another user.
    std::filesystem::permissions(
        folder_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                     std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                     std::filesystem::perms::others_exec);
    db_ = folder_ + "/kx.mdb";
    std::ofstream(db_, std::ios::binary).flush();
}

TempStore::~TempStore() {
    std::error_code ec;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(folder_, ec);
}

namespace {

std::string quotedCell(int i, int j) {
    return "\"r" + std::to_string(i) + "c" + std::to_string(j) + "\"";
}

}  // namespace

void TempStore::addTable(int order, const std::vector<SquareRows>& squares) {
    addTable(order, order, squares);
}

void TempStore::addTable(int order, int nOrd, const std::vector<SquareRows>& squares) {
    addTable(order, nOrd, static_cast<int>(squares.size()), [&](int r, int i, int j) {
        return squares[static_cast<std::size_t>(r)][static_cast<std::size_t>(i - 1)]
                      [static_cast<std::size_t>(j - 1)];
    });
}

void TempStore::addTable(int order, int nOrd, int count,
                         const std::function<std::int32_t(int r, int i, int j)>& cell) {
    RawDb raw(db_);
    // Test files need not survive a power cut.
    raw.exec("PRAGMA synchronous = OFF");
    const std::string table = "\"Ord" + std::to_string(order) + "\"";
    std::string create = "CREATE TABLE " + table + " (\"nOrd\" SMALLINT NOT NULL";
    std::string insert = "INSERT INTO " + table + " VALUES (?";
    for (int i = 1; i <= order; ++i) {
        for (int j = 1; j <= order; ++j) {
            create += ", " + quotedCell(i, j) + " INTEGER NOT NULL";
            insert += ", ?";
        }
    }
    raw.exec(create + ")");
    raw.exec("CREATE INDEX \"Ord" + std::to_string(order) + "_nOrd\" ON " + table + " (\"nOrd\")");
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw.handle(), (insert + ")").c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(raw.handle()));
    raw.exec("BEGIN");
    for (int r = 0; r < count; ++r) {
        sqlite3_bind_int(st, 1, nOrd);
        int pos = 2;
        for (int i = 1; i <= order; ++i)
            for (int j = 1; j <= order; ++j) sqlite3_bind_int(st, pos++, cell(r, i, j));
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(raw.handle()));
    }
    sqlite3_finalize(st);
    raw.exec("COMMIT");
}

void TempStore::exec(const std::string& sql) {
    RawDb(db_).exec(sql);
}

RawDb::RawDb(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
}

RawDb::~RawDb() {
    sqlite3_close(db_);
}

void RawDb::exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error(text + " in " + sql);
    }
}

std::vector<std::vector<std::string>> RawDb::rows(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in " + sql);
    std::vector<std::vector<std::string>> out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int k = 0; k < sqlite3_column_count(st); ++k) {
            const unsigned char* t = sqlite3_column_text(st, k);
            row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
        out.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return out;
}

std::string RawDb::one(const std::string& sql) {
    const auto r = rows(sql);
    return r.empty() || r[0].empty() ? std::string() : r[0][0];
}

void setCounting(modMsCalcs::State& st, std::int16_t n, std::int32_t offset) {
    setSquare(st, n, [&](std::int32_t i, std::int32_t j) { return offset + (i - 1) * n + j; });
}

std::vector<std::vector<std::int32_t>> storedSquares(RawDb& raw, std::int16_t n) {
    std::vector<std::vector<std::int32_t>> out;
    for (const auto& row : raw.rows("SELECT * FROM Ord" + std::to_string(n) + " ORDER BY rowid")) {
        EXPECT_EQ(row.at(0), std::to_string(n)) << "nOrd";
        std::vector<std::int32_t> cells;
        for (std::size_t k = 1; k < row.size(); ++k) cells.push_back(std::stoi(row[k]));
        out.push_back(std::move(cells));
    }
    return out;
}

std::vector<std::int32_t> cellsOf(const modMsCalcs::State& st) {
    const std::int32_t n = st.lngMagicSq.order();
    return std::vector<std::int32_t>(st.lngMagicSq.data(), st.lngMagicSq.data() + n * n);
}
