/*
 * Provides the process-wide print service: by default a DesktopPrinting that, on its first choose,
 * looks for the print library beside the running program, takes its platform_print_create entry
 * and forwards each request to the service it makes; installPrinting swaps in another service.
 */
#include "platform/printing.h"

#include <QFileInfo>

#include "platform/modules.h"
#include "platform/program_file.h"
#include "platform/service.h"

namespace platform {
namespace {

using CreatePrinting = Printing* (*)();

// Loads the printing library on the first print and asks through it.
class DesktopPrinting final : public Printing {
public:
    PrintChoice choose(QWidget* parent, const PrintRequest& request) override {
        // tried_ makes the lookup happen once: a missing library keeps reporting the same error
        // without searching again.
        if (!tried_) {
            tried_ = true;
            const QString file =
                findModule(QFileInfo(runningProgramFile()).path(), QString::fromLatin1(kPrintModuleName));
            if (const auto create = reinterpret_cast<CreatePrinting>(moduleEntry(file, "platform_print_create")))
                loaded_.reset(create());
        }
        if (!loaded_) return {nullptr, QStringLiteral("Printing is not available: %1 is missing.").arg(kPrintModuleName)};
        return loaded_->choose(parent, request);
    }

private:
    bool tried_ = false;
    std::unique_ptr<Printing> loaded_;
};

ServiceSlot<Printing, DesktopPrinting>& slot() {
    // A function-local static, so the slot is built on first use.
    static ServiceSlot<Printing, DesktopPrinting> s;
    return s;
}

}  // namespace

Printing& printing() { return slot().get(); }
Printing* installPrinting(Printing* service) { return slot().install(service); }

}  // namespace platform
