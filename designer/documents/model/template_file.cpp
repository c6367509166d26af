/*
 * Writes and reads the template file. templateFileBytes joins the header, the four settings lines,
 * the prototype's line and each live object's line; readTemplateFile limits the size, then
 * parseTemplateFile turns the lines into TemplateFileContents without touching any document.
 * LoadTemplate then puts those contents into a document and lays them out. Hidden and deleted
 * objects are not saved, so the objects come back renumbered without gaps.
 */
#include "designer/documents/model/template_file.h"

#include <QFileInfo>

#include "designer/documents/model/object_line.h"
#include "platform/text_file.h"

namespace documents {
namespace {

// Object indices are 16-bit.
constexpr int kMaxObjects = 32767;
// Far above any template (32767 object lines of a few hundred characters); larger files are not read.
constexpr qint64 kMaxFileBytes = 64ll * 1024 * 1024;

QString padded(int value, int width) {
    const QString s = QString::number(value < 0 ? -static_cast<long long>(value) : value)
                          .rightJustified(width, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + s : s;
}

}  // namespace

QString templateHeader() {
    return QStringLiteral("Tintforge Template Definition File. Version %1.%2.%3")
        .arg(kTemplateMajorVersion)
        .arg(kTemplateMinorVersion)
        .arg(kTemplateRevision);
}

QByteArray templateFileBytes(const TemplateDocument& doc, const TemplateSettings& settings) {
    QStringList lines;
    // Padded to the widths the format names: a grid spacing of 4 becomes "04" and a height of 75
    // becomes "075".
    lines << templateHeader() << padded(settings.gridSpacing, 2) << padded(settings.height, 3)
          << padded(settings.width, 3) << QString::number(settings.snapGrid);
    // The lines carry no index: reading numbers objects by their position after the prototype's
    // line.
    lines << GetClipIt(doc, 0, kItemNoPrefix);
    for (int i = 1; i <= doc.ObjCnt(); ++i)
        if (doc.isLive(i)) lines << GetClipIt(doc, i, kItemNoPrefix);
    // The trailing empty entry becomes the empty last line, which is where parseTemplateFile stops
    // reading objects.
    lines << QString();
    return platform::joinLinesCrLf(lines);
}

platform::WriteResult SaveTemplateFile(const QString& TemplateFile, const TemplateDocument& doc,
                                       const TemplateSettings& settings) {
    return platform::writeFileSafely(TemplateFile, templateFileBytes(doc, settings));
}

TemplateFileContents parseTemplateFile(const QStringList& lines, const TemplateObject& currentPrototype,
                                       const QStringList& fontNames) {
    TemplateFileContents c;
    c.prototype = currentPrototype;
    // Character 45 is the digit after "Version ", so only a one-digit major version is read.
    // Otherwise it stays 0, and SetClipit then expects no font name.
    if (!lines.isEmpty() && lines[0].size() >= 45) {
        const QChar major = lines[0].at(44);
        if (major >= QLatin1Char('0') && major <= QLatin1Char('9')) c.majorVersion = major.unicode() - u'0';
    }
    // A missing line gives an empty value, so LoadTemplate leaves the matching setting as it was.
    const auto number = [&lines](int index) -> std::optional<int> {
        if (index >= lines.size()) return std::nullopt;
        return readWholeNumber(lines[index]);
    };
    c.gridSpacing = number(1);
    c.height = number(2);
    c.width = number(3);
    c.snapGrid = number(4);

    for (qsizetype k = 5; k < lines.size(); ++k) {
        const QString& line = lines[k];
        if (line.isEmpty()) break;
        const int n = static_cast<int>(k - 5);
        if (n == 0) {
            if (!SetClipit(c.prototype, line, c.majorVersion, 0, fontNames)) c.partialLines.push_back(0);
            continue;
        }
        // Reading stops past 32767 objects, because object indices are 16-bit.
        if (n > kMaxObjects) break;
        TemplateObject o = c.prototype;
        // Objects start hidden; LoadTemplate's DrawAll shows each one that is not deleted.
        o.imgObject.visible = false;
        o.imgObject.deleted = false;
        if (!SetClipit(o, line, c.majorVersion, 0, fontNames)) c.partialLines.push_back(n);
        c.objects.push_back(std::move(o));
    }
    return c;
}

TemplateReadResult readTemplateFile(const QString& path, const TemplateObject& currentPrototype,
                                    const QStringList& fontNames) {
    // A folder is refused with its own message before any read is tried.
    if (QFileInfo(path).isDir()) return {std::nullopt, QStringLiteral("%1 is a folder").arg(path)};
    const platform::BoundedTextRead read = platform::readTextLinesUpTo(path, kMaxFileBytes);
    // The limit is reported in MB: the byte count shifted right by 20, which gives 64.
    if (read.tooLarge)
        return {std::nullopt,
                QStringLiteral("%1 is larger than %2 MB: too large for a template").arg(path).arg(kMaxFileBytes >> 20),
                true};
    if (!read.lines) return {std::nullopt, read.error};
    return {parseTemplateFile(*read.lines, currentPrototype, fontNames), {}};
}

void LoadTemplate(TemplateDocument& doc, const TemplateFileContents& contents, const TextMeasurer& measurer) {
    doc.objects.clear();
    doc.objects.reserve(contents.objects.size() + 1);
    doc.objects.push_back(contents.prototype);
    doc.objects.insert(doc.objects.end(), contents.objects.begin(), contents.objects.end());
    // No object is current, so the formatting commands act on the prototype until one is chosen.
    doc.ObjIndex = 0;
    doc.TemplateType = 0;
    // Only values the file actually has replace the document's; the height and width are not
    // applied here.
    if (contents.gridSpacing) doc.GridSpac = *contents.gridSpacing;
    if (contents.snapGrid) doc.SnapGrid = *contents.snapGrid;
    // Lays out every object from the file and shows it.
    doc.DrawAll(measurer);
}

}  // namespace documents
