// Test entry point for widget-free libraries: a QGuiApplication, no widgets.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "qt_messages.h"

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    testkit::silencePlatformNotices();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
