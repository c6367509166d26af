/*
 * Gives the recording print service a PDF page of 550 by 750 points with no margins, and answers
 * each request from the front of its script with a cancel, an error text or a PDF job.
 */
#include "platform/testing/print_recorder.h"

#include <QPageSize>
#include <QSizeF>

namespace platform::fakes {

// 20 twips make a point.
PrintRecorder::PrintRecorder()
    : page(QPageSize(QSizeF(550, 750), QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)) {}

PrintChoice PrintRecorder::choose(QWidget*, const PrintRequest& request) {
    requests.push_back(request);
    // An empty script gives a default PrintChoice, which cancels.
    if (answers.empty()) return {};
    const Answer a = answers.front();
    answers.pop_front();
    switch (a.kind) {
    case Answer::Kind::Cancel: return {};
    case Answer::Kind::Error: return {nullptr, a.text};
    // The job writes to the scripted path using this recorder's page layout and the scripted
    // selection flag.
    case Answer::Kind::Pdf: return {pdfPrintJob(a.text, page, a.selection), {}};
    }
    return {};
}

}  // namespace platform::fakes
