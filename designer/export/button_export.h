#pragma once
// Button image export: every visible button object cut from the Output layer and written to
// the Exports folder as a bitmap or a JPEG file, named by caption or running number.
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "designer/export/menu_export.h"

namespace imageout {

// The program-wide options; not stored between runs.
struct ButtonExportOptions {
    QString prefix;  // ExportPrefix
    QString suffix;  // ExportSuffix
    int nameBy = 1;  // ExportNameBy: -1 by caption, up to 5 by number, above 5 the dialog was cancelled
    int asJpeg = 0;  // ExportAsJpeg: 1 JPEG files
    bool cancelled() const { return nameBy > 5; }
};

// ExportButtonFileName: caption (nameBy -1) or n between prefix and suffix, keeping only digits,
// letters A-Z and a-z, '-', '.', '(', ')' and the blank. No extension.
QString exportButtonFileName(const ButtonExportOptions& options, const QString& caption, int n);

// What the export shows while it runs: the busy dialog's caption, and the stop flag read once per button.
class ButtonExportProgress {
public:
    virtual ~ButtonExportProgress() = default;
    // "Exporting Button " n "..."; lets pending events through; false when a stop was asked for.
    virtual bool startButton(int n) = 0;
};

struct ButtonExportResult {
    int written = 0;      // files written
    QStringList failed;   // paths that could not be written, with the reason
};

// Writes the buttons into folder (made when missing). A file that cannot be written is listed
// in the result and the export goes on with the next button.
ButtonExportResult exportButtonImages(const std::vector<ExportObject>& objects, const QImage& output,
                                      const ButtonExportOptions& options, const QString& folder, int jpegQuality,
                                      ButtonExportProgress& progress);

// The closing message: "<n> Buttons exported." and the files that could not be written.
QString buttonExportMessage(const ButtonExportResult& result);

}  // namespace imageout
