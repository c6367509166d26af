// Test entry point: one QApplication for the whole test executable.
#include <QApplication>
#include <gtest/gtest.h>

#include "open_windows.h"
#include "qt_messages.h"

namespace {

// Every test closes the windows it opened, so that the tests of one program run in any order
// in one process. A test that leaves one fails, and its windows go before the next test.
class WindowLeakCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        const QStringList left = testkit::openWindows();
        if (left.isEmpty()) return;
        ADD_FAILURE() << "windows left open: " << left.join(QStringLiteral(", ")).toStdString();
        testkit::closeAllWindows();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    testkit::silencePlatformNotices();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WindowLeakCheck);
    return RUN_ALL_TESTS();
}
