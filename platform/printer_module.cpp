// Printing over Qt Print Support, built as a library of its own that the designer loads when it
// first prints, so that Print Support is not mapped before its first window.
#include "platform/printing.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {
namespace {

class PrinterJob final : public PrintJob {
public:
    // HighResolution paints at the printer's own resolution rather than the screen's.
    PrinterJob() : printer_(QPrinter::HighResolution) {}
    QPrinter& printer() { return printer_; }
    QPagedPaintDevice& device() override { return printer_; }
    bool selectionChosen() const override { return printer_.printRange() == QPrinter::Selection; }
    QString failure() const override {
        // Only Error and Aborted yield a message; an Error names the output file when one is set
        // (printing to a file or to PDF) and the printer otherwise.
        switch (printer_.printerState()) {
        case QPrinter::Error:
            return printer_.outputFileName().isEmpty()
                       ? QStringLiteral("The printer \"%1\" did not take the document.").arg(printer_.printerName())
                       : QStringLiteral("The file \"%1\" could not be written.").arg(printer_.outputFileName());
        case QPrinter::Aborted: return QStringLiteral("Printing was stopped.");
        default: return {};
        }
    }

private:
    QPrinter printer_;
};

class PrinterDialogPrinting final : public Printing {
public:
    PrintChoice choose(QWidget* parent, const PrintRequest& request) override {
        auto job = std::make_unique<PrinterJob>();
        QPrinter& printer = job->printer();
        // Set before the dialog opens, so Selection is already chosen when the request offers it.
        printer.setPrintRange(request.selectionRange ? QPrinter::Selection : QPrinter::AllPages);
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(request.title);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, request.selectionRange);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        // A rejected dialog gives a null job and an empty error, which callers read as cancelled.
        if (dialog.exec() != QDialog::Accepted) return {};
        // The dialog can be accepted with a printer that is not usable; that is reported as an
        // error instead of a job.
        if (!printer.isValid())
            return {nullptr, QStringLiteral("The printer \"%1\" is not available.").arg(printer.printerName())};
        return {std::move(job), {}};
    }
};

}  // namespace

// Needs no dialog: the page layout and range come from the caller and the output goes to the PDF
// file at path.
std::unique_ptr<PrintJob> pdfPrintJob(const QString& path, const QPageLayout& page, bool selectionChosen) {
    auto job = std::make_unique<PrinterJob>();
    QPrinter& printer = job->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(page);
    printer.setPrintRange(selectionChosen ? QPrinter::Selection : QPrinter::AllPages);
    return job;
}

}  // namespace platform

// Declared extern "C" so its name stays unmangled and the loader of the print library can find it
// by the string "platform_print_create"; the caller owns the object it returns.
extern "C" Q_DECL_EXPORT platform::Printing* platform_print_create() { return new platform::PrinterDialogPrinting; }
