#pragma once
// A designer started offscreen in a scratch program folder, with scripted dialogs.
#include <QApplication>
#include <QMdiArea>
#include <memory>

#include "designer/shell/frm_main.h"
#include "designer/shell/startup.h"
#include "platform/folders.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scripted_ui.h"
#include "support/temp_folder.h"

class DesignerFixture : public ::testing::Test {
protected:
    void SetUp() override { platform::setProgramFolder(folder.path()); }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != designer.main.get()) w->deleteLater();
        designer.main.reset();
        QApplication::processEvents();
        platform::setProgramFolder({});
    }

    tintforge::frmMain& start(const QString& commandText = {}) {
        // A timer that never fires by itself: the tests tick it.
        designer = tintforge::Main(commandText, 24 * 3600 * 1000);
        return *designer.main;
    }

    testsupport::TempFolder folder;
    platform::fakes::ScopedScriptedUi scripted;
    platform::fakes::ScopedFixedScreen fixedScreen;
    tintforge::Designer designer;
};
