// 100 rotations of the order-1625 square, each one an undo step, as the
// window records them: for measuring the peak memory against the history's
// budget (/usr/bin/time -v history_peak; compare engine_peak 1625).
#include <cstdio>

#include "testsupport/RecordingPorts.h"
#include "ui/logic/History.h"
#include "ui/logic/frmMainCalc.h"
#include "ui/logic/frmMainTransforms.h"

int main() {
    HeadlessRun run;
    frmMainHandlers::loadFirstSquare(run.s);
    run.win.setText(Field::txtNOrder, "1625");
    frmMainHandlers::cmdCalcConst_Click(run.s);
    history::History steps;
    steps.reset(run.s);
    for (int k = 0; k < 100; ++k)
        steps.record(run.s, [&] { frmMainHandlers::cmdRotate_Click(run.s); });
    std::printf("steps kept: %zu, history: %.1f MB of %.1f MB\n", steps.steps(),
                static_cast<double>(steps.bytes()) / (1 << 20),
                static_cast<double>(history::kDefaultBudget) / (1 << 20));
    return run.msgBox.shown.empty() ? 0 : 1;
}
