#pragma once
// A designer started offscreen in a scratch program folder, with scripted dialogs.
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <memory>

#include "designer/shell/file_associations.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/startup.h"
#include "platform/folders.h"
#include "platform/key_store.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scripted_ui.h"
#include "support/open_windows.h"
#include "support/temp_folder.h"

// The middle of the close button on the title bar of a child window's frame.
inline QPoint closeButtonOf(QWidget& child) {
    auto* sub = qobject_cast<QMdiSubWindow*>(child.parentWidget());
    if (!sub) return {};
    QStyleOptionTitleBar bar;
    bar.initFrom(sub);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = sub->windowFlags();
    bar.titleBarState = sub->windowState();
    bar.rect = QRect(0, 0, sub->width(), child.geometry().top());
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, sub).center();
}

class DesignerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The program folder as the build lays it out: the shipped template and effects.
        for (const char* name : {"default.tpl", "default.efx"}) {
            const QString target = folder.file(name);
            if (!QFile::exists(target)) QFile::copy(QStringLiteral(TINTFORGE_DATA "/") + name, target);
        }
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != designer.main.get()) w->deleteLater();
        designer.main.reset();
        QApplication::processEvents();
        testkit::closeAllWindows();
    }

    tintforge::frmMain& start(const QString& commandText = {}) {
        // A timer that never fires by itself: the tests tick it.
        designer = tintforge::Main(commandText, 24 * 3600 * 1000);
        startCalls = scripted.ui.calls;  // the first-start question, when there was one
        scripted.ui.calls.clear();
        return *designer.main;
    }

    testkit::TempFolder folder;
    platform::ScopedOverride<QString> programFolder_{platform::setProgramFolder, folder.path()};
    platform::ScopedOverride<QString> keyStoreFile_{platform::KeyStore::setDefaultStoreFile,
                                                    folder.file("config/registry.json")};
    QStringList refreshedDesktopFolders;  // the desktop caches the designer asked to refresh
    platform::ScopedOverride<QString> desktopData_{platform::setDesktopDataFolder, folder.file("share")};
    platform::ScopedOverride<platform::DesktopCacheRefresh> cacheRefresh_{
        platform::setDesktopCacheRefresh, [this](const QString& f) { refreshedDesktopFolders << f; }};
    platform::fakes::ScopedScriptedUi scripted;
    platform::fakes::ScopedFixedScreen fixedScreen;
    tintforge::Designer designer;
    std::vector<platform::fakes::UiCall> startCalls;
};
