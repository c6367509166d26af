#pragma once
// An export host over a small document in memory: it records what the export asks of the
// document and the dialog, and writes files into real folders through the default members.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <set>
#include <vector>

#include "designer/export/menu_export.h"

namespace exporttest {

class RecordingExportHost : public imageout::ExportHost {
public:
    // The document.
    std::vector<imageout::ExportObject> documentObjects;
    QImage output;
    QImage templateLayer;
    QRgb key = qRgb(255, 0, 255);
    int tab = 3;
    std::vector<QImage> undoStack;  // the newest last
    bool rendersPush = true;        // the renders push the Output layer before they change it
    int stopAtRender = 0;           // the render with this number (from 1) is stopped
    // Dialog answers.
    platform::MsgResult confirmAnswer = platform::MsgResult::Ok;
    platform::LaunchStatus launchAnswer = platform::LaunchStatus::Started;
    std::set<QString> failingWrites;  // file names whose write fails

    // What happened: document and file actions in order, the messages, the highlights.
    QStringList log;
    QStringList messages;
    QStringList highlights;
    std::vector<platform::LaunchRequest> launches;
    QString shownName, shownFolder;
    bool commandsDisabled = false;
    bool restored = false;

    std::vector<imageout::ExportObject> objects() const override { return documentObjects; }
    QImage outputLayer() const override { return output; }
    QImage templateSnapshot() override {
        log << "snapshot";
        tab = 1;
        return templateLayer;
    }
    QRgb transparencyKey() const override { return key; }
    void selectOutputTab() override { tab = 3; }
    bool smoothCorners() override { return render("smooth", qRgb(1, 1, 1)); }
    bool renderButtons(int state) override { return render(QStringLiteral("render %1").arg(state), qRgb(state, 0, 0)); }
    void undo() override {
        log << QStringLiteral("undo tab %1").arg(tab);
        if (undoStack.empty()) return;
        output = undoStack.back();
        undoStack.pop_back();
    }
    void keepDocument() override {
        keptOutput_ = output;
        keptTemplate_ = templateLayer;
        keptUndo_ = undoStack;
        keptTab_ = tab;
    }
    void restoreDocument() override {
        restored = true;
        output = keptOutput_;
        templateLayer = keptTemplate_;
        undoStack = keptUndo_;
        tab = keptTab_;
    }
    bool killIt() const override { return killIt_; }
    void clearKillIt() override { killIt_ = false; }

    void showNames(const QString& name, const QString& folder) override {
        shownName = name;
        shownFolder = folder;
    }
    void disableCommands() override { commandsDisabled = true; }
    void highlightStep(int k, bool on) override {
        if (on) highlights << QString::number(k);
    }
    void pumpEvents() override {}
    platform::MsgResult message(const QString& text, platform::MsgButtons buttons, platform::MsgIcon) override {
        messages << text;
        return buttons == platform::MsgButtons::OkCancel ? confirmAnswer : platform::MsgResult::Ok;
    }
    platform::WriteResult writeFile(const QString& path, const QByteArray& bytes) override {
        const QString name = QFileInfo(path).fileName();
        log << "write " + name;
        if (failingWrites.count(name)) return {false, QStringLiteral("disk full")};
        return ExportHost::writeFile(path, bytes);
    }
    platform::WriteResult copyFile(const QString& from, const QString& to) override {
        log << "copy " + QFileInfo(from).fileName();
        return ExportHost::copyFile(from, to);
    }
    platform::LaunchResult launch(const platform::LaunchRequest& request) override {
        log << "launch";
        launches.push_back(request);
        return {launchAnswer, 0};
    }

    // The document's actions only, without writes and copies.
    QStringList documentLog() const {
        QStringList out;
        for (const QString& l : log)
            if (!l.startsWith("write ") && !l.startsWith("copy ")) out << l;
        return out;
    }
    QStringList written() const {
        QStringList out;
        for (const QString& l : log)
            if (l.startsWith("write ")) out << l.mid(6);
        return out;
    }

private:
    bool render(const QString& what, QRgb paint) {
        log << what;
        ++renders_;
        if (renders_ == stopAtRender) {
            killIt_ = true;
            return false;
        }
        if (!rendersPush) return false;
        tab = 3;
        undoStack.push_back(output);
        output.fill(paint);
        return true;
    }
    int renders_ = 0;
    bool killIt_ = true;  // the export clears it first
    QImage keptOutput_, keptTemplate_;
    std::vector<QImage> keptUndo_;
    int keptTab_ = 0;
};

}  // namespace exporttest
