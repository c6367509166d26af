// A designer whose program folder it cannot keep its files in: settings and user folders go to
// the user's configuration and data folders, what ships is still read from the program folder.
#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer_fixture.h"
#include "main_window_controls.h"

using namespace tintforge;

namespace {

class InstalledDesigner : public DesignerFixture {
protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) saved_.push_back({name, qgetenv(name)});
        qputenv("XDG_CONFIG_HOME", home.file("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.file("data").toUtf8());
        // A file where the program's Templates folder should be: nobody, root included, can keep
        // templates there.
        folder.write("Templates", "not a folder");
        QDir(folder.path()).mkpath("Effects");
        folder.write("Effects/Shipped.efx", testkit::TempFolder::read(folder.file("default.efx")));
    }
    void TearDown() override {
        DesignerFixture::TearDown();
        for (const auto& [name, value] : saved_) {
            if (value.isNull()) qunsetenv(name);
            else qputenv(name, value);
        }
    }
    QString config() const { return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation); }
    QString data() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

    testkit::TempFolder home;

private:
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

}  // namespace

TEST_F(InstalledDesigner, KeepsSettingsAndUserFoldersInTheUsersFolders) {
    ASSERT_TRUE(config().startsWith(home.path())) << config().toStdString();
    QDir().mkpath(data() + "/Effects");
    QFile::copy(folder.file("default.efx"), data() + "/Effects/Mine.efx");
    frmMain& w = start();
    EXPECT_EQ(w.state.TPLDir, data() + "/Templates/");
    EXPECT_EQ(w.state.BMPDir, data() + "/Exports/");
    EXPECT_EQ(w.state.EFXDir, data() + "/Effects/");
    for (const char* sub : {"Templates", "Exports", "Effects"}) EXPECT_TRUE(QFileInfo(data() + "/" + sub).isDir()) << sub;
    EXPECT_FALSE(QFileInfo::exists(folder.file("Exports")));
    EXPECT_TRUE(QFileInfo::exists(config() + "/Tintforge.ini")) << "written at the first start";
    EXPECT_FALSE(QFileInfo::exists(folder.file("Tintforge.ini")));

    // The Effects menu lists the shipped effects and the user's own.
    QStringList listed;
    for (QAction* a : mainui::mnuEffect(w))
        if (a->isVisible()) listed << a->text();
    EXPECT_EQ(listed, (QStringList{"Mine", "Shipped"}));
    w.mnuEffect_Click(static_cast<int>(listed.indexOf("Shipped")));
    EXPECT_EQ(w.state.EFXFile, folder.file("Effects/Shipped.efx"));
    w.mnuEffect_Click(static_cast<int>(listed.indexOf("Mine")));
    EXPECT_EQ(w.state.EFXFile, data() + "/Effects/Mine.efx");

    // Saving the default effects asks for a name in the user's Effects folder.
    w.mnuRevert_Click();
    EXPECT_EQ(w.state.EFXFile, folder.file("default.efx"));
    scripted.ui.calls.clear();
    w.mnuSaveEffects_Click();
    ASSERT_EQ(scripted.ui.calls.size(), 1u);
    EXPECT_EQ(scripted.ui.calls[0].request.folder, data() + "/Effects/");

    // The settings are written back where they were read.
    QFile::remove(config() + "/Tintforge.ini");
    w.INI_Save();
    EXPECT_TRUE(QFileInfo::exists(config() + "/Tintforge.ini"));
}

TEST_F(DesignerFixture, APortableCopyKeepsEverythingInItsOwnFolder) {
    frmMain& w = start();
    EXPECT_EQ(w.state.TPLDir, folder.path() + "/Templates/");
    EXPECT_EQ(w.state.EFXDir, folder.path() + "/Effects/");
    for (const char* sub : {"Templates", "Exports", "Effects"}) EXPECT_TRUE(QFileInfo(folder.file(sub)).isDir()) << sub;
    EXPECT_TRUE(QFileInfo::exists(folder.file("Tintforge.ini")));
}
