// The order field: its text selected whenever it gets the focus, "&Save"
// disabled by every change, and no more than three characters.
#include "WindowTestSupport.h"

namespace {

class OrderFieldTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
};

TEST_F(OrderFieldTest, HasTheFocusAndItsTextSelectedWhenTheWindowOpens) {
    EXPECT_EQ(QApplication::focusWidget(), w->txtNOrder);
    EXPECT_EQ(w->txtNOrder->selectedText(), "3");
    QTest::keyClicks(w->txtNOrder, "5");
    EXPECT_EQ(w->txtNOrder->text(), "5");
}

// However the field gets the focus, typing replaces the whole order.
TEST_F(OrderFieldTest, GettingTheFocusSelectsTheWholeText) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"tab",
         [&] {
             w->cmdSaveSq->setEnabled(true);
             w->cmdSaveSq->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(w->cmdSaveSq, Qt::Key_Tab);
         }},
        {"backtab",
         [&] {
             w->cmdCalcConst->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(w->cmdCalcConst, Qt::Key_Backtab);
         }},
        {"mouse", [&] {
             w->cmdRotate->setFocus(Qt::OtherFocusReason);
             // A click at the end of the text would put the cursor there.
             const QPoint end(w->txtNOrder->width() - 4, w->txtNOrder->height() / 2);
             QTest::mouseClick(w->txtNOrder, Qt::LeftButton, Qt::NoModifier, end);
         }}};
    for (const auto& [how, focusField] : ways) {
        w->txtNOrder->setText("12");
        focusField();
        ASSERT_EQ(QApplication::focusWidget(), w->txtNOrder) << how;
        EXPECT_EQ(w->txtNOrder->selectedText(), "12") << how;
        QTest::keyClicks(w->txtNOrder, "5");
        EXPECT_EQ(w->txtNOrder->text(), "5") << how;
    }
}

TEST_F(OrderFieldTest, AnyChangeDisablesSaveUntilTheNextMagicSquare) {
    ASSERT_TRUE(w->cmdSaveSq->isEnabled());
    QTest::keyClicks(w->txtNOrder, "4");
    EXPECT_FALSE(w->cmdSaveSq->isEnabled());
    // Back to the order on display: still disabled.
    QTest::keyClick(w->txtNOrder, Qt::Key_Backspace);
    QTest::keyClicks(w->txtNOrder, "3");
    EXPECT_EQ(w->txtNOrder->text(), "3");
    EXPECT_FALSE(w->cmdSaveSq->isEnabled());
    press(w->cmdCalcConst);
    EXPECT_TRUE(w->cmdSaveSq->isEnabled());

    // Set by the program, even to the text it already holds.
    w->session().win.setText(Field::txtNOrder, "3");
    EXPECT_FALSE(w->cmdSaveSq->isEnabled());
}

TEST_F(OrderFieldTest, RefusesAFourthCharacter) {
    QTest::keyClicks(w->txtNOrder, "1234");
    EXPECT_EQ(w->txtNOrder->text(), "123");
    w->txtNOrder->selectAll();
    QTest::keyClicks(w->txtNOrder, "40000");
    EXPECT_EQ(w->txtNOrder->text(), "400");
}

}  // namespace

namespace {

// Enter (either key) in the order field presses "&Calculate".
TEST_F(OrderFieldTest, EnterInTheFieldPressesCalculate) {
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_Return, "5"}, {Qt::Key_Enter, "4"}};
    for (const auto& [key, order] : keys) {
        w->cmdRotate->setFocus(Qt::OtherFocusReason);
        w->txtNOrder->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w->txtNOrder, order);
        QTest::keyClick(w->txtNOrder, key);
        EXPECT_EQ(grid().cells().rows(), QString(order).toInt() + 1) << order;
        EXPECT_EQ(w->lblMagConst->text(), key == Qt::Key_Return ? "65" : "34");
    }
}

// Enter on a focused button presses it, every button of the window.
TEST_F(OrderFieldTest, EnterOnAFocusedButtonPressesIt) {
    const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
    ASSERT_GE(buttons.size(), 7);
    for (QPushButton* b : buttons) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            b->setEnabled(true);
            int pressed = 0;
            const auto c = QObject::connect(b, &QPushButton::clicked, [&] { ++pressed; });
            b->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), b) << b->objectName().toStdString();
            QTest::keyClick(b, key);
            QObject::disconnect(c);
            EXPECT_EQ(pressed, 1) << b->objectName().toStdString() << " " << key;
        }
    }
}

}  // namespace
