#pragma once
// The help window: an HTML file in a text browser, with a search field. Links to other pages of
// the help stay in the window; web addresses go to the desktop's browser.
#include <QWidget>

class QLineEdit;
class QTextBrowser;

namespace platform {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner = nullptr);

    // Loads the file and shows its start; false when the file cannot be read.
    bool open(const QString& file);
    // Shows the place of the page named by the anchor.
    void showTopic(const QString& anchor);
    // Shows the window with the search field focused.
    void startSearch();
    // Finds the next occurrence of the search text, from the top again at the end.
    bool findNext();

    QTextBrowser* browser() const { return browser_; }
    QLineEdit* searchField() const { return search_; }
    const QString& file() const { return file_; }

private:
    QTextBrowser* browser_;
    QLineEdit* search_;
    QString file_;
};

}  // namespace platform
