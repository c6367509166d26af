#pragma once
// A print service for tests: records each request and answers it from a script, printing to a
// PDF file in place of a printer.
#include <QPageLayout>
#include <deque>
#include <vector>

#include "platform/printing.h"
#include "platform/service.h"

namespace platform::fakes {

class PrintRecorder final : public Printing {
public:
    struct Answer {
        enum class Kind { Cancel, Error, Pdf } kind = Kind::Cancel;
        QString text;  // the error, or the PDF file's path
        bool selection = false;
    };
    static Answer cancel() { return {}; }
    static Answer error(const QString& text) { return {Answer::Kind::Error, text, false}; }
    static Answer pdf(const QString& path, bool selection = false) { return {Answer::Kind::Pdf, path, selection}; }

    std::deque<Answer> answers;  // an empty script cancels
    std::vector<PrintRequest> requests;
    QPageLayout page;  // of the PDF files; 11,000 by 15,000 twips without margins unless set

    PrintRecorder();
    PrintChoice choose(QWidget* parent, const PrintRequest& request) override;
};

class ScopedPrintRecorder {
public:
    PrintRecorder printer;

private:
    ScopedService<Printing> installed_{installPrinting, &printer};
};

}  // namespace platform::fakes
