// The whole Calculate command on the in-memory grid (build, ShowSquare,
// TestSquare) for the three classes of order at the largest sizes the
// constant allows. Calculate keeps the session between iterations, as a
// window that recalculates keeps its square and grid; CalculateFresh starts
// each on a new one, as a command-line run does; Floor is what a first touch
// of that much memory costs at the least.
#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <cstdint>

#include <string>

#include "testsupport/RecordingPorts.h"
#include "ui/logic/frmMainCalc.h"

namespace {

// The largest order of each class: odd, doubly even, singly even.
void atLargestOrders(benchmark::internal::Benchmark* b) {
    b->ArgName("n")->Arg(1625)->Arg(1624)->Arg(1622)->Unit(benchmark::kMillisecond)->MinTime(1.0);
}

void Calculate(benchmark::State& state) {
    HeadlessRun run;
    const std::string order = std::to_string(state.range(0));
    run.win.setText(Field::txtNOrder, order);
    for (auto _ : state) {
        frmMainHandlers::cmdCalcConst_Click(run.s);
        benchmark::DoNotOptimize(run.grid.cells().number(0, 0));
    }
    if (!run.msgBox.shown.empty() || !run.win.visible(Picture::imgMagic))
        state.SkipWithError("the command reported an error or the square is not magic");
}

BENCHMARK(Calculate)->Apply(atLargestOrders);

// The same on a fresh session each time, as one kolvane-cli run does it: the
// square and the grid are new memory that the command touches first.
void CalculateFresh(benchmark::State& state) {
    const std::string order = std::to_string(state.range(0));
    bool ok = true;
    for (auto _ : state) {
        HeadlessRun run;
        run.win.setText(Field::txtNOrder, order);
        frmMainHandlers::cmdCalcConst_Click(run.s);
        benchmark::DoNotOptimize(run.grid.cells().number(0, 0));
        ok = ok && run.msgBox.shown.empty() && run.win.visible(Picture::imgMagic);
    }
    if (!ok) state.SkipWithError("the command reported an error or the square is not magic");
}

BENCHMARK(CalculateFresh)->Apply(atLargestOrders);

// The floor for a first touch: one n x n array of 32-bit numbers freshly
// mapped, 2 MB-aligned with transparent huge pages advised, written once and
// read once. Made here with mmap directly, apart from the program's own
// allocator, so that it measures the machine and not our code.
void Floor(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::size_t count = n * n;
    const std::size_t huge = std::size_t{2} << 20;
    const std::size_t size = (count * sizeof(std::int32_t) + huge - 1) / huge * huge;
    for (auto _ : state) {
        void* raw =
            mmap(nullptr, size + huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) {
            state.SkipWithError("mmap failed");
            break;
        }
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        auto* a = reinterpret_cast<std::int32_t*>((start + huge - 1) / huge * huge);
        madvise(a, size, MADV_HUGEPAGE);
        for (std::size_t i = 0; i < count; ++i) a[i] = static_cast<std::int32_t>(i);
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < count; ++i) sum += a[i];
        benchmark::DoNotOptimize(sum);
        munmap(raw, size + huge);
    }
}

BENCHMARK(Floor)->Apply(atLargestOrders);

}  // namespace

BENCHMARK_MAIN();
