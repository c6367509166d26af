// The player kit the build lays out beside the designer.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "designer/export/menu_export.h"
#include "platform/folders.h"

TEST(PlayerKit, TheBuildLaysOutEveryPlayerFileAndThePrograms) {
    for (const QString& f : imageout::playerFiles()) {
        const QFileInfo info(platform::joinPath(QStringLiteral(PLAYER_KIT_DIR), f));
        EXPECT_TRUE(info.isFile()) << f.toStdString();
        if (f == imageout::kEditorProgram || f == QLatin1String("Brisvan")) {
            EXPECT_TRUE(info.isExecutable()) << f.toStdString();
        }
    }
}
