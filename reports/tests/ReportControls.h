#pragma once
// The report window's controls, found by their documented objectName as a
// user's script would find them.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "reports/ReportBox.h"
#include "testsupport/QtFind.h"

struct ReportControls {
    explicit ReportControls(const QWidget& w)
        : txtNOrder(findNamed<QLineEdit>(w, "txtNOrder")),
          Label4(findNamed<QLabel>(w, "Label4")),
          cmdRun(findNamed<QPushButton>(w, "cmdRun")),
          rtfReport(findNamed<ReportBox>(w, "rtfReport")),
          cmdPrint(findNamed<QPushButton>(w, "cmdPrint")),
          cmdSave(findNamed<QPushButton>(w, "cmdSave")),
          cmdClose(findNamed<QPushButton>(w, "cmdClose")) {}

    QLineEdit* txtNOrder;
    QLabel* Label4;
    QPushButton* cmdRun;
    ReportBox* rtfReport;
    QPushButton* cmdPrint;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
};
