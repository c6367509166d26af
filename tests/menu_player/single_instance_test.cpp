// One running copy of the player: a lock file held while it runs.
#include <gtest/gtest.h>

#include <QSysInfo>
#include <memory>

#include "platform/single_instance.h"
#include "support/temp_folder.h"

TEST(SingleInstanceLock, ASecondCopyIsRefusedUntilTheFirstEnds) {
    testsupport::TempFolder dir;
    auto first = std::make_unique<platform::SingleInstance>("brisvan", dir.path());
    EXPECT_TRUE(first->isFirst());
    EXPECT_FALSE(platform::SingleInstance("brisvan", dir.path()).isFirst());
    EXPECT_TRUE(platform::SingleInstance("other", dir.path()).isFirst());
    first.reset();
    EXPECT_TRUE(platform::SingleInstance("brisvan", dir.path()).isFirst());
}

TEST(SingleInstanceLock, ALockLeftByAnEndedProcessIsTakenOver) {
    testsupport::TempFolder dir;
    // The lock file format: process id, application name, host name. Process ids never reach this value.
    dir.write("brisvan.lock", "2147483600\nBrisvan\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_TRUE(platform::SingleInstance("brisvan", dir.path()).isFirst());
}
