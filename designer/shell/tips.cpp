/*
 * Supports the Tip of the Day and getting-started windows: reading the tips file, choosing and
 * stepping tip numbers, and building their texts. GuideFile reads the whole guide file when it
 * opens, then hands it out forward two lines per page. It reports a guide that is not open, or a
 * page cut short, as a numbered error.
 */
#include "tips.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "platform/text_file.h"
#include "platform/basic_types.h"
#include "platform/line_breaks.h"

namespace tintforge {

using platform::Long;

std::optional<QStringList> readTipsFile(const QString& sFile) {
    if (sFile.isEmpty() || !QFileInfo(sFile).isFile()) return std::nullopt;
    return platform::readTextLines(sFile);
}

Long tipStartNumber(qsizetype count, double draw) {
    // An empty list, or a draw that is NaN or negative, starts at 0.
    if (count <= 0 || !(draw >= 0.0)) return 0;
    // For count 10 and draw 0.95, floor(9.5) gives 9.
    const double whole = std::floor(static_cast<double>(count) * draw);
    // A draw just below 1 may round up to count; the start stays a tip number below count.
    if (!(whole < static_cast<double>(count))) return static_cast<Long>(count - 1);
    return static_cast<Long>(whole);
}

Long nextTipNumber(Long current, qsizetype count) {
    // A number below 0 or at count or beyond wraps to 1; with 10 tips, 9 goes to 10 and 10 goes to
    // 1.
    if (current < 0 || current >= count) return 1;
    return current + 1;
}

QString missingTipsText() {
    const QString name = QString::fromLatin1(kTipsFileName);
    return QStringLiteral("That the ") + name + QStringLiteral(" file was not found? ") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Create a text file named ") + name + QStringLiteral(" using NotePad with 1 tip per line. ") +
           QStringLiteral("Then place it in the same directory as the application. ");
}

QString shownLineText(const QString& line) { return platform::shownLineBreaks(line, platform::Pilcrow::Kept); }

GuideFile GuideFile::open(const QString& path) {
    GuideFile guide;
    if (path.isEmpty() || !QFileInfo(path).isFile()) return guide;
    auto lines = platform::readTextLines(path);
    if (!lines) return guide;
    // Every line is held in memory, and later reads take from lines_.
    guide.lines_ = std::move(*lines);
    guide.open_ = true;
    return guide;
}

std::optional<QString> GuideFile::readLine() {
    // next_ only moves forward, so each line is read once until close resets it.
    if (next_ >= lines_.size()) return std::nullopt;
    return lines_.at(next_++);
}

std::variant<GuidePage, GuideError> GuideFile::readPage() {
    if (!open_) return GuideError{kErrorFileNotOpen, QStringLiteral("Bad file name or number")};
    const GuideError pastEnd{kErrorPastEnd, QStringLiteral("Input past end of file")};
    const auto title = readLine();
    if (!title) return pastEnd;
    const auto text = readLine();
    if (!text) return pastEnd;
    return GuidePage{*title, *text};
}

void GuideFile::close() {
    // Clearing the lines and resetting next_ leaves the guide in its default state, so every read
    // reports a guide that is not open.
    lines_.clear();
    next_ = 0;
    open_ = false;
}

QString guideStepTitle(int step, const QString& title) {
    return QStringLiteral("Step ") + QString::number(step) + QStringLiteral(" - ") + title;
}

QString guideErrorTitle(int number) {
    return QStringLiteral("Error! - (") + QString::number(number) + QStringLiteral(")");
}

QString guideWelcomeText() {
    return QStringLiteral("New to Tintforge? To get started just click the ") + QStringLiteral("\"Next\"") +
           QStringLiteral(" button below for a quick understanding of Tintforge, how it works and how to use it!");
}

}  // namespace tintforge
