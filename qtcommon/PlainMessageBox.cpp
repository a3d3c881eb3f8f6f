#include "qtcommon/PlainMessageBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "base/UiPorts.h"
#include "qtcommon/UiFont.h"

namespace {
// The title bar's own buttons and icon: window menu, minimize, maximize and
// close, at up to 24 pixels each, and the bar's padding.
constexpr int kTitleBarButtons = 5 * 24 + 24;
}  // namespace

int captionRoom(const QString& caption) {
    // Title bars draw their caption in a bold font, usually larger than the
    // windows' own: measured at 11 points bold, the caption is not cut.
    QFont title = arialFont(8.25);
    title.setPointSizeF(11);
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) + kTitleBarButtons;
}

void setUpPlainMessageBox(QMessageBox& box, const QString& text) {
    const QString caption = QString::fromLatin1(kAppTitle);
    box.setWindowTitle(caption);
    box.setIcon(QMessageBox::NoIcon);
    box.setFont(arialFont(8.25));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setIcon(QIcon());
    // The box sizes itself to its text; a spacer across its layout keeps it
    // at least as wide as the caption needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(captionRoom(caption), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
}

void showPlainMessage(QWidget* parent, const QString& text) {
    QMessageBox box(parent);
    setUpPlainMessageBox(box, text);
    box.exec();
}
