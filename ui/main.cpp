// kolvane: the window program. Busy pointer, the main window loaded hidden
// (its load step makes the first square), default pointer, then the window.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "base/BusyPointer.h"
#include "base/ContextIDs.h"
#include "ui/ContextHelp.h"
#include "ui/HelpViewer.h"
#include "ui/NoDisplay.h"
#include "ui/QtPorts.h"
#include "ui/frmMain.h"

int main(int argc, char** argv) {
    if (const std::string reason = noDisplayReason(); !reason.empty()) {
        std::fputs(noDisplayText(reason).c_str(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    HelpViewer viewer;
    ContextIDs::setViewer(&viewer);
    ContextHelp::install();

    QtMousePointer pointer;
    const std::unique_ptr<frmMain> w = [&] {
        BusyPointer busy(pointer);
        return std::make_unique<frmMain>();
    }();
    w->show();
    w->activateWindow();
    const int status = QApplication::exec();
    ContextIDs::setViewer(nullptr);
    return status;
}
