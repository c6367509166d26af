#pragma once
// Printing: the system's printer dialog chooses a printer or a PDF file, and the document is
// painted on the paged device it gives. Painting ends with the painter; the job then tells
// whether the printer took it.
#include <QString>
#include <memory>

class QPageLayout;
class QPagedPaintDevice;
class QWidget;

namespace platform {

struct PrintRequest {
    QString title;
    // Offers "Selection" as the print range, preselected; the dialog never offers a page range.
    bool selectionRange = false;
};

// One print document.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual QPagedPaintDevice& device() = 0;
    // The user kept the selection range.
    virtual bool selectionChosen() const = 0;
    // After the painter ended: why the printer did not take the document, or empty.
    virtual QString failure() const = 0;
};

// What the dialog gave: a job, an error, or neither when the user cancelled.
struct PrintChoice {
    std::unique_ptr<PrintJob> job;
    QString error;
};

class Printing {
public:
    virtual ~Printing() = default;
    virtual PrintChoice choose(QWidget* parent, const PrintRequest& request) = 0;
};

Printing& printing();
// Installs a print service (nullptr restores the desktop one); returns the one it replaces.
Printing* installPrinting(Printing* service);

// The desktop service loads the printer dialog from this library, beside the program, on the
// first print (found by findModule in modules.h); without it, printing reports an error.
inline constexpr char kPrintModuleName[] = "libplatform_print.so";

// A job that writes a PDF file with the given page, without a dialog. Defined in that library:
// a program that calls it links the library (target platform_printer).
std::unique_ptr<PrintJob> pdfPrintJob(const QString& path, const QPageLayout& page, bool selectionChosen = false);

}  // namespace platform
