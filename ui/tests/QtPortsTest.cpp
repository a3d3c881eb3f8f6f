// The Qt message box and mouse pointer as the core uses them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/QtPorts.h"

namespace {

// The box is modal: it is read and closed from the event loop it runs.
TEST(QtMessageBox, OkOnlyNoIconTitledWithTheApplicationTitle) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Question;
    QList<QAbstractButton*> buttons;
    Qt::TextFormat format = Qt::RichText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        format = box->textFormat();
        for (QAbstractButton* b : box->buttons()) buttons << b;
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBox port;
    port.show("Distance: x is not a number!\r\nInput a number & click [translate]");
    EXPECT_EQ(title, "Kolvane Vellumar");
    EXPECT_EQ(text, "Distance: x is not a number!\nInput a number & click [translate]");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(format, Qt::PlainText);
    ASSERT_EQ(buttons.size(), 1);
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
