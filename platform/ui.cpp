#include "ui.h"

#include "service.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace platform {
namespace {

class DesktopUi final : public Ui {
public:
    MsgResult message(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& title) override {
        QMessageBox box(parent);
        box.setWindowTitle(title);
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        switch (icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        switch (buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        switch (box.exec()) {
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Ok: return MsgResult::Ok;
        default: return MsgResult::Cancel;
        }
    }

    QString openFile(QWidget* parent, const FileDialogRequest& r) override {
        return QFileDialog::getOpenFileName(parent, r.title, startPath(r), qtNameFilters(r.filter));
    }

    QString saveFile(QWidget* parent, const FileDialogRequest& r) override {
        QFileDialog::Options options;
        if (!r.confirmOverwrite) options |= QFileDialog::DontConfirmOverwrite;
        return QFileDialog::getSaveFileName(parent, r.title, startPath(r), qtNameFilters(r.filter), nullptr,
                                            options);
    }

    void beep() override { QApplication::beep(); }

private:
    static QString startPath(const FileDialogRequest& r) {
        if (r.fileName.isEmpty()) return r.folder;
        if (r.folder.isEmpty()) return r.fileName;
        return r.folder.endsWith(QLatin1Char('/')) ? r.folder + r.fileName : r.folder + QLatin1Char('/') + r.fileName;
    }
};

ServiceSlot<Ui, DesktopUi>& slot() {
    static ServiceSlot<Ui, DesktopUi> current;
    return current;
}

}  // namespace

Ui& ui() { return slot().get(); }

Ui* installUi(Ui* u) { return slot().install(u); }

QString qtNameFilters(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses; add them when the description has none.
        if (!description.contains(QLatin1Char('('))) description += QStringLiteral(" (") + patterns + QLatin1Char(')');
        else if (!description.contains(patterns)) description = description.left(description.indexOf(QLatin1Char('('))).trimmed() +
                                                                QStringLiteral(" (") + patterns + QLatin1Char(')');
        filters << description;
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace platform
