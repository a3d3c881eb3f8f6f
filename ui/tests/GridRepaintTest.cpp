// After an edit the grid on screen (the window's backing store, what the
// user sees) is the grid drawn afresh: each changed cell and sum repainted,
// none left showing an older text, and every text fitting its cell as the
// columns widen for a longer number.
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QScrollBar>

#include "ui/GridTextRoom.h"
#include "ui/tests/WindowTestSupport.h"

namespace {

// Where two drawings of the grid differ: "" when they do not, else the
// rectangle that holds every pixel that differs.
std::string difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) where |= QRect(x, y, 1, 1);
    if (where.isEmpty()) return "";
    return "differ in " + std::to_string(where.width()) + "x" + std::to_string(where.height()) +
           " at " + std::to_string(where.x()) + "," + std::to_string(where.y());
}

class GridRepaintTest : public WindowTest {
  protected:
    void calculate(const char* order) {
        typeOrder(QString::fromLatin1(order));
        press(ui->cmdCalcConst);
    }
    // What the screen shows of the grid once the pending repaints are done
    // (new column widths reach the body in a later round of the event loop).
    QImage onScreen() {
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
        const QPoint at = grid().mapTo(w.get(), QPoint(0, 0));
        const QImage window = w->screen()->grabWindow(w->winId()).toImage();
        return window.copy(QRect(at, grid().size())).convertToFormat(QImage::Format_RGB32);
    }
    QImage drawnAfresh() { return grid().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    std::string screenAgainstFreshDrawing() {
        const QImage screen = onScreen();  // first: it lets the grid take the change in
        return difference(screen, drawnAfresh());
    }
    // Every cell, fixed ones included, has room for its whole text.
    void expectTextsFit(const std::string& step) {
        const QFontMetrics fm(grid().font());
        const QHeaderView& top = *grid().horizontalHeader();
        const QHeaderView& left = *grid().verticalHeader();
        const int rows = grid().cells().rows(), cols = grid().cells().cols();
        for (int r = 1; r < rows; ++r) {
            const int room = headerTextRoom(left, left.width());
            ASSERT_LE(fm.horizontalAdvance(cell(r, 0)), room) << step << ": row " << r;
            for (int c = 1; c < cols; ++c) {
                const QRect rect = grid().visualRect(grid().model()->index(r - 1, c - 1));
                ASSERT_LE(fm.horizontalAdvance(cell(r, c)), bodyTextRoom(grid(), rect.width()))
                    << step << ": cell " << r << ", " << c;
            }
        }
        for (int c = 1; c < cols; ++c)
            ASSERT_LE(fm.horizontalAdvance(cell(0, c)), headerTextRoom(top, top.sectionSize(c - 1)))
                << step << ": column " << c;
    }
};

TEST_F(GridRepaintTest, TheScreenShowsEveryEditAsAFreshDrawingDoes) {
    calculate("5");
    ASSERT_EQ(screenAgainstFreshDrawing(), "");
    struct Step {
        const char* what;
        int row, col;
        const char* text;  // nullptr: Undo
    };
    const Step steps[] = {
        {"a number as long as the one it replaces", 2, 3, "20"},
        {"a longer number widens the columns", 2, 3, "1000000"},
        {"the widest number gets shorter", 2, 3, "5"},
        {"then longer again", 2, 3, "2000000"},
        {"a cell on the diagonal", 1, 1, "-7"},
        {"a cell on the antidiagonal", 1, 5, "300"},
        {"Undo", 0, 0, nullptr},
        {"a cell of the last row", 5, 2, "-123456"},
    };
    for (const Step& s : steps) {
        if (s.text) {
            edit().flxgrdMagicSq_CellEdited(s.row, s.col, QString::fromLatin1(s.text));
            ASSERT_EQ(cell(s.row, s.col), QString::fromLatin1(s.text)) << s.what;
        } else {
            edit().mnuUndo_Click();
        }
        ASSERT_TRUE(boxes.shown.empty()) << s.what;
        EXPECT_EQ(screenAgainstFreshDrawing(), "") << s.what;
        expectTextsFit(s.what);
    }
}

// Scrolled into the square, the cells in view are the ones repainted. An
// edit by a multiple of the order keeps the constant whole and here as long,
// so the columns widen for the texts the edit writes alone.
TEST_F(GridRepaintTest, AScrolledGridShowsEachEditInView) {
    calculate("40");
    grid().scrollTo(grid().model()->index(25, 25));
    ASSERT_GT(grid().verticalScrollBar()->value(), 0);
    ASSERT_EQ(screenAgainstFreshDrawing(), "");
    const int row = grid().rowAt(grid().viewport()->height() / 2) + 1;
    const int col = grid().columnAt(grid().viewport()->width() / 2) + 1;
    const std::int32_t original = w->session().st.lngMagicSq(row, col);
    const int constantWidth = ui->lblMagConst->width();
    for (const std::int32_t delta : {40, 2400000, 0, 2400040}) {
        const QString text = QString::number(original + delta);
        edit().flxgrdMagicSq_CellEdited(row, col, text);
        ASSERT_EQ(cell(row, col), text);
        ASSERT_EQ(ui->lblMagConst->width(), constantWidth) << text.toStdString();
        EXPECT_EQ(screenAgainstFreshDrawing(), "") << text.toStdString();
        expectTextsFit(text.toStdString());
    }
}

}  // namespace
