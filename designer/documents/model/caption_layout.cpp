#include "designer/documents/model/caption_layout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <optional>

#include "platform/line_width.h"
#include "platform/numeric.h"

namespace documents {

QFont captionFont(const LblText& label) {
    QFont font(label.fontName);
    const int pixels = platform::roundClamped<int>(label.fontSize * 96.0 / 72.0, 1, 1000);
    font.setPixelSize(pixels);
    font.setBold(label.fontBold);
    font.setItalic(label.fontItalic);
    font.setUnderline(label.fontUnderline);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setKerning(false);
    return font;
}

namespace {

void clearFontMeasurerCache();

class FontMeasurer final : public TextMeasurer {
public:
    int textWidth(const QString& text, const LblText& label) const override {
        return metrics(label).horizontalAdvance(text);
    }
    int lineHeight(const LblText& label) const override { return metrics(label).height(); }

    void clear() const {
        cached_.reset();
        cleanupRegistered_ = false;
    }

private:
    // Measured on an image, the device the painter draws on. Captions are measured many times in
    // a row in one font, so the metrics of the last font are kept, until the application goes.
    const QFontMetrics& metrics(const LblText& label) const {
        static const QImage device(1, 1, QImage::Format_RGB32);
        if (cached_ && cachedName_ == label.fontName && cachedSize_ == label.fontSize &&
            cachedBold_ == label.fontBold && cachedItalic_ == label.fontItalic)
            return *cached_;
        if (!cleanupRegistered_) {
            qAddPostRoutine(&clearFontMeasurerCache);
            cleanupRegistered_ = true;
        }
        LblText plain = label;
        plain.fontUnderline = false;  // underline does not change the measure
        cached_.emplace(captionFont(plain), &device);
        cachedName_ = label.fontName;
        cachedSize_ = label.fontSize;
        cachedBold_ = label.fontBold;
        cachedItalic_ = label.fontItalic;
        return *cached_;
    }

    mutable std::optional<QFontMetrics> cached_;
    mutable bool cleanupRegistered_ = false;
    mutable QString cachedName_;
    mutable double cachedSize_ = 0;
    mutable bool cachedBold_ = false;
    mutable bool cachedItalic_ = false;
};

const FontMeasurer& theFontMeasurer() {
    static const FontMeasurer measurer;
    return measurer;
}

void clearFontMeasurerCache() { theFontMeasurer().clear(); }

}  // namespace

const TextMeasurer& fontMeasurer() { return theFontMeasurer(); }

CaptionLines wrapCaption(const QString& caption, int available,
                         const std::function<int(const QString&)>& width, int& wordsOnLine) {
    // The text is never copied while it is counted: the current line is caption[lineStart, pos)
    // and the rest still to count is caption[pos, end).
    CaptionLines result;
    const QChar space(QLatin1Char(' '));
    const qsizetype end = caption.size();
    const bool captionEndsInSpace = end > 0 && caption.back() == space;
    qsizetype lineStart = 0;
    qsizetype pos = 0;
    qsizetype movedWord = -1;  // start of a last word that went to a new line after it had been added
    platform::LineWidth line(caption, width);
    for (;;) {
        const qsizetype nextSpace = pos < end ? caption.indexOf(space, pos) : -1;
        qsizetype wordEnd;       // the word and its following space
        qsizetype candidateEnd;  // what is measured: the word without that space when the caption ends in one
        qsizetype tail = -1;     // a last word without a following space, taken onto the line
        if (nextSpace < 0) {
            if (pos == end || lineStart == pos) break;
            tail = pos;
            wordEnd = candidateEnd = end;
        } else {
            wordEnd = nextSpace + 1;
            candidateEnd = captionEndsInSpace ? nextSpace : wordEnd;
        }
        if (line.exceeds(lineStart, pos, candidateEnd, available) && wordsOnLine > 0) {
            wordsOnLine = 0;
            ++result.count;
            if (pos > lineStart) result.lines.append(caption.mid(lineStart, pos - lineStart));
            movedWord = tail;
            if (tail >= 0) pos = end;
            lineStart = pos;
            line.restart();
        } else {
            ++wordsOnLine;
            line.accept(candidateEnd, wordEnd);
            pos = wordEnd;
        }
    }
    const QString last = movedWord >= 0 ? caption.mid(movedWord) : caption.mid(lineStart);
    if (!last.isEmpty() || result.lines.isEmpty()) result.lines.append(last);
    return result;
}

}  // namespace documents
