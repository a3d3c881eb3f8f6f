// The main window at order 1625, offscreen, with the repaint a user waits
// for: a cell edit to the updated sums and picture, and Undo and Redo. Built
// into window_bench, whose main sets up the application.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "EditCommands.h"
#include "FlexGrid.h"
#include "RecordingPorts.h"
#include "frmMain.h"

namespace {

void calculate(frmMain& w) {
    w.show();
    w.txtNOrder->setText(QStringLiteral("1625"));
    w.cmdCalcConst->click();
    QCoreApplication::processEvents();
}

void WindowCellEdit1625(benchmark::State& state) {
    RecordingMessageBox boxes;
    frmMain w(&boxes);
    calculate(w);
    EditCommands& edit = w.editCommands();
    const QString original = w.flxgrdMagicSq->displayText(5, 5);
    bool changed = false;
    for (auto _ : state) {
        // What the cell editor's commit runs, then the repaint.
        edit.flxgrdMagicSq_CellEdited(5, 5, changed ? original : QStringLiteral("1"));
        w.repaint();
        changed = !changed;
    }
    if (!boxes.shown.empty()) state.SkipWithError("the edit was refused");
}
BENCHMARK(WindowCellEdit1625)->Unit(benchmark::kMillisecond);

void WindowUndoRedo1625(benchmark::State& state) {
    RecordingMessageBox boxes;
    frmMain w(&boxes);
    calculate(w);
    EditCommands& edit = w.editCommands();
    w.cmdRotate->click();
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            edit.mnuUndo_Click();
        else
            edit.mnuRedo_Click();
        w.repaint();
        undo = !undo;
    }
    if (!boxes.shown.empty()) state.SkipWithError("a message was shown");
}
BENCHMARK(WindowUndoRedo1625)->Unit(benchmark::kMillisecond);

}  // namespace
