#pragma once
// The template file (.tpl), also the form of the object-undo snapshots (.tuf):
//   line 1   "Tintforge Template Definition File. Version 4.0.0" (the major version is character 45)
//   line 2   grid spacing, at least 2 digits
//   line 3   canvas height, at least 3 digits
//   line 4   canvas width, at least 3 digits
//   line 5   snap to grid, "1" or "0"
//   line 6   the prototype's object line
//   then     one object line per live object, in index order
//   last     an empty line
// Windows-1252, every line ended by CR LF.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/safe_file.h"
#include "designer/documents/model/template_document.h"

namespace documents {

inline constexpr int kTemplateMajorVersion = 4;
inline constexpr int kTemplateMinorVersion = 0;
inline constexpr int kTemplateRevision = 0;

QString templateHeader();

// The values of lines 2 to 5: the grid-spacing slider, the canvas-size sliders and the snap flag.
struct TemplateSettings {
    int gridSpacing = 4;
    int height = 0;
    int width = 0;
    int snapGrid = 1;
};

// The exact bytes of the file: the prototype and every live object, renumbered 1 to n on reading.
QByteArray templateFileBytes(const TemplateDocument& doc, const TemplateSettings& settings);

// Writes the file through the safe replace; a failure leaves any old file as it was and is
// returned with its reason.
platform::WriteResult SaveTemplateFile(const QString& TemplateFile, const TemplateDocument& doc,
                                       const TemplateSettings& settings);

// What a template file holds, read in full before any document is touched.
struct TemplateFileContents {
    int majorVersion = 0;  // 0 when character 45 of line 1 is not a digit
    // Lines 2 to 5; empty when the line is missing or not a number (its target stays unchanged).
    std::optional<int> gridSpacing;
    std::optional<int> height;
    std::optional<int> width;
    std::optional<int> snapGrid;
    // The document's prototype with line 6 read over it (unchanged without a line 6).
    TemplateObject prototype;
    // The objects, in file order: each a copy of the new prototype with its line read over it.
    std::vector<TemplateObject> objects;
    // Object lines not read to their end: 0 for the prototype's line, n for object n.
    std::vector<int> partialLines;
};

// Reads the lines of a template file. An empty line ends the object list.
TemplateFileContents parseTemplateFile(const QStringList& lines, const TemplateObject& currentPrototype,
                                       const QStringList& fontNames);

struct TemplateReadResult {
    std::optional<TemplateFileContents> contents;  // empty when the file could not be read
    QString error;
    bool tooLarge = false;  // the file is larger than any template: the error says so
    explicit operator bool() const { return contents.has_value(); }
};

// Reads and parses a template file; a file that cannot be opened, or of more than 64 MB, gives
// no contents.
TemplateReadResult readTemplateFile(const QString& path, const TemplateObject& currentPrototype,
                                    const QStringList& fontNames);

// Replaces the document's objects and prototype with the file's, numbered 1 to n, sets its grid
// spacing and snap flag when the file has them, makes it a drawn template with no current object,
// and lays the objects out. The canvas size is the caller's (through its size sliders).
void LoadTemplate(TemplateDocument& doc, const TemplateFileContents& contents,
                  const TextMeasurer& measurer = fontMeasurer());

}  // namespace documents
