/*
 * Builds a top-level help window around a QTextBrowser that handles every link click itself, plus
 * a search field with Find and Contents buttons. open loads a file and remembers it, and showTopic
 * needs that file to build its anchored address. findNext searches from the cursor and wraps once
 * to the top.
 */
#include "help_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "launcher.h"


namespace platform {

// Qt::Window makes it a separate top-level window, although owner stays its parent and deletes it
// along with itself.
HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    resize(640, 560);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(false);
    // Pages of the help stay in the window; web pages belong to the desktop's browser.
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Relative links resolve against the current page. Only http and https go out through the
        // launcher, and any other scheme is ignored.
        if (url.isRelative() || url.isLocalFile())
            browser_->setSource(browser_->source().resolved(url));
        else if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            launcher().launch({url.toString(), {}, {}, false});
    });
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("search"));
    search_->setPlaceholderText(QStringLiteral("Search for..."));
    auto* find = new QPushButton(QStringLiteral("&Find"), this);
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    connect(find, &QPushButton::clicked, this, &HelpWindow::findNext);
    connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    connect(contents, &QPushButton::clicked, browser_, &QTextBrowser::home);
    auto* bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addWidget(new QLabel(QStringLiteral("Search:"), this));
    bar->addWidget(search_, 1);
    bar->addWidget(find);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);
}

bool HelpWindow::open(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable()) return false;
    file_ = file;
    // Relative references in the page, such as images, are looked up in the file's own folder.
    browser_->setSearchPaths({info.absolutePath()});
    browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    // Leaves no earlier page to go back to from this file.
    browser_->clearHistory();
    return true;
}

void HelpWindow::showTopic(const QString& anchor) {
    QUrl at = QUrl::fromLocalFile(QFileInfo(file_).absoluteFilePath());
    at.setFragment(anchor);
    browser_->setSource(at);
}

void HelpWindow::startSearch() {
    search_->setFocus();
    search_->selectAll();
}

bool HelpWindow::findNext() {
    const QString text = search_->text();
    if (text.isEmpty()) return false;
    if (browser_->find(text)) return true;
    // When the search from the cursor fails, the cursor moves to the top and the search runs once
    // more, so it wraps. Empty text never searches.
    QTextCursor start = browser_->textCursor();
    start.movePosition(QTextCursor::Start);
    browser_->setTextCursor(start);
    return browser_->find(text);
}

}  // namespace platform
