// F1: the topic of the control that has the key, its frame, or its window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include "base/ContextIDs.h"
#include "ui/ContextHelp.h"

namespace {

class TopicRecorder : public HelpViewerPort {
  public:
    std::vector<std::int32_t> topics;
    void showContents(const std::string&) override {}
    void showFinder(const std::string&) override {}
    void showContext(const std::string&, std::int32_t id) override { topics.push_back(id); }
    void quit(const std::string&) override {}
};

// window (10)
//   frame "Calculate Square" (230)
//     order field: none of its own
//   frame "Transform Square": none
//     button "Rotate" (250)
//     button without a number
//   button "Save" (220)
class ContextHelpTest : public ::testing::Test {
  protected:
    TopicRecorder recorder;
    QWidget window;
    QGroupBox* calc = new QGroupBox("Calculate Square", &window);
    QLineEdit* order = new QLineEdit(calc);
    QGroupBox* transforms = new QGroupBox("Transform Square", &window);
    QPushButton* rotate = new QPushButton("&Rotate", transforms);
    QPushButton* plain = new QPushButton("plain", transforms);
    QPushButton* save = new QPushButton("&Save", &window);

    void SetUp() override {
        window.setProperty(kHelpContextProperty, 10);
        calc->setProperty(kHelpContextProperty, 230);
        rotate->setProperty(kHelpContextProperty, 250);
        save->setProperty(kHelpContextProperty, 220);
        ContextIDs::setViewer(&recorder);
        ContextHelp::install();
        ContextHelp::install();  // a second install must not open topics twice
    }
    void TearDown() override { ContextIDs::setViewer(nullptr); }

    bool pressF1(QWidget* target, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, mods);
        QApplication::sendEvent(target, &press);
        return press.isAccepted();
    }
};

TEST_F(ContextHelpTest, OpensTheNearestNumberUpTheParents) {
    const std::pair<QWidget*, std::int32_t> cases[] = {
        {rotate, 250},  // its own
        {order, 230},   // its frame's
        {plain, 10},    // a frame without one: the window's
        {save, 220},    // its own, directly on the window
        {&window, 10},  // the window itself
        {calc, 230},    // the frame itself
    };
    for (const auto& [widget, topic] : cases) {
        recorder.topics.clear();
        pressF1(widget);
        ASSERT_EQ(recorder.topics.size(), 1u) << widget->metaObject()->className();
        EXPECT_EQ(recorder.topics[0], topic);
    }
}

TEST_F(ContextHelpTest, OtherKeysAndAWidgetWithoutAnyNumberAreLeftAlone) {
    QKeyEvent other(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(rotate, &other);
    pressF1(rotate, Qt::ShiftModifier);
    QWidget loose;
    pressF1(&loose);
    EXPECT_TRUE(recorder.topics.empty());
}

TEST_F(ContextHelpTest, AMenuOfTheMenuBarOpensTheMenuTopic) {
    QMainWindow main;
    main.setProperty(kHelpContextProperty, 10);
    QMenu* file = main.menuBar()->addMenu("&File");
    pressF1(file);
    pressF1(main.menuBar());
    EXPECT_EQ(recorder.topics, (std::vector<std::int32_t>{210, 210}));
}

TEST(HelpContextOf, ReadsTheNearestProperty) {
    QWidget top;
    QWidget child(&top);
    EXPECT_FALSE(helpContextOf(&child).has_value());
    top.setProperty(kHelpContextProperty, 600);
    EXPECT_EQ(helpContextOf(&child), 600);
    EXPECT_FALSE(helpContextOf(nullptr).has_value());
}

}  // namespace
