#pragma once
// Our help viewer for vlr.hlp: a window with a QTextBrowser that shows one
// topic at a time, a "Help Topics" dialog listing the topics' headings with a
// search field, and Back. The help file is read anew on each request; a
// missing or unreadable file gets one message and the program goes on.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "base/ContextIDs.h"
#include "ui/logic/HelpTopics.h"

class QTextBrowser;
class QPushButton;
class QLineEdit;
class QListWidget;

class HelpViewer : public QWidget, public HelpViewerPort {
    Q_OBJECT
  public:
    // Shows a message about the help file; defaults to a QMessageBox.
    using Notice = std::function<void(const QString&)>;
    // The database the program uses, named in the "Files the program uses" topic.
    using DatabaseInUse = std::function<std::string()>;

    explicit HelpViewer(QWidget* parent = nullptr, Notice notice = {});
    ~HelpViewer() override;

    void showContents(const std::string& helpFile) override;
    void showFinder(const std::string& helpFile) override;
    void showContext(const std::string& helpFile, std::int32_t contextId) override;
    void quit(const std::string& helpFile) override;

    // The topic on display ("" before any), and the open topics dialog (or nullptr).
    QString currentTopic() const { return current_; }
    QDialog* topicsDialog() const { return finder_; }
    // Shows the topic named by an anchor name ("contents", "ctx220").
    bool showTopic(const QString& name);
    void setDatabaseInUse(DatabaseInUse databaseInUse) {
        databaseInUse_ = std::move(databaseInUse);
    }

  private:
    bool load(const std::string& helpFile);
    void openFinder();
    void bringUp();
    void onLink(const QUrl& url);

    Notice notice_;
    DatabaseInUse databaseInUse_;
    QTextBrowser* text_;
    QPushButton* back_;
    QPushButton* topics_;
    QPushButton* intro_;
    QPointer<QDialog> finder_;
    std::vector<help::Topic> topicsList_;
    QString current_;
    QStringList history_;
};
