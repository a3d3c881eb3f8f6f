// The grid as the user sees it: typing an order and pressing "&Calculate"
// fills it (square, sums, pictures); clicks on its cells pick the cells that
// "&Exchange" swaps; the fixed row and column stay in view while it scrolls.
#include <QHeaderView>
#include <QScrollBar>
#include <cmath>
#include <set>

#include "ui/logic/frmMainCalc.h"
#include "ui/tests/WindowTestSupport.h"

namespace {

struct CalcCase {
    const char* order;
    const char* constant;
    const char* method;
    bool magic;
};

class CalculateTest : public WindowTest, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(CalculateTest, ShowsTheSquareItsSumsAndTheStatus) {
    const CalcCase& c = GetParam();
    typeOrder(c.order);
    press(ui->cmdCalcConst);
    const int n = QString(c.order).toInt();

    // The window shows cell for cell what the core computes for that order.
    HeadlessRun ref;
    ref.win.setText(Field::txtNOrder, c.order);
    frmMainHandlers::cmdCalcConst_Click(ref.s);
    ASSERT_EQ(grid().cells().rows(), n + 1);
    ASSERT_EQ(grid().cells().cols(), n + 2);
    for (int r = 0; r <= n; ++r)
        for (int col = 0; col <= n + 1; ++col)
            ASSERT_EQ(cell(r, col).toStdString(), ref.grid.cells().text(r, col)) << r << "," << col;

    // Each of 1..n² once; each row sum in column 0, column sums in row 0, the
    // diagonals in (0, 0) and (0, n + 1); nothing right of the square.
    std::set<int> numbers;
    long long diag = 0, anti = 0;
    for (int r = 1; r <= n; ++r) {
        long long row = 0;
        for (int col = 1; col <= n; ++col) {
            numbers.insert(cell(r, col).toInt());
            row += cell(r, col).toInt();
        }
        EXPECT_EQ(cell(r, 0).toLongLong(), row);
        EXPECT_EQ(cell(r, n + 1), "");
        diag += cell(r, r).toInt();
        anti += cell(r, n + 1 - r).toInt();
    }
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(n * n));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), n * n);
    for (int col = 1; col <= n; ++col) {
        long long sum = 0;
        for (int r = 1; r <= n; ++r) sum += cell(r, col).toInt();
        EXPECT_EQ(cell(0, col).toLongLong(), sum);
    }
    EXPECT_EQ(cell(0, 0).toLongLong(), diag);
    EXPECT_EQ(cell(0, n + 1).toLongLong(), anti);

    EXPECT_EQ(ui->lblMagConst->text(), c.constant);
    EXPECT_EQ(ui->lblMethod->text(), QString::fromUtf8(c.method));
    EXPECT_EQ(ui->imgMagic->isVisible(), c.magic);
    EXPECT_EQ(ui->imgNotMagic->isVisible(), !c.magic);
    EXPECT_EQ(ui->cmdSaveSq->isEnabled(), c.magic);
    EXPECT_TRUE(boxes.shown.empty());

    // Columns one and a half times the constant's read-out (halves to even),
    // in pixels on screen at least: a column also fits its widest text.
    const int twips = static_cast<int>(std::nearbyint(ui->lblMagConst->width() * 15 * 1.5));
    EXPECT_EQ(grid().colWidth(0), twips);
    EXPECT_GE(grid().verticalHeader()->width(), twips / 15);
    EXPECT_EQ(grid().horizontalHeader()->sectionSize(n), grid().verticalHeader()->width());
}

INSTANTIATE_TEST_SUITE_P(Orders, CalculateTest,
                         ::testing::Values(CalcCase{"1", "1", "de la Loubère", true},
                                           CalcCase{"2", "5", "Strachey", false},
                                           CalcCase{"4", "34", "de la Hire", true},
                                           CalcCase{"6", "111", "Strachey", true},
                                           CalcCase{"7", "175", "de la Loubère", true},
                                           CalcCase{"12", "870", "de la Hire", true}),
                         [](const auto& info) { return std::string("n") + info.param.order; });

using GridTest = WindowTest;

TEST_F(GridTest, ARefusedOrderIsOneMessageAndKeepsTheSquare) {
    for (const char* order : {"0", "abc", "-5"}) {
        boxes.shown.clear();
        typeOrder(order);
        press(ui->cmdCalcConst);
        EXPECT_EQ(boxes.shown.size(), 1u) << order;
        EXPECT_EQ(body(), "8 1 6 / 3 5 7 / 4 9 2") << order;
        EXPECT_EQ(ui->lblMagConst->text(), "15");
        EXPECT_FALSE(ui->cmdSaveSq->isEnabled());
    }
}

