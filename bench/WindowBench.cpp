// The main window's "&Calculate" on the offscreen platform, with the repaint
// that shows the new square: the window is painted at once after each click,
// so each iteration is what a user waits for. Only the cells in view are
// drawn, so the order costs only the build, the binding and the test.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>

#include "testsupport/RecordingPorts.h"
#include "ui/FlexGrid.h"
#include "ui/frmMain.h"
#include "ui/tests/MainControls.h"

namespace {

// Counts the paints of the grid's cells, so a run that drew nothing says so.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

void CalculateAndRepaint(benchmark::State& state) {
    RecordingMessageBox boxes;
    frmMain w(&boxes);
    const MainControls ui(w);
    w.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    ui.flxgrdMagicSq->viewport()->installEventFilter(&counter);
    const QString order = QString::number(state.range(0));
    for (auto _ : state) {
        ui.txtNOrder->setText(order);
        ui.cmdCalcConst->click();
        // Back in the event loop the grid takes the new square in.
        QCoreApplication::processEvents();
        w.repaint();
    }
    if (!boxes.shown.empty()) state.SkipWithError("the command showed a message");
    if (counter.paints < static_cast<int>(state.iterations()))
        state.SkipWithError("the grid was not painted each time");
    if (ui.flxgrdMagicSq->cells().rows() != state.range(0) + 1)
        state.SkipWithError("the grid does not hold the square");
}
BENCHMARK(CalculateAndRepaint)->Arg(999)->Arg(998)->Arg(996)->Unit(benchmark::kMillisecond);

// Scrolling by a page in the order-999 grid and painting it.
void ScrollAndRepaint(benchmark::State& state) {
    RecordingMessageBox boxes;
    frmMain w(&boxes);
    const MainControls ui(w);
    w.show();
    ui.txtNOrder->setText(QStringLiteral("999"));
    ui.cmdCalcConst->click();
    QCoreApplication::processEvents();
    FlexGrid& grid = *ui.flxgrdMagicSq;
    int row = 0;
    for (auto _ : state) {
        row = (row + 40) % 999;
        grid.scrollTo(grid.model()->index(row, row));
        grid.repaint();
    }
}
BENCHMARK(ScrollAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
