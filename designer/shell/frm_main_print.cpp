// File > "&Print...": a browser prints its sheet of thumbnails, a document one layer centred or
// its three layers on one page.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "designer/documents/frm_document.h"
#include "designer/export/layer_print.h"
#include "designer/hosts/contact_sheet_source.h"
#include "designer/program_info.h"
#include "designer/shell/frm_main.h"
#include "platform/printing.h"
#include "platform/twips.h"
#include "platform/ui.h"

namespace tintforge {
namespace {

void reportPrintFailure(QWidget* parent, const QString& reason) {
    platform::ui().message(parent, kProgramTitle + QStringLiteral(" could not print.\n") + reason,
                           platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kProgramTitle);
}

// Why the job did not reach its printer, or empty when it did.
QString failureOf(const platform::PrintJob& job, bool painted) {
    const QString printer = job.failure();
    if (!printer.isEmpty()) return printer;
    return painted ? QString() : QStringLiteral("The printer could not start the document.");
}

// The printer dialog; a job, or nothing after a cancel or a reported error.
std::unique_ptr<platform::PrintJob> choosePrinter(QWidget* parent, bool selectionRange) {
    platform::PrintChoice choice = platform::printing().choose(parent, {QStringLiteral("Print"), selectionRange});
    if (!choice.job && !choice.error.isEmpty()) reportPrintFailure(parent, choice.error);
    return std::move(choice.job);
}

}  // namespace

void frmMain::mnuFilePrint_Click() {
    QMdiSubWindow* sub = mdi->currentSubWindow();
    if (!sub) return;
    if (auto* sheet = dynamic_cast<ContactSheetSource*>(sub->widget())) {
        // The sheet needs a printer or a PDF file's name: the dialog asks once, for the whole sheet.
        const auto job = choosePrinter(this, false);
        if (!job) return;
        const bool painted = sheet->PrintMe(job->device());
        if (const QString failure = failureOf(*job, painted); !failure.isEmpty()) reportPrintFailure(this, failure);
        return;
    }
    frmDocument* doc = activeDocument();
    if (!doc) return;
    // The drawn template as shown, flattened before the dialog; it stays so after a cancel.
    if (doc->model.TemplateType == 0 && doc->selectedTab() == 1) PrintScreen(1);
    const auto job = choosePrinter(this, true);
    if (!job) return;
    const int layer = job->selectionChosen() ? doc->selectedTab() : 0;
    const auto painted = imageout::paintLayersPage(job->device(), doc->layers(), layer, platform::kTwipsPerPixel);
    if (const QString failure = failureOf(*job, painted == imageout::PagePainted::Done); !failure.isEmpty())
        reportPrintFailure(this, failure);
}

}  // namespace tintforge
