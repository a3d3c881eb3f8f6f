// The help viewer on the shipped help file: contents, the topics dialog with
// its search, a topic by context number, links, quitting, a missing file.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "base/ContextIDs.h"
#include "ui/HelpViewer.h"

namespace {

class HelpViewerTest : public ::testing::Test {
  protected:
    QStringList notices;
    HelpViewer viewer{nullptr, [this](const QString& text) { notices << text; }};
    const std::string file = KV_HELP_SOURCE;

    QListWidget* topicList() { return viewer.topicsDialog()->findChild<QListWidget*>("topicList"); }
    QStringList visibleTitles() {
        QStringList out;
        for (int i = 0; i < topicList()->count(); ++i)
            if (!topicList()->item(i)->isHidden()) out << topicList()->item(i)->text();
        return out;
    }
};

TEST_F(HelpViewerTest, OpensAtTheContentsTopic) {
    viewer.showContents(file);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.currentTopic(), "contents");
    EXPECT_TRUE(viewer.windowTitle().contains("Introduction"));
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(HelpViewerTest, OpensTheTopicOfEachContextNumber) {
    for (int id : {10, 210, 220, 230, 240, 250, 600}) {
        viewer.showContext(file, id);
        EXPECT_EQ(viewer.currentTopic(), QString("ctx%1").arg(id));
        EXPECT_FALSE(viewer.findChild<QTextBrowser*>("helpText")->toPlainText().isEmpty());
    }
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(HelpViewerTest, AnUnknownContextNumberSaysSoAndShowsTheContents) {
    viewer.showContext(file, 999);
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(viewer.currentTopic(), "contents");
}

TEST_F(HelpViewerTest, TopicsDialogListsHeadingsAndFiltersThem) {
    viewer.showFinder(file);
    ASSERT_NE(viewer.topicsDialog(), nullptr);
    EXPECT_TRUE(viewer.topicsDialog()->isVisible());
    EXPECT_TRUE(visibleTitles().contains("Saving a square"));
    const int all = visibleTitles().size();

    auto* filter = viewer.topicsDialog()->findChild<QLineEdit*>("topicFilter");
    QTest::keyClicks(filter, "PDF printer");
    const QStringList hits = visibleTitles();
    EXPECT_LT(hits.size(), all);
    EXPECT_TRUE(hits.contains("Printing the grid"));

    // Enter displays the first match and closes the dialog.
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.currentTopic(), "printing");
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.topicsDialog(), nullptr);  // deleted on close
}

TEST_F(HelpViewerTest, AHeadingThatMatchesIsPreferredToAMention) {
    viewer.showFinder(file);
    auto* filter = viewer.topicsDialog()->findChild<QLineEdit*>("topicFilter");
    QTest::keyClicks(filter, "saving");  // the Introduction links to it, too
    EXPECT_GT(visibleTitles().size(), 1);
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(viewer.currentTopic(), "ctx220");
}

TEST_F(HelpViewerTest, AFilterWithoutMatchesDisplaysNothing) {
    viewer.showFinder(file);
    auto* filter = viewer.topicsDialog()->findChild<QLineEdit*>("topicFilter");
    QTest::keyClicks(filter, "zzzzqqq");
    EXPECT_TRUE(visibleTitles().isEmpty());
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(HelpViewerTest, LinksMoveBetweenTopicsAndBackReturns) {
    viewer.showContents(file);
    auto* text = viewer.findChild<QTextBrowser*>("helpText");
    emit text->anchorClicked(QUrl("#ctx220"));
    EXPECT_EQ(viewer.currentTopic(), "ctx220");
    QPushButton* back = nullptr;
    for (auto* b : viewer.findChildren<QPushButton*>())
        if (b->text() == "&Back") back = b;
    ASSERT_NE(back, nullptr);
    back->click();
    EXPECT_EQ(viewer.currentTopic(), "contents");
    // A section inside a topic opens that topic.
    emit text->anchorClicked(QUrl("#reports"));
    EXPECT_EQ(viewer.currentTopic(), "ctx240");
}

TEST_F(HelpViewerTest, QuitClosesTheViewerAndItsDialog) {
    viewer.showContents(file);
    viewer.showFinder(file);
    viewer.quit(file);
    EXPECT_FALSE(viewer.isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.topicsDialog(), nullptr);
}

TEST_F(HelpViewerTest, AMissingFileIsOneMessageAndNoWindow) {
    QTemporaryDir dir;
    const std::string missing = dir.filePath("vlr.hlp").toStdString();
    viewer.showContents(missing);
    EXPECT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.value(0).contains(QString::fromStdString(missing)));
    EXPECT_FALSE(viewer.isVisible());
    viewer.showFinder(missing);
    viewer.showContext(missing, 10);
    EXPECT_EQ(notices.size(), 3);  // one per request, nothing more
    EXPECT_EQ(viewer.topicsDialog(), nullptr);
}

TEST_F(HelpViewerTest, TheFilesTopicNamesTheDatabaseAndHelpFileInUse) {
    viewer.setDatabaseInUse(
        [] { return std::string("/home/someone/.local/share/kolvane/kx.mdb"); });
    viewer.showContents(file);
    ASSERT_TRUE(viewer.showTopic("files"));
    const QString text = viewer.findChild<QTextBrowser*>("helpText")->toPlainText();
    EXPECT_TRUE(text.contains("/home/someone/.local/share/kolvane/kx.mdb")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(file))) << text.toStdString();
}

TEST_F(HelpViewerTest, ReachedThroughContextIDs) {
    ContextIDs::setViewer(&viewer);
    ContextIDs::setHelpFile(file);
    ContextIDs::ShowHelpContext(250);
    EXPECT_EQ(viewer.currentTopic(), "ctx250");
    ContextIDs::QuitHelp();
    EXPECT_FALSE(viewer.isVisible());
    ContextIDs::setViewer(nullptr);
}

}  // namespace