// A grid that cannot hold the order: one message, a 3 x 3 grid, the order
// field back at "3", and the view shows the grid as it now is.
TEST_F(GridTest, AGridOutOfMemoryIsOneMessageAndASmallGrid) {
    grid().cells().setCellLimit(100);
    typeOrder("20");
    press(ui->cmdCalcConst);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("a Magic Square of n-Order: 20"), std::string::npos);
    EXPECT_EQ(grid().model()->rowCount(), 2);
    EXPECT_EQ(grid().model()->columnCount(), 2);
    EXPECT_EQ(ui->txtNOrder->text(), "3");
    EXPECT_EQ(ui->lblMagConst->text(), "");
    EXPECT_FALSE(ui->cmdSaveSq->isEnabled());
    // No square on show: not magic, and no method named.
    EXPECT_TRUE(ui->imgNotMagic->isVisible());
    EXPECT_FALSE(ui->imgMagic->isVisible());
    EXPECT_EQ(ui->lblMethod->text(), "");
    grid().cells().setCellLimit(GridCells::kDefaultCellLimit);
    press(ui->cmdCalcConst);
    EXPECT_EQ(body(), "8 1 6 / 3 5 7 / 4 9 2");
    EXPECT_TRUE(ui->cmdSaveSq->isEnabled());
}

// The fixed row and column are the headers: scrolled to the far corner, row 0
// still shows the sums of the columns in view, column 0 those of the rows in
// view, and the corner the diagonal.
TEST_F(GridTest, FixedRowAndColumnStayInViewWhileTheBodyScrolls) {
    typeOrder("60");
    press(ui->cmdCalcConst);
    QTest::qWait(1);
    grid().scrollTo(grid().model()->index(59, 60));
    ASSERT_GT(grid().horizontalScrollBar()->value(), 0);
    ASSERT_GT(grid().verticalScrollBar()->value(), 0);
    QHeaderView* top = grid().horizontalHeader();
    QHeaderView* left = grid().verticalHeader();
    EXPECT_EQ(top->geometry().top(), grid().frameWidth());
    EXPECT_EQ(left->geometry().left(), grid().frameWidth());
    const int firstCol = grid().columnAt(0);
    const int firstRow = grid().rowAt(0);
    ASSERT_GT(firstCol, 0);
    ASSERT_GT(firstRow, 0);
    EXPECT_EQ(top->logicalIndexAt(0), firstCol);
    EXPECT_EQ(left->logicalIndexAt(0), firstRow);
    EXPECT_EQ(top->model()->headerData(firstCol, Qt::Horizontal).toString(), "108030");
    EXPECT_EQ(left->model()->headerData(firstRow, Qt::Vertical).toString(), "108030");
    EXPECT_EQ(grid().displayText(0, 0), "108030");
    QWidget* corner = grid().cellWidget(0, 0);
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(corner->isVisible());
    EXPECT_EQ(corner->geometry().topLeft(), QPoint(grid().frameWidth(), grid().frameWidth()));
}

struct ExchangeCase {
    const char* what;
    bool entire;
    std::vector<std::pair<int, int>> clicks;
    const char* square;
    const char* picks;  // lblRowPos lblColPos, then A and B
    bool message;
};

class ExchangeTest : public WindowTest, public ::testing::WithParamInterface<ExchangeCase> {};

