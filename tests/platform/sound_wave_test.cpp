// Wave files as the sound module reads them: every wave a desktop's players play gives its
// samples, a file cut short what it holds, and a head that lies about its rate gives nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <chrono>
#include <cstring>

#include "platform/sound_wave.h"
#include "support/temp_folder.h"
#include "support/wave_file.h"

namespace {

using platform::WaveSound;
using testkit::WaveHead;
using namespace std::chrono_literals;

WaveHead head(quint16 encoding, quint16 bits, quint16 channels = 1, quint32 rate = 11025, bool extensible = false) {
    return testkit::waveHead(encoding, channels, rate, bits, extensible);
}

// The first sample of a frame, as a fraction of full scale.
double sampleAt(const WaveSound& sound, int frame, int channel = 0) {
    const char* at = sound.data.constData() + frame * sound.bytesPerFrame();
    switch (sound.sample) {
    case WaveSound::Sample::Int16: return qFromUnaligned<qint16>(at + 2 * channel) / 32768.0;
    case WaveSound::Sample::Int32: return qFromUnaligned<qint32>(at + 4 * channel) / 2147483648.0;
    case WaveSound::Sample::Float: return double(qFromUnaligned<float>(at + 4 * channel));
    }
    return 0;
}

struct Encoding {
    const char* name;
    WaveHead head;
    WaveSound::Sample sample;
    double tolerance;  // of a sample, as the encoding keeps it
};

class WaveRead : public ::testing::TestWithParam<Encoding> {
protected:
    testkit::TempFolder dir;
};

}  // namespace

// Each encoding, plain and extensible, gives the tone it holds: its rate, its channels, its
// length, and each channel's samples of both halves of the wave.
TEST_P(WaveRead, GivesTheToneItHolds) {
    const Encoding& e = GetParam();
    const QString file = dir.write("tone.wav", testkit::toneWave(250, e.head, 24, 0.25));
    const std::optional<WaveSound> sound = platform::readWaveFile(file);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->sample, e.sample);
    EXPECT_EQ(sound->rate, int(e.head.rate));
    EXPECT_EQ(sound->channels, e.head.channels);
    EXPECT_EQ(sound->length(), std::chrono::microseconds(qint64(testkit::toneLengthMs(250, e.head.rate) * 1000)));
    for (int c = 0; c < e.head.channels; ++c) {
        EXPECT_NEAR(sampleAt(*sound, 0, c), 0.25, e.tolerance) << "channel " << c;
        EXPECT_NEAR(sampleAt(*sound, 12, c), -0.25, e.tolerance) << "channel " << c;
        EXPECT_NEAR(sampleAt(*sound, 25, c), 0.25, e.tolerance) << "channel " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, WaveRead,
    ::testing::Values(Encoding{"pcm8", head(1, 8), WaveSound::Sample::Int16, 1 / 128.0},
                      Encoding{"pcm16stereo", head(1, 16, 2, 44100), WaveSound::Sample::Int16, 1 / 32768.0},
                      Encoding{"pcm24", head(1, 24, 1, 48000), WaveSound::Sample::Int32, 1e-6},
                      Encoding{"pcm32", head(1, 32, 2, 96000), WaveSound::Sample::Int32, 1e-9},
                      Encoding{"float", head(3, 32, 1, 8000), WaveSound::Sample::Float, 1e-7},
                      Encoding{"alaw", head(6, 8, 1, 8000), WaveSound::Sample::Int16, 0.02},
                      Encoding{"mulaw", head(7, 8, 1, 8000), WaveSound::Sample::Int16, 0.02},
                      Encoding{"extensible16stereo", head(1, 16, 2, 44100, true), WaveSound::Sample::Int16, 1 / 32768.0},
                      Encoding{"extensibleFloatStereo", head(3, 32, 2, 48000, true), WaveSound::Sample::Float, 1e-7},
                      Encoding{"extensible6Channels", head(1, 16, 6, 48000, true), WaveSound::Sample::Int16, 1 / 32768.0},
                      Encoding{"extensible24", head(1, 24, 2, 192000, true), WaveSound::Sample::Int32, 1e-6}),
    [](const ::testing::TestParamInfo<Encoding>& info) { return std::string(info.param.name); });

// A file cut short, as one copied off a damaged disc: its data chunk claims more than follows
// it. It gives the whole frames it holds.
TEST(WaveReadCutShort, GivesTheWholeFramesItHolds) {
    testkit::TempFolder dir;
    for (const WaveHead& h : {head(1, 8), head(1, 16, 2, 44100), head(3, 32, 2, 48000, true)}) {
        SCOPED_TRACE(testing::Message() << h.encoding << "/" << h.bits << "/" << h.channels);
        QByteArray whole = testkit::toneWave(400, h);
        const qsizetype frame = h.channels * h.bits / 8;
        const qsizetype dataStart = whole.indexOf("data") + 8;
        const qsizetype framesIn = (whole.size() - dataStart) / frame;
        // Cut through the middle of a frame, beyond half the sound.
        const QByteArray cut = whole.left(dataStart + framesIn / 2 * frame + frame / 2);
        const std::optional<WaveSound> sound = platform::readWaveFile(dir.write("cut.wav", cut));
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->data.size() / sound->bytesPerFrame(), framesIn / 2);
        EXPECT_EQ(sound->length(), std::chrono::microseconds(framesIn / 2 * 1'000'000 / h.rate));
    }
}

// A head that gives a rate no sound is written at (a click.wav claiming 8 samples a second, hours
// long by its head), files that are no such wave, and files beyond the bound give nothing; a long
// but real sound at the lowest rate, as large as a sound may be, is read whole.
TEST(WaveReadRefused, LyingRatesAndFilesThatAreNoSuchWaveGiveNothing) {
    testkit::TempFolder dir;
    const QByteArray clicks(64 * 1024, char(0x90));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    WaveHead unknown = head(0x3344, 8);
    const Case refused[] = {
        {"8 Hz", testkit::waveFile(8, clicks)},
        {"1 Hz", testkit::waveFile(1, QByteArray(4 * 1024 * 1024, char(0x90)))},
        {"20 Hz", testkit::waveFile(20, QByteArray(600, char(0x90)))},
        {"7999 Hz", testkit::waveFile(7999, clicks)},
        {"384 kHz", testkit::toneWave(100, head(1, 16, 1, 384000))},
        {"no rate", testkit::waveFile(0, clicks)},
        {"no channels", testkit::waveFile(head(1, 8, 0), clicks)},
        {"no samples", testkit::waveFile(11025, QByteArray())},
        {"an encoding unknown", testkit::waveFile(unknown, clicks)},
        {"no wave", QByteArray("RIFF and nothing else")},
        {"text", QByteArray("click\n")},
        {"beyond the bound", testkit::waveFile(11025, QByteArray(platform::kLargestSoundFile, char(0x90)))},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(platform::readWaveFile(dir.write("click.wav", c.bytes))) << c.name;
    }
    EXPECT_FALSE(platform::readWaveFile(dir.file("missing.wav")));

    const QByteArray longest = testkit::waveFile(8000, QByteArray(platform::kLargestSoundFile - 44, char(0x90)));
    ASSERT_EQ(longest.size(), platform::kLargestSoundFile);
    const std::optional<WaveSound> sound = platform::readWaveFile(dir.write("long.wav", longest));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->length(), std::chrono::microseconds((platform::kLargestSoundFile - 44) * 1'000'000 / 8000));
    EXPECT_EQ(sound->rate, platform::kLowestSoundRate);
    EXPECT_NEAR(sampleAt(*sound, 1'000'000), 0.125, 1e-9);
}
