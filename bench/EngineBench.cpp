// The whole Calculate command on the in-memory grid (build, ShowSquare,
// TestSquare) for the three classes of order at the largest sizes the
// constant allows. The session is kept between iterations, as a window that
// recalculates keeps its square and grid.
#include <benchmark/benchmark.h>

#include <string>

#include "testsupport/RecordingPorts.h"
#include "ui/logic/frmMainCalc.h"

namespace {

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

BENCHMARK(Calculate)
    ->ArgName("n")
    ->Arg(1625)
    ->Arg(1624)
    ->Arg(1622)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
