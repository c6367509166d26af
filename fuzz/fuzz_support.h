#pragma once
// What every fuzz target shares: the application the readers need, a scratch folder for the run,
// and a check that stops the run on a broken promise.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

// Starts the application once (offscreen: fonts and picture formats), and makes the scratch folder.
void start();

// The scratch folder of the run, removed at its end.
QString scratchFolder();

// The input, written as the file `name` of the scratch folder; returns its path.
QString writeInput(const QString& name, const uint8_t* data, std::size_t size);

// The input as a file's text: Windows-1252, as every stored text file is read.
QString inputText(const uint8_t* data, std::size_t size);

// Reports what was broken and aborts, so that the fuzzer keeps the input.
[[noreturn]] void fail(const char* what, const QString& detail = {});

}  // namespace fuzzsupport

#define FUZZ_CHECK(condition, detail) \
    do {                              \
        if (!(condition)) ::fuzzsupport::fail(#condition, detail); \
    } while (false)
