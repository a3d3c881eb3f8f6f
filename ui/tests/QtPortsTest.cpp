// The Qt message box and mouse pointer as the core uses them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "qtcommon/PlainMessageBox.h"
#include "qtcommon/QtMessageBox.h"
#include "ui/QtPorts.h"

namespace {

// The box is modal: it is read and closed from the event loop it runs.
TEST(QtMessageBox, OkOnlyNoIconTitledWithTheApplicationTitle) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Question;
    QList<QAbstractButton*> buttons;
    Qt::TextFormat format = Qt::RichText;
    QFont font;
    bool okIcon = true;
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        format = box->textFormat();
        for (QAbstractButton* b : box->buttons()) buttons << b;
        font = box->font();
        okIcon = !box->button(QMessageBox::Ok)->icon().isNull();
        width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBox port;
    port.show("Distance: x is not a number!\r\nInput a number & click [translate]");
    EXPECT_EQ(title, "Kolvane Vellumar");
    EXPECT_EQ(text, "Distance: x is not a number!\nInput a number & click [translate]");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(format, Qt::PlainText);
    ASSERT_EQ(buttons.size(), 1);
    // In the windows' font, an OK button without an icon, and wide enough
    // for the caption beside the title bar's buttons.
    EXPECT_TRUE(font.family() == "Arial" || font.family() == "Liberation Sans")
        << font.family().toStdString();
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
    EXPECT_FALSE(okIcon);
    EXPECT_GE(width, captionRoom("Kolvane Vellumar"));
    EXPECT_GE(
        width,
        QFontMetrics(QFont(font.family(), 11, QFont::Bold)).horizontalAdvance("Kolvane Vellumar") +
            100);
}

// The report window's box is the same box; its no-table message ends with a
// line break, which makes no empty last line.
TEST(QtMessageBox, TheReportWindowsBoxWithoutAnEmptyLastLine) {
    int width = 0;
    QString title, text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        title = box->windowTitle();
        text = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_TRUE(box->button(QMessageBox::Ok)->icon().isNull());
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBox port(nullptr);
    port.show("Error: 3011\r\nthen try again.\r\n");
    EXPECT_EQ(title, "Kolvane Vellumar");
    EXPECT_EQ(text, "Error: 3011\nthen try again.");
    EXPECT_GE(width, captionRoom(title));
}

// One screen pointer: the hourglass once however often it is asked for, and
// a default without an hourglass leaves others' cursors alone.
TEST(QtMousePointer, HourglassAndDefaultStayBalanced) {
    QtMousePointer a, b;
    a.set(pointer::Hourglass);
    b.set(pointer::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    b.set(pointer::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(QtMousePointer::busy());

    QApplication::setOverrideCursor(Qt::CrossCursor);
    a.set(pointer::Default);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
}

}  // namespace
