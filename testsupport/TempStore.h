#pragma once
// Real database files for the tests and benchmarks: a fresh folder holding an
// empty kx.mdb (zero bytes, as the build puts beside the programs), tables
// written with SQL of its own in the layout the store uses (table "OrdN" with
// "nOrd" and then "r1c1" ... "rNcN", row by row, one record per square), a raw
// SQLite connection to look at what the store wrote, and squares put into the
// module state directly.
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/headless/HeadlessWindow.h"
#include "engine/headless/MemoryGrid.h"
#include "testsupport/RecordingPorts.h"

using SquareRows = std::vector<std::vector<std::int32_t>>;  // rows of cells

class TempStore {
  public:
    TempStore();
    ~TempStore();
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    const std::string& folder() const { return folder_; }
    const std::string& db() const { return db_; }  // folder/kx.mdb

    // Creates the table of `order` (with its "nOrd" index) and adds the
    // squares, "nOrd" holding `order`.
    void addTable(int order, const std::vector<SquareRows>& squares);
    // As addTable, with the value of "nOrd" given apart from the table's order.
    void addTable(int order, int nOrd, const std::vector<SquareRows>& squares);
    // Runs SQL on the file, for tables another program might have written.
    void exec(const std::string& sql);
    // `count` records, cell (i, j) of record r (from 0) being cell(r, i, j).
    void addTable(int order, int nOrd, int count,
                  const std::function<std::int32_t(int r, int i, int j)>& cell);

  private:
    std::string folder_;
    std::string db_;
};

// Plain SQLite on a file, for reading back and for setting up odd files.
class RawDb {
  public:
    explicit RawDb(const std::string& path);
    ~RawDb();
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void exec(const std::string& sql);
    // Every row of a query, each value as text ("" for NULL).
    std::vector<std::vector<std::string>> rows(const std::string& sql);
    std::string one(const std::string& sql);  // first column of the first row
    sqlite3* handle() { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

// A square of order n whose cell (i, j) is f(i, j), put into the module state
// as a construction would leave it.
template <class F>
void setSquare(modMsCalcs::State& st, std::int16_t n, F f) {
    st.intNOrder = n;
    st.lngMagicSq.redim(n);
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j) st.lngMagicSq(i, j) = f(i, j);
}

// 1 .. n*n row by row: distinct numbers, not magic.
void setCounting(modMsCalcs::State& st, std::int16_t n, std::int32_t offset = 0);

// The stored records of table OrdN, each as its n*n cells row by row.
std::vector<std::vector<std::int32_t>> storedSquares(RawDb& raw, std::int16_t n);
std::vector<std::int32_t> cellsOf(const modMsCalcs::State& st);

constexpr const char* kRegistered = "This magic square was registered successfully!";
constexpr const char* kAlready =
    "This magic square is already registered!\r\nIt will not be added again.";
