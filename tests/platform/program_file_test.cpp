// How program files are started: by the system, through the dynamic loader when a binary has
// lost its execute bit, through the interpreter of its first line when a script has.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "platform/folders.h"
#include "platform/program_file.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

// Every execute bit Qt names, so that setting or clearing them leaves no class of user able to run
// the file.
constexpr QFile::Permissions kExecute = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::ExeUser;

// Keeps the file's other permission bits and only sets or clears the execute ones; it returns the
// path so it can wrap a write or a copy, and a failed change is recorded without stopping the
// test.
QString withExecute(const QString& path, bool on) {
    const QFile::Permissions p = QFile::permissions(path);
    EXPECT_TRUE(QFile::setPermissions(path, on ? p | kExecute : p & ~kExecute));
    return path;
}

// The old file is removed first because QFile::copy does not overwrite an existing file.
QString copyOf(const QString& from, const QString& to) {
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to));
    return to;
}

// Resolves the /proc/self/exe link to the real path of this test binary, which is Linux only.
QString thisProgram() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(); }

}  // namespace

TEST(ProgramFile, TheInterpreterOfABinaryIsReadFromItsHeaders) {
    testkit::TempFolder dir;
    const QString loader = runningLoader();
    // The comparisons below mean nothing without an absolute loader path, so the test stops here.
    ASSERT_TRUE(loader.startsWith('/')) << loader.toStdString();
    EXPECT_EQ(elfInterpreter(thisProgram()), loader);
    EXPECT_EQ(elfInterpreter("/bin/true"), loader);
    EXPECT_EQ(elfInterpreter(dir.write("text", "#!/bin/sh\n")), "");
    EXPECT_EQ(elfInterpreter(dir.file("missing")), "");
    EXPECT_EQ(elfInterpreter(dir.path()), "");
    // Cut short: in the headers, in the program headers, in the interpreter's name.
    const QByteArray whole = testkit::TempFolder::read("/bin/true");
    // Each prefix of /bin/true ends the file before the data the reader needs, and each must give
    // an empty result rather than a read past the end.
    for (const int size : {4, 40, 64, 100, 0x318, 0x320})
        EXPECT_EQ(elfInterpreter(dir.write(QString("cut%1").arg(size), whole.left(size))), "") << size;
}

TEST(ProgramFile, WhatStartsAFileWithOrWithoutItsExecuteBit) {
    testkit::TempFolder dir;
    const QString loader = runningLoader();
    struct Case {
        const char* name;
        QString path;
        // The arguments that would start the file, with the program first; nullopt when nothing
        // can start it.
        std::optional<QStringList> start;
    };
    const QString sh = dir.write("plain.sh", "#!/bin/sh\necho\n");
    // The blanks after #! and at the end of the line are trimmed, and what follows the interpreter
    // becomes a single argument.
    const QString shArg = dir.write("arg.sh", "#! /bin/sh  -e \t\nexit 0\n");
    const QString env = dir.write("env.sh", "#!/usr/bin/env sh\n");
    const QString envS = dir.write("envs.sh", "#!/usr/bin/env -S sh -e\n");
    const QString crlf = dir.write("crlf.sh", "#!/bin/sh\r\necho\r\n");
    const QString relative = dir.write("relative.sh", "#!sh\n");
    const QString missing = dir.write("missing.sh", "#!/no/such/shell\n");
    const QString empty = dir.write("empty.sh", "#!\n");
    const QString text = dir.write("notes.txt", "notes\n");
    const QString binary = copyOf("/bin/true", dir.file("prog"));
    const QString runnable = withExecute(copyOf("/bin/true", dir.file("runnable")), true);
    const QString runnableScript = withExecute(dir.write("runnable.sh", "#!/bin/sh\n"), true);
    const QString runnableText = withExecute(dir.write("runnable.txt", "text\n"), true);
    // Clears the bit on every file that is meant to lack it, whatever permissions the write or
    // copy left on it.
    for (const QString& f : {sh, shArg, env, envS, crlf, relative, missing, empty, text, binary}) withExecute(f, false);
    const Case cases[] = {
        {"a runnable binary", runnable, QStringList{runnable}},
        {"a runnable script", runnableScript, QStringList{runnableScript}},
        {"a binary that lost its bit", binary, QStringList{loader, binary}},
        {"a script that lost its bit", sh, QStringList{"/bin/sh", sh}},
        {"one argument for the interpreter", shArg, QStringList{"/bin/sh", "-e", shArg}},
        {"the interpreter through env", env, QStringList{"/usr/bin/env", "sh", env}},
        {"the rest of the line is one argument", envS, QStringList{"/usr/bin/env", "-S sh -e", envS}},
        {"a first line ending in CR LF", crlf, QStringList{"/bin/sh", crlf}},
        {"an interpreter without a folder", relative, std::nullopt},
        {"an interpreter that is not there", missing, std::nullopt},
        {"no interpreter", empty, std::nullopt},
        {"a document", text, std::nullopt},
        {"a document with the bit", runnableText, std::nullopt},
        {"a folder", dir.path(), std::nullopt},
        {"nothing", dir.file("gone"), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(programStart(c.path, loader), c.start) << c.name;
    // A binary for another loader than ours is no program here.
    EXPECT_EQ(programStart(binary, "/lib/ld-other.so.1"), std::nullopt);
    // An empty loader name also leaves a bit-less binary without a way to start.
    EXPECT_EQ(programStart(binary, ""), std::nullopt);
}

// This test program started again through its loader, by hand, knows itself and its folder.
TEST(ProgramFile, StartedThroughItsLoaderAProgramKnowsItsOwnFile) {
    // In the child run the variable is set, so this test only writes what the child sees of itself
    // and returns.
    const QByteArray probe = qgetenv("PROGRAM_FILE_PROBE");
    if (!probe.isEmpty()) {
        QFile out(QString::fromLocal8Bit(probe));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Each of the three values ends with a newline, so splitting the record gives a fourth,
        // empty entry, which the expected list below includes.
        out.write((runningProgramFile() + '\n' + runningLoader() + '\n' + programFolder() + '\n').toLocal8Bit());
        return;
    }
    testkit::TempFolder dir;
    const QString program = thisProgram();
    for (const bool byLoader : {false, true}) {
        const QString record = dir.file(byLoader ? "loader" : "direct");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PROGRAM_FILE_PROBE", record);
        QProcess p;
        p.setProcessEnvironment(env);
        // A relative path, as a start script gives it.
        p.setWorkingDirectory(QFileInfo(program).path());
        // The filter limits the child to this one test, so it runs only the probe branch.
        const QStringList arguments{"--gtest_filter=ProgramFile.StartedThroughItsLoaderAProgramKnowsItsOwnFile"};
        if (byLoader)
            p.start(runningLoader(), QStringList{"./" + QFileInfo(program).fileName()} + arguments);
        else
            p.start(program, arguments);
        // A child that hangs ends the test after 60 s instead of blocking it.
        ASSERT_TRUE(p.waitForFinished(60'000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // Both ways of starting, including the relative path through the loader, must report the
        // canonical program path, the running loader and the program's folder.
        EXPECT_EQ(QString::fromLocal8Bit(testkit::TempFolder::read(record)).split('\n'),
                  (QStringList{program, runningLoader(), QFileInfo(program).path(), ""}))
            << (byLoader ? "through the loader" : "by itself");
    }
}
