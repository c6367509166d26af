// The player kit the build lays out beside the designer, exported into a menu folder and started
// from a copy of that folder.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include "designer/export/menu_export.h"
#include "menu_editor/windows/frm_tool_tip.h"
#include "menu_editor/windows/mdi_form.h"
#include "platform/folders.h"
#include "platform/program_file.h"
#include "platform/testing/help_recorder.h"
#include "recording_export_host.h"
#include "support/menuloom_windows.h"
#include "support/temp_folder.h"
#include "support/waiting.h"

namespace {

const QString kKit = QStringLiteral(PLAYER_KIT_DIR);

// Every file below a folder, by its path from there.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A menu of one button exported with every step into `folder`, the kit copied in.
void exportMenu(const QString& folder) {
    imageout::MenuExportOptions options;
    options.nameText = QStringLiteral("brisvan");
    options.folderText = folder;
    options.caption = QStringLiteral("Menu");
    options.defaultText = QStringLiteral("Welcome");
    options.playerFiles = imageout::playerFiles();
    options.kitFolder = kKit;
    options.steps[imageout::kOpenEditor].checked = false;
    exporttest::RecordingExportHost host;
    host.output = QImage(60, 40, QImage::Format_RGB32);
    host.output.fill(qRgb(30, 60, 90));
    host.templateLayer = host.output;
    host.documentObjects = {{2, true, QRect(10, 10, 20, 10), "Exit"}, {3, true, QRect(0, 25, 60, 15), ""}};
    ASSERT_EQ(imageout::runMenuExport(options, host), imageout::ExportEnd::Finished);
}

// Whether the file holds debug information: its section names would name it.
bool hasDebugInformation(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(".debug_info");
}

}  // namespace

TEST(PlayerKit, TheBuildLaysOutEveryPlayerFileAndTheRuntime) {
    for (const QString& f : imageout::playerFiles())
        EXPECT_TRUE(QFileInfo::exists(platform::joinPath(kKit, f))) << f.toStdString();
    for (const char* program : {"Brisvan", "Menuloom", "autorun.sh"})
        EXPECT_TRUE(QFileInfo(platform::joinPath(kKit, program)).isExecutable()) << program;
    for (const char* program : {"Brisvan", "Menuloom"})
        EXPECT_FALSE(hasDebugInformation(platform::joinPath(kKit, program))) << program;
    const QStringList files = filesBelow(kKit);
    for (const char* f : {"runtime/lib/libQt6Core.so.6", "runtime/lib/libQt6Widgets.so.6",
                          "runtime/lib/libplatform_sound.so",
                          "runtime/lib/libQt6XcbQpa.so.6",
                          "runtime/lib/libicuuc.so.72", "runtime/lib/libdouble-conversion.so.3", "runtime/lib/libmd4c.so.0",
                          "runtime/plugins/platforms/libqxcb.so", "runtime/plugins/platforms/libqoffscreen.so",
                          "runtime/plugins/imageformats/libqico.so", "runtime/licenses/LGPL-3",
                          "runtime/licenses/libqt6core6.copyright", "runtime/licenses/packages.txt"})
        EXPECT_TRUE(files.contains(QLatin1String(f))) << f;
    // What stays the system's is not shipped.
    const QRegularExpression system(QStringLiteral("/lib(c|m|stdc\\+\\+|gcc_s|X11|xcb|GL|EGL)\\.so"));
    for (const QString& f : files) EXPECT_FALSE(f.contains(system)) << f.toStdString();
    // No links: a medium may not hold them.
    QDirIterator it(kKit, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) EXPECT_FALSE(QFileInfo(it.next()).isSymLink()) << it.filePath().toStdString();
    EXPECT_EQ(testkit::TempFolder::read(platform::joinPath(kKit, "qt.conf")), "[Paths]\nPrefix = runtime\n");
    // The start script runs the player, or, where it has lost its execute bit, the dynamic
    // loader the player names on the player.
    const QByteArray autorun = testkit::TempFolder::read(platform::joinPath(kKit, "autorun.sh"));
    EXPECT_TRUE(autorun.contains("exec ./Brisvan")) << autorun.toStdString();
    const QString loader = platform::elfInterpreter(platform::joinPath(kKit, "Brisvan"));
    ASSERT_FALSE(loader.isEmpty());
    EXPECT_TRUE(autorun.contains("exec " + loader.toLocal8Bit() + " ./Brisvan")) << autorun.toStdString();
    EXPECT_TRUE(testkit::TempFolder::read(platform::joinPath(kKit, ".xdg-volume-info")).contains("IconFile=Gen_CD.ico"));
    EXPECT_TRUE(testkit::TempFolder::read(platform::joinPath(kKit, "autorun.inf")).contains("icon=Gen_CD.ico"));
}