// From 8 1 6 / 3 5 7 / 4 9 2.
TEST_P(ExchangeTest, ClicksPickTheCellsThatExchangeSwaps) {
    const ExchangeCase& c = GetParam();
    ui->chkOneRowColIntCh->setChecked(c.entire);
    for (std::size_t i = 0; i < c.clicks.size(); ++i)
        clickCell(c.clicks[i].first, c.clicks[i].second,
                  i % 2 == 0 ? Qt::LeftButton : Qt::RightButton);
    EXPECT_EQ(captions({ui->lblRowPos, ui->lblColPos, ui->lblRowPosA, ui->lblColPosA,
                        ui->lblRowPosB, ui->lblColPosB}),
              c.picks);
    press(ui->cmdInterchange);
    EXPECT_EQ(body(), c.square);
    EXPECT_EQ(boxes.shown.size(), c.message ? 1u : 0u);
    if (c.message) {
        EXPECT_EQ(boxes.shown[0],
                  "Para trocar linhas ou colunas inteiras,\r\n"
                  "precisa escolha a mesma linha ou mesma coluna\r\n"
                  "para as duas posições!\r\n");
    }
    const bool magic = std::string(c.square) == "8 1 6 / 3 5 7 / 4 9 2" ||
                       std::string(c.square) == "6 1 8 / 7 5 3 / 2 9 4" ||
                       std::string(c.square) == "4 9 2 / 3 5 7 / 8 1 6";
    EXPECT_EQ(ui->imgMagic->isVisible(), magic);
    EXPECT_EQ(ui->cmdSaveSq->isEnabled(), magic);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, ExchangeTest,
    ::testing::Values(
        ExchangeCase{
            "two cells", false, {{1, 1}, {3, 3}}, "2 1 6 / 3 5 7 / 4 9 8", "3 3 1 1 3 3", false},
        ExchangeCase{
            "columns", true, {{2, 1}, {2, 3}}, "6 1 8 / 7 5 3 / 2 9 4", "2 3 2 1 2 3", false},
        ExchangeCase{"rows", true, {{1, 2}, {3, 2}}, "4 9 2 / 3 5 7 / 8 1 6", "3 2 1 2 3 2", false},
        ExchangeCase{
            "refused", true, {{1, 1}, {2, 2}}, "8 1 6 / 3 5 7 / 4 9 2", "2 2 1 1 2 2", true},
        // The column right of the square counts as its last column.
        ExchangeCase{"right of the square",
                     true,
                     {{2, 4}, {1, 3}},
                     "3 5 7 / 8 1 6 / 4 9 2",
                     "1 3 2 3 1 3",
                     false},
        // A fixed cell counts as the square's first row or column.
        ExchangeCase{
            "fixed row", false, {{0, 2}, {3, 2}}, "8 9 6 / 3 5 7 / 4 1 2", "3 2 1 2 3 2", false},
        ExchangeCase{"fixed column and corner",
                     false,
                     {{2, 0}, {0, 0}},
                     "3 1 6 / 8 5 7 / 4 9 2",
                     "1 1 2 1 1 1",
                     false},
        // A third click sets the first cell again.
        ExchangeCase{"three clicks",
                     false,
                     {{1, 1}, {3, 3}, {2, 2}},
                     "8 1 6 / 3 2 7 / 4 9 5",
                     "2 2 2 2 3 3",
                     false}),
    [](const auto& info) {
        std::string name;
        for (char ch : std::string(info.param.what)) name += std::isalnum(ch) ? ch : '_';
        return name;
    });

// A release past the last row records the grid's current cell and takes the
// A/B turn, as every release does.
TEST_F(GridTest, AClickOnNoCellRecordsTheCurrentCell) {
    clickCell(3, 2);
    ASSERT_TRUE(w->session().intFlagClk);
    const QPoint below(grid().viewport()->width() / 2, grid().viewport()->height() - 5);
    ASSERT_FALSE(grid().indexAt(below).isValid());
    QTest::mouseClick(grid().viewport(), Qt::RightButton, Qt::NoModifier, below);
    EXPECT_FALSE(w->session().intFlagClk);
    EXPECT_EQ(captions({ui->lblRowPos, ui->lblColPos, ui->lblRowPosA, ui->lblColPosA,
                        ui->lblRowPosB, ui->lblColPosB}),
              "3 2 3 2 3 2");
    // Past the last fixed column's cell of row 0 too.
    const QPoint right(grid().horizontalHeader()->viewport()->width() - 2, 5);
    ASSERT_LT(grid().horizontalHeader()->logicalIndexAt(right.x()), 0);
    QTest::mouseClick(grid().horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier, right);
    EXPECT_TRUE(w->session().intFlagClk);
    EXPECT_EQ(captions({ui->lblRowPosA, ui->lblColPosA}), "3 2");
}

// A drag ends the selection where the mouse comes up.
TEST_F(GridTest, ADragPicksTheCellWhereTheMouseIsReleased) {
    QWidget* body = grid().viewport();
    QTest::mousePress(body, Qt::LeftButton, Qt::NoModifier, grid().cellRect(1, 1).center());
    QTest::mouseMove(body, grid().cellRect(2, 2).center());
    QTest::mouseMove(body, grid().cellRect(3, 2).center());
    QTest::mouseRelease(body, Qt::LeftButton, Qt::NoModifier, grid().cellRect(3, 2).center());
    EXPECT_EQ(captions({ui->lblRowPos, ui->lblColPos}), "3 2");
    EXPECT_EQ(grid().rowSel(), 3);
    EXPECT_EQ(grid().colSel(), 2);
}

}  // namespace
