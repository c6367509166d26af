/*
 * One inline check turns a buffer into a gtest assertion against a file. In write mode it stores
 * the buffer and succeeds. Otherwise it reads the whole file, compares sizes, then compares every
 * byte, and reports how many differ, the first differing offset and both values there.
 */
#pragma once
// Byte-exact golden outputs kept as raw files beside the tests. With TINTFORGE_WRITE_GOLDEN
// set, a missing or differing file is written instead of compared (to make a new golden).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace testkit {

inline ::testing::AssertionResult bytesMatchGolden(const QString& path, const uint8_t* data, std::size_t size) {
    const QByteArray actual(reinterpret_cast<const char*>(data), qsizetype(size));
    QFile file(path);
    // Only whether the variable is set counts, not its value; a write shorter than the buffer
    // fails the assertion.
    if (std::getenv("TINTFORGE_WRITE_GOLDEN")) {
        if (!file.open(QIODevice::WriteOnly) || file.write(actual) != actual.size())
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    if (!file.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "no golden " << path.toStdString();
    const QByteArray expected = file.readAll();
    // Sizes are checked first, so the loop below may index both arrays up to actual.size().
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << path.toStdString() << ": " << actual.size() << " bytes, golden "
                                             << expected.size();
    qsizetype differing = 0;
    qsizetype first = -1;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (actual[i] == expected[i]) continue;
        if (first < 0) first = i;
        ++differing;
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    // Bytes are printed through uint8_t as 0 to 255, so a char holding -1 shows as 255.
    return ::testing::AssertionFailure() << path.toStdString() << ": " << differing << " bytes differ, the first at "
                                         << first << " (" << int(uint8_t(actual[first])) << ", golden "
                                         << int(uint8_t(expected[first])) << ")";
}

}  // namespace testkit