// A menu exported with the kit, the folder copied to another place, each program started there
// without any Qt or library path from the environment.
class ExportedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        exportMenu(exported.file("menu"));
        ASSERT_EQ(QProcess::execute("cp", {"-a", exported.file("menu"), copy.file("disc")}), 0);
    }
    QString disc() const { return copy.file("disc"); }

    // The files the program has mapped once it has mapped one whose name ends in `until` (by
    // default the platform plugin, loaded for its first window).
    QStringList mappedFiles(const QString& program, const QStringList& arguments,
                            const QString& until = QStringLiteral("libqoffscreen.so")) {
        return mappedFilesOf(platform::joinPath(disc(), program), arguments, until);
    }
    // The same for any program started in the folder (a shell on the start script).
    QStringList mappedFilesOf(const QString& executable, const QStringList& arguments, const QString& until) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH", "LD_LIBRARY_PATH", "LD_PRELOAD"})
            env.remove(QString::fromLatin1(name));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", home.file("config"));
        env.insert("XDG_DATA_HOME", home.file("data"));
        env.insert("XDG_RUNTIME_DIR", home.path());
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(disc());
        process.start(executable, arguments);
        EXPECT_TRUE(process.waitForStarted());
        const QString maps = QStringLiteral("/proc/%1/maps").arg(process.processId());
        QStringList files;
        const bool loaded = testkit::waitUntil([&] {
            files.clear();
            const QString text = QString::fromLocal8Bit(testkit::TempFolder::read(maps));
            for (const QString& line : text.split('\n')) {
                const qsizetype slash = line.indexOf('/');
                if (slash >= 0 && !files.contains(line.mid(slash))) files << line.mid(slash);
            }
            return process.state() != QProcess::Running ||
                   std::any_of(files.begin(), files.end(), [&](const QString& f) { return f.endsWith(until); });
        });
        EXPECT_TRUE(loaded);
        EXPECT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
        process.kill();
        process.waitForFinished();
        return files;
    }

    // Every Qt library and plugin, and every library the kit ships, is mapped from the copy only.
    void expectRuntimeFromTheCopy(const QStringList& files) {
        QSet<QString> shipped;
        for (const QString& f : filesBelow(platform::joinPath(disc(), "runtime"))) shipped << QFileInfo(f).fileName();
        const QString inside = platform::withTrailingSlash(disc());
        int fromCopy = 0;
        for (const QString& f : files) {
            const QString name = QFileInfo(f).fileName();
            const bool qt = name.startsWith("libQt6") || f.contains("/plugins/");
            if (f.startsWith(inside)) {
                ++fromCopy;
            } else {
                EXPECT_FALSE(qt) << "from the system: " << f.toStdString();
                // A system library of the same name would be the shipped one's twin.
                bool twin = false;
                for (const QString& s : shipped) twin = twin || name == s || name.startsWith(s + ".");
                EXPECT_FALSE(twin) << "from the system: " << f.toStdString();
            }
        }
        EXPECT_TRUE(files.contains(inside + "runtime/lib/libQt6Core.so.6"));
        EXPECT_TRUE(files.contains(inside + "runtime/plugins/platforms/libqoffscreen.so"));
        EXPECT_GT(fromCopy, 10);
    }

    testkit::TempFolder exported, copy, home;
};

