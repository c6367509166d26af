#pragma once
// Message boxes and the common file and colour dialogs. A cancelled dialog answers with an
// empty result.
#include <QColor>
#include <QString>

class QWidget;

namespace platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Exclamation, Question, Critical };
enum class MsgResult { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString title;
    QString folder;    // start folder
    QString fileName;  // proposed name
    // Filter in pairs "Description|pattern|Description|pattern"; patterns separated by ';'.
    QString filter;
    bool confirmOverwrite = true;  // save dialog: ask before replacing a file
};

class Ui {
public:
    virtual ~Ui() = default;
    virtual MsgResult message(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                              const QString& title) = 0;
    // The chosen path, or empty on Cancel.
    virtual QString openFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual QString saveFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // The colour chosen starting from `start`, or an invalid colour on Cancel.
    virtual QColor colour(QWidget* parent, const QColor& start) = 0;
    virtual void beep() = 0;
};

Ui& ui();
// Installs a Ui (nullptr restores the desktop one); returns the one it replaces.
Ui* installUi(Ui* u);

// "Text (*.txt)|*.txt|All (*.*)|*.*" as a Qt name filter list "Text (*.txt);;All (*.*)".
QString qtNameFilters(const QString& pipeFilter);

}  // namespace platform
