#pragma once
// The tips file and the getting-started guide, apart from their windows.
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "platform/basic_types.h"

namespace tintforge {

inline constexpr auto kTipsFileName = "TIPOFDAY.TXT";
inline constexpr auto kGuideFileName = "getstart.txt";

// Every line of the tips file is one tip, empty lines included, in file order.
// Empty when sFile is empty, names no file or cannot be read.
std::optional<QStringList> readTipsFile(const QString& sFile);

// The number (0 to count - 1) the tips start from: the whole part of count times draw,
// draw in [0, 1). The first tip shown is the one after it.
platform::Long tipStartNumber(qsizetype count, double draw);

// The tip after current, numbered from 1: the last wraps to the first.
platform::Long nextTipNumber(platform::Long current, qsizetype count);

// What the tip label says when there is no tips file.
QString missingTipsText();

// A line of text from a file as a plain-text label shows it: a lone CR breaks the line.
QString shownLineText(const QString& line);

// One page of the guide: its title line, then its text line.
struct GuidePage {
    QString title;
    QString text;
};

// A read that failed, as the guide window reports it.
struct GuideError {
    int number = 0;
    QString description;
};

inline constexpr int kErrorFileNotOpen = 52;
inline constexpr int kErrorPastEnd = 62;

// The guide file read forward, two lines per page.
class GuideFile {
public:
    // A guide that is not open: every read fails as reading from a file that is not open.
    GuideFile() = default;
    // Opens the file; it stays closed when the file cannot be read.
    static GuideFile open(const QString& path);

    bool isOpen() const { return open_; }
    // True once every line has been read (and while the guide is not open).
    bool atEnd() const { return !open_ || next_ >= lines_.size(); }
    // The next page; a title without its text line consumes the title and fails.
    std::variant<GuidePage, GuideError> readPage();
    void close();

private:
    std::optional<QString> readLine();
    QStringList lines_;
    qsizetype next_ = 0;
    bool open_ = false;
};

// "Step 2 - Choose a texture".
QString guideStepTitle(int step, const QString& title);
// "Error! - (62)".
QString guideErrorTitle(int number);
// The guide's text before its first page.
QString guideWelcomeText();

}  // namespace tintforge
