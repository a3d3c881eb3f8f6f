// One Calculate of the given order on a fresh headless session, as a
// command-line run does it: for measuring the peak memory of a run
// (/usr/bin/time -v engine_peak 1625).
#include <cstdio>
#include <string>

#include "testsupport/RecordingPorts.h"
#include "ui/logic/frmMainCalc.h"

int main(int argc, char** argv) {
    HeadlessRun run;
    frmMainHandlers::loadFirstSquare(run.s);
    run.win.setText(Field::txtNOrder, argc > 1 ? argv[1] : "1625");
    frmMainHandlers::cmdCalcConst_Click(run.s);
    for (const std::string& m : run.msgBox.shown) std::fprintf(stderr, "%s\n", m.c_str());
    std::printf("n-Order: %d  Magic Constant: %s  Magic: %s\n", run.s.st.intNOrder,
                run.win.caption(Caption::lblMagConst).c_str(),
                run.win.visible(Picture::imgMagic) ? "yes" : "no");
    return run.msgBox.shown.empty() ? 0 : 1;
}
