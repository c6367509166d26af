/*
 * Provides the desktop Ui behind a replaceable slot, together with the conversion of the program's
 * pipe-separated file filters into Qt's form. ui() returns whatever the slot holds, and installUi
 * swaps it and hands back the previous one. The desktop implementation shows messages through
 * MessageDialog and uses Qt's static file and colour dialogs. Each file dialog is given a start
 * path built from the request's folder and proposed name, and a filter converted by qtNameFilters.
 * Qt's empty string or invalid colour on Cancel is passed on unchanged, matching the Ui contract.
 */
#include "ui.h"

#include "platform/message_dialog.h"
#include "service.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

namespace platform {
namespace {

class DesktopUi final : public Ui {
public:
    MsgResult message(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& title) override {
        MessageDialog box(parent, text, buttons, icon, title);
        return box.ask();
    }

    QString openFile(QWidget* parent, const FileDialogRequest& r) override {
        return QFileDialog::getOpenFileName(parent, r.title, startPath(r), qtNameFilters(r.filter));
    }

    QString saveFile(QWidget* parent, const FileDialogRequest& r) override {
        QFileDialog::Options options;
        // Qt confirms an overwrite by default, so the option is added only when the request asks
        // not to.
        if (!r.confirmOverwrite) options |= QFileDialog::DontConfirmOverwrite;
        return QFileDialog::getSaveFileName(parent, r.title, startPath(r), qtNameFilters(r.filter), nullptr,
                                            options);
    }

    QColor colour(QWidget* parent, const QColor& start) override { return QColorDialog::getColor(start, parent); }

    void beep() override { QApplication::beep(); }

private:
    static QString startPath(const FileDialogRequest& r) {
        // Joins folder and name with one slash: "/a" and "b" give "/a/b", "/a/" and "b" also give
        // "/a/b", and an empty folder gives "b".
        if (r.fileName.isEmpty()) return r.folder;
        if (r.folder.isEmpty()) return r.fileName;
        return r.folder.endsWith(QLatin1Char('/')) ? r.folder + r.fileName : r.folder + QLatin1Char('/') + r.fileName;
    }
};

ServiceSlot<Ui, DesktopUi>& slot() {
    // A function-local static is built on first use, so installUi and ui work even when called
    // during other files' static initialisation.
    static ServiceSlot<Ui, DesktopUi> current;
    return current;
}

}  // namespace

Ui& ui() { return slot().get(); }

Ui* installUi(Ui* u) { return slot().install(u); }

QString qtNameFilters(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Walks the list in pairs; a trailing description with no pattern after it is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // Qt separates patterns with spaces, not ';': "*.txt;*.log" becomes "*.txt *.log".
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses; add them when the description has none.
        if (!description.contains(QLatin1Char('('))) description += QStringLiteral(" (") + patterns + QLatin1Char(')');
        else if (!description.contains(patterns)) description = description.left(description.indexOf(QLatin1Char('('))).trimmed() +
                                                                QStringLiteral(" (") + patterns + QLatin1Char(')');
        // Now each description ends with its patterns in parentheses: "All (*.*)" with "*.*" stays
        // as it is, and "Pics (bmp)" with "*.bmp" becomes "Pics (*.bmp)".
        filters << description;
    }
    // ";;" is the separator Qt uses between name filters.
    return filters.join(QStringLiteral(";;"));
}

}  // namespace platform
