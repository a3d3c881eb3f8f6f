// A whole Save (the table check, the duplicate check, the append with its
// second look inside the write transaction) into a table that already holds
// many squares of the order: 10,000 of order 10, 1,000 of order 44 (the
// largest order a table can hold).
//
// The stored squares are the worst case for both looks: each equals the saved
// square in every cell but the last, so every record is read to its end. The fixture file is built
// once; each iteration saves into a fresh copy of it (copying is not timed), so every save meets
// the same table.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "store/DbEngine.h"
#include "store/OrderTable.h"
#include "store/modDbManip.h"
#include "testsupport/RecordingPorts.h"
#include "ui/logic/frmMainSave.h"

namespace {

namespace fs = std::filesystem;

std::int32_t cellValue(std::int32_t n, std::int32_t i, std::int32_t j) {
    return (i - 1) * n + j;
}

void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// folder/fixture-N-COUNT.mdb, made with the store's own table definition.
std::string fixture(const fs::path& folder, std::int16_t n, int count) {
    const fs::path file =
        folder / ("fixture-" + std::to_string(n) + "-" + std::to_string(count) + ".mdb");
    if (fs::exists(file)) return file.string();
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        if (f) std::fclose(f);
    }
    {
        dao::Database db = dao::OpenDatabase(file.string());
        db.appendTableDef(orderTable::definition(db, n));
    }
    sqlite3* db = nullptr;
    check(db, sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr));
    std::string sql = "INSERT INTO Ord" + std::to_string(n) + " VALUES (?";
    for (int k = 0; k < n * n; ++k) sql += ", ?";
    sql += ")";
    sqlite3_stmt* st = nullptr;
    check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr));
    check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr));
    for (int r = 0; r < count; ++r) {
        sqlite3_bind_int(st, 1, n);
        int pos = 2;
        for (std::int32_t i = 1; i <= n; ++i)
            for (std::int32_t j = 1; j <= n; ++j, ++pos)
                sqlite3_bind_int(st, pos, i == n && j == n ? -1 - r : cellValue(n, i, j));
        check(db, sqlite3_step(st));
        sqlite3_reset(st);
    }
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return file.string();
}

// A temporary folder for the fixture files, removed at exit.
struct BenchFolder {
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kv-store-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

const fs::path& benchFolder() {
    static const BenchFolder folder;
    return folder.path;
}

void SaveIntoFullTable(benchmark::State& state) {
    const auto n = static_cast<std::int16_t>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    const std::string source = fixture(benchFolder(), n, count);
    const std::string target = (benchFolder() / "kx.mdb").string();

    HeadlessRun run;
    run.s.dbFile = target;
    run.s.st.intNOrder = n;
    run.s.st.lngMagicSq.redim(n);
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j) run.s.st.lngMagicSq(i, j) = cellValue(n, i, j);

    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(source, target, fs::copy_options::overwrite_existing);
        run.msgBox.shown.clear();
        state.ResumeTiming();
        frmMainHandlers::cmdSaveSq_Click(run.s);
    }
    if (run.msgBox.shown !=
        std::vector<std::string>{"This magic square was registered successfully!"})
        state.SkipWithError("the save did not succeed");
}

BENCHMARK(SaveIntoFullTable)
    ->ArgNames({"n", "stored"})
    ->Args({10, 10000})
    ->Args({44, 1000})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
