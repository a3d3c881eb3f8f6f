// The main window at order 1625, offscreen, with the repaint a user waits
// for: a cell edit to the updated sums and picture, and Undo and Redo. Built
// into window_bench, whose main sets up the application.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <string>

#include <sys/resource.h>

#include "testsupport/RecordingPorts.h"
#include "ui/EditCommands.h"
#include "ui/FlexGrid.h"
#include "ui/frmMain.h"
#include "ui/tests/MainControls.h"

namespace {

// The order-1625 square in the window. Three characters cannot type 1625, so
// the field is set as a paste of such a square sets it.
void calculate(frmMain& w) {
    w.show();
    w.session().win.setText(Field::txtNOrder, "1625");
    MainControls(w).cmdCalcConst->click();
    QCoreApplication::processEvents();
    if (w.session().st.intNOrder != 1625) std::abort();
}

// A square already edited once, so its constant is no longer whole. Arg 0:
// a cell takes turns between two numbers as long as its own and the
// constant's label keeps its length; arg 1: between its number and a shorter
// one, so every other edit writes a longer text and the grid measures its
// columns again.
void WindowCellEdit1625(benchmark::State& state) {
    RecordingMessageBox boxes;
    frmMain w(&boxes);
    calculate(w);
    EditCommands& edit = w.editCommands();
    edit.flxgrdMagicSq_CellEdited(1, 1, QString::number(w.session().st.lngMagicSq(1, 1) + 1));
    const QString original = MainControls(w).flxgrdMagicSq->displayText(5, 5);
    const QString other =
        state.range(0) == 0 ? QString::number(original.toInt() + 2) : QStringLiteral("1");
    bool changed = false;
    for (auto _ : state) {
        // What the cell editor's commit runs, then the repaint.
        edit.flxgrdMagicSq_CellEdited(5, 5, changed ? original : other);
        // Back in the event loop the grid takes the change in.
        QCoreApplication::processEvents();
        w.repaint();
        changed = !changed;
    }
    if (!boxes.shown.empty()) state.SkipWithError("the edit was refused");
}
BENCHMARK(WindowCellEdit1625)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void WindowUndoRedo1625(benchmark::State& state) {
    RecordingMessageBox boxes;
    frmMain w(&boxes);
    calculate(w);
    EditCommands& edit = w.editCommands();
    MainControls(w).cmdRotate->click();
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            edit.mnuUndo_Click();
        else
            edit.mnuRedo_Click();
        QCoreApplication::processEvents();
        w.repaint();
        undo = !undo;
    }
    if (!boxes.shown.empty()) state.SkipWithError("a message was shown");
}
BENCHMARK(WindowUndoRedo1625)->Unit(benchmark::kMillisecond);

// 100 rotations at order 1625, each one an undo step: the process's peak
// memory afterwards, beside what the history holds (the budget is 256 MB).
void WindowPeakAfter100Rotations(benchmark::State& state) {
    RecordingMessageBox boxes;
    frmMain w(&boxes);
    calculate(w);
    QPushButton* rotate = MainControls(w).cmdRotate;
    for (auto _ : state)
        for (int k = 0; k < 100; ++k) rotate->click();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["historyMB"] =
        static_cast<double>(w.editCommands().steps().bytes()) / (1024.0 * 1024.0);
    state.counters["steps"] = static_cast<double>(w.editCommands().steps().steps());
}
BENCHMARK(WindowPeakAfter100Rotations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
