#include "TestStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace {

void execOn(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error(text + " in " + sql.substr(0, 200));
    }
}

std::string cellName(int i, int j) {
    return "\"r" + std::to_string(i) + "c" + std::to_string(j) + "\"";
}

}  // namespace

TestStore::TestStore(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = name + std::string("-") + std::to_string(::getpid());
    if (info) unique += std::string("-") + info->test_suite_name() + "-" + info->name();
    for (char& c : unique)
        if (c == '/') c = '_';
    path_ = (std::filesystem::temp_directory_path() / ("kv-reports-" + unique + ".mdb")).string();
    std::filesystem::remove(path_);
    sqlite3* db = nullptr;
    if (sqlite3_open(path_.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create " + path_);
    sqlite3_close(db);
}

TestStore::~TestStore() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
}

void TestStore::addTable(int order, const std::vector<TestSquare>& squares) {
    addTable(order, order, squares);
}

void TestStore::addTable(int order, int nOrd, const std::vector<TestSquare>& squares) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path_.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path_);
    // Test files need not survive a power cut.
    execOn(db, "PRAGMA synchronous = OFF");
    const std::string table = "\"Ord" + std::to_string(order) + "\"";
    std::string create = "CREATE TABLE " + table + " (\"nOrd\" SMALLINT NOT NULL";
    for (int i = 1; i <= order; ++i)
        for (int j = 1; j <= order; ++j) create += ", " + cellName(i, j) + " INTEGER NOT NULL";
    create += ")";
    execOn(db, create);
    execOn(db,
           "CREATE INDEX \"Ord" + std::to_string(order) + "_nOrd\" ON " + table + " (\"nOrd\")");
    execOn(db, "BEGIN");
    for (const TestSquare& sq : squares) {
        std::string insert = "INSERT INTO " + table + " VALUES (" + std::to_string(nOrd);
        for (const auto& row : sq)
            for (std::int32_t v : row) insert += ", " + std::to_string(v);
        insert += ")";
        execOn(db, insert);
    }
    execOn(db, "COMMIT");
    sqlite3_close(db);
}

void TestStore::exec(const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path_.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path_);
    try {
        execOn(db, sql);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

std::vector<TestSquare> fixtureSquares(int order) {
    std::vector<TestSquare> out;
    auto square = [&](auto cell) {
        TestSquare sq(static_cast<std::size_t>(order),
                      std::vector<std::int32_t>(static_cast<std::size_t>(order)));
        for (int i = 1; i <= order; ++i)
            for (int j = 1; j <= order; ++j)
                sq[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = cell(i, j);
        return sq;
    };
    switch (order) {
        case 3:
            out.push_back({{8, 1, 6}, {3, 5, 7}, {4, 9, 2}});
            break;
        case 4:
            // 1ij, 2ij, -3ij, 4ij: row and column visible in every number.
            for (int s = 1; s <= 4; ++s)
                out.push_back(square(
                    [s](int i, int j) { return (s == 3 ? -1 : 1) * (100 * s + 10 * i + j); }));
            break;
        case 7:
            for (int s = 1; s <= 3; ++s)
                out.push_back(square([s](int i, int j) { return 1000 * s + 10 * i + j; }));
            break;
        case 9: {
            out.push_back(square([](int i, int j) { return 10 * i + j; }));
            TestSquare b = square([](int i, int j) { return -(10 * i + j); });
            b[0][0] = 2147483647;
            b[8][8] = -2147483647 - 1;
            out.push_back(b);
            break;
        }
        default:
            break;
    }
    return out;
}

void addFixture(TestStore& store) {
    for (int order : {3, 4, 7, 9}) store.addTable(order, fixtureSquares(order));
}
