#pragma once
// Database files for the report tests, written with SQLite directly in the
// layout the store uses: table "OrdN" with "nOrd" and then "r1c1" ... "rNcN",
// row by row, one record per square, in the order given.
#include <cstdint>
#include <string>
#include <vector>

using TestSquare = std::vector<std::vector<std::int32_t>>;  // rows of cells

class TestStore {
  public:
    // A fresh, empty database file in the test's temporary folder.
    explicit TestStore(const std::string& name);
    ~TestStore();
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    const std::string& path() const { return path_; }

    // Creates the table of `order` (nOrd column value `order`) and adds the squares.
    void addTable(int order, const std::vector<TestSquare>& squares);
    // As addTable, with the value of "nOrd" given apart from the table's order.
    void addTable(int order, int nOrd, const std::vector<TestSquare>& squares);

    // Runs SQL on the file, for tables another program might have written.
    void exec(const std::string& sql);

  private:
    std::string path_;
};

// The fixed store of the golden reports: one square of order 3, four of
// order 4, three of order 7, two of order 9 (see TestStore.cpp for the numbers).
std::vector<TestSquare> fixtureSquares(int order);
void addFixture(TestStore& store);
