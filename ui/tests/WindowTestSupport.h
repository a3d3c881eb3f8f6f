#pragma once
// The main window on the offscreen platform, as the tests drive it: shown,
// its message boxes recorded instead of shown, its database in a temporary
// folder, and the help calls caught.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ContextIDs.h"
#include "testsupport/RecordingPorts.h"
#include "ui/EditCommands.h"
#include "ui/FlexGrid.h"
#include "ui/QtPorts.h"
#include "ui/frmMain.h"
#include "ui/tests/MainControls.h"

// Every call the program makes to the help viewer, as "contents", "finder",
// "context N" or "quit".
class RecordingHelpViewer : public HelpViewerPort {
  public:
    std::vector<std::string> calls;
    void showContents(const std::string&) override { calls.push_back("contents"); }
    void showFinder(const std::string&) override { calls.push_back("finder"); }
    void showContext(const std::string&, std::int32_t id) override {
        calls.push_back("context " + std::to_string(id));
    }
    void quit(const std::string&) override { calls.push_back("quit"); }
};

class WindowTest : public ::testing::Test {
  protected:
    RecordingMessageBox boxes;
    RecordingHelpViewer help;
    QTemporaryDir dir;
    std::unique_ptr<frmMain> w;
    std::optional<MainControls> ui;  // w's controls, by their objectName

    void SetUp() override {
        ContextIDs::setViewer(&help);
        w = std::make_unique<frmMain>(&boxes);
        ui.emplace(*w);
        w->session().dbFile = (dir.path() + "/kx.mdb").toStdString();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) top->close();
        ui.reset();
        w.reset();
        ContextIDs::setViewer(nullptr);
        // No test may leave the hourglass behind.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }

    FlexGrid& grid() { return *ui->flxgrdMagicSq; }
    EditCommands& edit() { return w->editCommands(); }
    QString cell(int r, int c) { return grid().displayText(r, c); }

    // The grid as rows of cell texts, fixed cells included.
    std::vector<std::vector<QString>> gridTexts() {
        std::vector<std::vector<QString>> rows;
        for (int r = 0; r < grid().cells().rows(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < grid().cells().cols(); ++c) rows.back().push_back(cell(r, c));
        }
        return rows;
    }

    // Replaces the order field's text as a user would: into the field, select
    // all, type.
    void typeOrder(const QString& text) {
        QTest::mouseClick(ui->txtNOrder, Qt::LeftButton);
        ui->txtNOrder->selectAll();
        QTest::keyClick(ui->txtNOrder, Qt::Key_Delete);
        QTest::keyClicks(ui->txtNOrder, text);
    }
    // The click, then the event loop's turn, in which the grid shows the command's writes.
    void press(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void clickCell(int r, int c, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* target = grid().cellWidget(r, c);
        QTest::mouseClick(target, button, Qt::NoModifier, grid().cellRect(r, c).center());
    }
    // The square's body, rows 1..n and columns 1..n, as "a b c / d e f / ...".
    std::string body() {
        std::string out;
        const int n = grid().cells().rows() - 1;
        for (int r = 1; r <= n; ++r) {
            if (r > 1) out += " / ";
            for (int c = 1; c <= n; ++c) {
                if (c > 1) out += ' ';
                out += cell(r, c).toStdString();
            }
        }
        return out;
    }
    std::string captions(std::initializer_list<QLabel*> labels) {
        std::string out;
        for (QLabel* l : labels) out += (out.empty() ? "" : " ") + l->text().toStdString();
        return out;
    }
};