TEST_F(ExportedFolder, ThePlayerLoadsItsRuntimeFromTheFolderAndWritesNothingThere) {
    const QStringList before = filesBelow(disc());
    expectRuntimeFromTheCopy(mappedFiles("Brisvan", {}));
    EXPECT_EQ(filesBelow(disc()), before);
}

// The kit's start.wav makes the player load its sound module once the menu is shown; the module
// comes from the folder too, the sound file library it reads the waves with from the system.
TEST_F(ExportedFolder, ThePlayersSoundModuleLoadsItsRuntimeFromTheFolder) {
    const QStringList files = mappedFiles("Brisvan", {}, QStringLiteral("libplatform_sound.so"));
    const QString inside = platform::withTrailingSlash(disc());
    EXPECT_TRUE(files.contains(inside + "runtime/lib/libplatform_sound.so"));
    EXPECT_EQ(filesBelow(disc()).filter(QStringLiteral("libsndfile")), QStringList{});
    expectRuntimeFromTheCopy(files);
}

// A stick mounted with showexec, or a disc without Rock Ridge: no file has an execute bit. The
// start script starts the player through the dynamic loader, and the player finds its folder, its
// menu and its sound module there.
TEST_F(ExportedFolder, PlaysFromACopyThatLostItsExecuteBits) {
    QDirIterator it(disc(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile::setPermissions(f, QFile::permissions(f) & ~(QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther));
    }
    ASSERT_FALSE(QFileInfo(platform::joinPath(disc(), "Brisvan")).isExecutable());
    const QStringList files = mappedFilesOf("/bin/sh", {platform::joinPath(disc(), "autorun.sh")},
                                            QStringLiteral("libplatform_sound.so"));
    const QString inside = platform::withTrailingSlash(disc());
    EXPECT_TRUE(files.contains(inside + "Brisvan"));
    EXPECT_TRUE(files.contains(inside + "runtime/lib/libplatform_sound.so"));
    expectRuntimeFromTheCopy(files);
    // The editor, started as the player starts a program that lost its execute bit.
    const std::optional<QStringList> editor =
        platform::programStart(platform::joinPath(disc(), "Menuloom"), platform::runningLoader());
    ASSERT_TRUE(editor);
    expectRuntimeFromTheCopy(mappedFilesOf(editor->front(), editor->mid(1) + QStringList{"brisvan.mnu"},
                                           QStringLiteral("libqoffscreen.so")));
}

TEST_F(ExportedFolder, TheEditorLoadsItsRuntimeFromTheFolder) {
    expectRuntimeFromTheCopy(mappedFiles("Menuloom", {"brisvan.mnu"}));
}

// The editor over an exported folder finds the kit's tooltips and help beside it.
class EditorInExportedFolder : public testkit::MenuloomWindowsTest {};

TEST_F(EditorInExportedFolder, FindsItsTooltipsAndHelp) {
    platform::fakes::ScopedHelpRecorder help;
    exportMenu(dir.path());
    openEditor();
    ASSERT_NE(open("brisvan.mnu"), nullptr);
    const QList<QByteArray> tips = testkit::TempFolder::read(dir.file("ToolTips.ini")).split('\n');
    ASSERT_FALSE(tips.isEmpty());
    const QList<QByteArray> first = tips[0].trimmed().split('\t');
    ASSERT_EQ(first.size(), 2);
    const menuloom::StatusText status = testkit::statusLine(form)->status();
    EXPECT_EQ(status.topic.trimmed(), QString::fromLatin1(first[0]));
    EXPECT_EQ(status.text, QString::fromLatin1(first[1]));
    testkit::menuItem(form, "mnuHelpContents")->trigger();
    ASSERT_EQ(help.help.calls.size(), 1u);
    EXPECT_EQ(help.help.calls[0].file, dir.file("Brisvan.html"));
    EXPECT_EQ(testkit::TempFolder::read(help.help.calls[0].file),
              testkit::TempFolder::read(platform::joinPath(kKit, "Brisvan.html")));
}
