#include "designer/documents/model/caption_layout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <optional>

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
    CaptionLines result;
    QString line;        // text counted on the current line
    QString rest = caption;
    QString movedWord;   // a last word that went to a new line after it had been added
    const QChar space(QLatin1Char(' '));
    for (;;) {
        qsizetype p = rest.indexOf(space) + 1;  // 1-based position of the next space, 0 for none
        QString tail;
        if (p == 0) {
            if (rest.isEmpty() || line.isEmpty()) break;
            tail = rest;
            line += rest;
            rest.clear();
        }
        const bool restEndsInSpace = !rest.isEmpty() && rest.back() == space;
        const QString candidate = line + rest.left(restEndsInSpace ? p - 1 : p);
        if (width(candidate) > available && wordsOnLine > 0) {
            wordsOnLine = 0;
            ++result.count;
            const QString finished = line.left(line.size() - tail.size());
            if (!finished.isEmpty()) result.lines.append(finished);
            movedWord = tail;
            line.clear();
        } else {
            ++wordsOnLine;
            line += rest.left(p);
            rest = rest.mid(p);
        }
    }
    const QString last = movedWord.isEmpty() ? line + rest : movedWord;
    if (!last.isEmpty() || result.lines.isEmpty()) result.lines.append(last);
    return result;
}

}  // namespace documents
