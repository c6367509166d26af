/*
 * Loops on the save dialog until a name is accepted: the chosen name goes through fixName, and
 * only a changed name that already exists gets a replace question.
 */
#include "save_name.h"

#include <QFileInfo>

#include "designer/program_info.h"

namespace tintforge {

QString askSaveName(QWidget* parent, platform::FileDialogRequest request,
                    const std::function<QString(const QString&)>& fixName) {
    for (;;) {
        const QString chosen = platform::ui().saveFile(parent, request);
        if (chosen.isEmpty()) return {};
        const QString path = fixName(chosen);
        // The dialog itself already asked about an unchanged name.
        if (path == chosen || !QFileInfo::exists(path)) return path;
        const platform::MsgResult answer =
            platform::ui().message(parent, path + QStringLiteral(" already exists.\nDo you want to replace it?"),
                                   platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation, kProgramTitle);
        if (answer == platform::MsgResult::Yes) return path;
        // On No, the dialog reopens with the fixed name's folder and file name filled in.
        const QFileInfo info(path);
        request.folder = info.path() + QLatin1Char('/');
        request.fileName = info.fileName();
    }
}

}  // namespace tintforge
