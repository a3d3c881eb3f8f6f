// The Qt printer without a system printer: one message, the PDF offer, and
// nothing half-written. The system's printer check is injected.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "testsupport/RecordingPorts.h"
#include "ui/QtPrinter.h"
#include "ui/logic/PrintGrid.h"

namespace {

class QtPrinterNoPrinter : public ::testing::Test {
  protected:
    HeadlessRun run;
    QTemporaryDir dir;
    int asked = 0;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const std::int16_t n = 12;
        run.s.st.intNOrder = n;
        run.grid.cells().resize(n + 1, n + 2);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) run.grid.cells().setNumber(i, j, (i - 1) * n + j);
    }

    QtPrinter printerAnswering(const QString& file) {
        return QtPrinter(
            run.msgBox, nullptr,
            [this, file](QWidget*) {
                ++asked;
                return file;
            },
            [] { return false; });
    }

    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(QtPrinterNoPrinter, SaysSoOnceAndPrintsNothingWhenThePdfIsDeclined) {
    {
        QtPrinter printer = printerAnswering(QString());
        PrintGrid(run.s, printer);
        EXPECT_TRUE(printer.pdfFile().isEmpty());
    }
    ASSERT_EQ(run.msgBox.shown.size(), 1u);
    EXPECT_EQ(run.msgBox.shown[0], QtPrinter::kNoPrinterText);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(QtPrinterNoPrinter, WritesThePrintoutToTheChosenPdf) {
    const QString path = dir.filePath("grid.pdf");
    {
        QtPrinter printer = printerAnswering(path);
        PrintGrid(run.s, printer);
        EXPECT_EQ(printer.pdfFile(), path);
    }
    EXPECT_EQ(run.msgBox.shown.size(), 1u);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(read(path).startsWith("%PDF"));
}

TEST_F(QtPrinterNoPrinter, LinesPastThePageBottomGoOnANewPage) {
    const QString path = dir.filePath("long.pdf");
    {
        QtPrinter printer = printerAnswering(path);
        printer.setFontName("Courier");
        printer.setFontSize(12);
        for (int k = 0; k < 150; ++k) printer.printLine("   line " + std::to_string(k));
        printer.endDoc();
    }
    const QByteArray pdf = read(path);
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 3);
}

TEST_F(QtPrinterNoPrinter, AnUnwritableFileIsOneReportMore) {
    {
        QtPrinter printer = printerAnswering(dir.filePath("no/such/folder/grid.pdf"));
        PrintGrid(run.s, printer);
    }
    ASSERT_EQ(run.msgBox.shown.size(), 2u);
    EXPECT_EQ(run.msgBox.shown[1].rfind("Error: 75 - The file ", 0), 0u);
}

TEST_F(QtPrinterNoPrinter, ADocumentNeverEndedLeavesNoFile) {
    const QString path = dir.filePath("unfinished.pdf");
    {
        QtPrinter printer = printerAnswering(path);
        printer.printLine("half a printout");
    }
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
