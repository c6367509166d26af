#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/startup_mark.h"

namespace {

QByteArray written;
void record(const QByteArray& line) { written += line; }

// Sets or clears the variable for one test and puts the old state back.
class MarkVariable {
public:
    explicit MarkVariable(bool set) : had_(qEnvironmentVariableIsSet(platform::kStartupMarkVariable)),
                                      old_(qgetenv(platform::kStartupMarkVariable)) {
        if (set) qputenv(platform::kStartupMarkVariable, "1");
        else qunsetenv(platform::kStartupMarkVariable);
    }
    ~MarkVariable() {
        if (had_) qputenv(platform::kStartupMarkVariable, old_);
        else qunsetenv(platform::kStartupMarkVariable);
    }

private:
    bool had_;
    QByteArray old_;
};

}  // namespace

// With the variable set, the first window shown writes the line once; later windows write
// nothing more. Without it, nothing is written.
TEST(StartupMark, WrittenOnceAtTheFirstShownWindowOnlyWhenAskedFor) {
    for (const bool asked : {true, false}) {
        written.clear();
        const MarkVariable variable(asked);
        platform::markFirstWindowShown(qApp, record);
        QWidget first;
        first.resize(50, 40);
        EXPECT_TRUE(written.isEmpty()) << "before any window is shown";
        first.show();
        QApplication::processEvents();
        QWidget second;
        second.show();
        QApplication::processEvents();
        EXPECT_EQ(written, asked ? QByteArray(platform::kStartupMarkLine) + '\n' : QByteArray()) << "asked " << asked;
    }
}
