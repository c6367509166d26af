// Wave files as the sound module reads them, decoded as they play: every wave a desktop's players
// play gives its samples, a file cut short what it holds, a head that lies about its rate or its
// length gives nothing or what the file holds, a long compressed wave costs the memory of a block,
// and a file that is no wave gives nothing, at once, and costs nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryFile>
#include <QtEndian>

#include <chrono>
#include <cstring>
#include <optional>
#include <random>

#include <malloc.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOUND_TEST_ASAN 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

#include "platform/sound_wave.h"
#include "support/encoded_wave.h"
#include "support/temp_folder.h"
#include "support/wave_file.h"

namespace {

using platform::WaveFormat;
using platform::WaveReader;
using testkit::SoundKind;
using testkit::WaveHead;
using namespace std::chrono_literals;

WaveHead head(quint16 encoding, quint16 bits, quint16 channels = 1, quint32 rate = 11025, bool extensible = false) {
    return testkit::waveHead(encoding, channels, rate, bits, extensible);
}

// A wave decoded to its end, as it is played.
struct Decoded {
    WaveFormat format;
    std::chrono::microseconds lengthBefore{};  // as known before its decoding
    std::chrono::microseconds length{};        // once decoded
    QByteArray data;

    qint64 frames() const { return data.size() / format.bytesPerFrame(); }
};

std::optional<Decoded> decode(const QString& path) {
    const std::unique_ptr<WaveReader> reader = WaveReader::open(path);
    if (!reader) return std::nullopt;
    Decoded d{reader->format(), reader->length(), {}, {}};
    const int block = 1000;
    QByteArray buffer(block * d.format.bytesPerFrame(), Qt::Uninitialized);
    while (const qint64 n = reader->read(buffer.data(), block)) d.data.append(buffer.constData(), n * d.format.bytesPerFrame());
    d.length = reader->length();
    return d;
}

// The first sample of a frame, as a fraction of full scale.
double sampleAt(const Decoded& sound, qint64 frame, int channel = 0) {
    const char* at = sound.data.constData() + frame * sound.format.bytesPerFrame();
    switch (sound.format.sample) {
    case WaveFormat::Sample::Int16: return qFromUnaligned<qint16>(at + 2 * channel) / 32768.0;
    case WaveFormat::Sample::Int32: return qFromUnaligned<qint32>(at + 4 * channel) / 2147483648.0;
    case WaveFormat::Sample::Float: return double(qFromUnaligned<float>(at + 4 * channel));
    }
    return 0;
}

struct Encoding {
    const char* name;
    WaveHead head;
    WaveFormat::Sample sample;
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
    const std::optional<Decoded> sound = decode(file);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->format.sample, e.sample);
    EXPECT_EQ(sound->format.rate, int(e.head.rate));
    EXPECT_EQ(sound->format.channels, e.head.channels);
    const auto length = std::chrono::microseconds(qint64(testkit::toneLengthMs(250, e.head.rate) * 1000));
    EXPECT_EQ(sound->lengthBefore, length);
    EXPECT_EQ(sound->length, length);
    EXPECT_EQ(sound->frames(), e.head.rate * 250 / 1000);
    for (int c = 0; c < e.head.channels; ++c) {
        EXPECT_NEAR(sampleAt(*sound, 0, c), 0.25, e.tolerance) << "channel " << c;
        EXPECT_NEAR(sampleAt(*sound, 12, c), -0.25, e.tolerance) << "channel " << c;
        EXPECT_NEAR(sampleAt(*sound, 25, c), 0.25, e.tolerance) << "channel " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, WaveRead,
    ::testing::Values(Encoding{"pcm8", head(1, 8), WaveFormat::Sample::Int16, 1 / 128.0},
                      Encoding{"pcm16stereo", head(1, 16, 2, 44100), WaveFormat::Sample::Int16, 1 / 32768.0},
                      Encoding{"pcm24", head(1, 24, 1, 48000), WaveFormat::Sample::Int32, 1e-6},
                      Encoding{"pcm32", head(1, 32, 2, 96000), WaveFormat::Sample::Int32, 1e-9},
                      Encoding{"float", head(3, 32, 1, 8000), WaveFormat::Sample::Float, 1e-7},
                      Encoding{"alaw", head(6, 8, 1, 8000), WaveFormat::Sample::Int16, 0.02},
                      Encoding{"mulaw", head(7, 8, 1, 8000), WaveFormat::Sample::Int16, 0.02},
                      Encoding{"extensible16stereo", head(1, 16, 2, 44100, true), WaveFormat::Sample::Int16, 1 / 32768.0},
                      Encoding{"extensibleFloatStereo", head(3, 32, 2, 48000, true), WaveFormat::Sample::Float, 1e-7},
                      Encoding{"extensible6Channels", head(1, 16, 6, 48000, true), WaveFormat::Sample::Int16, 1 / 32768.0},
                      Encoding{"extensible24", head(1, 24, 2, 192000, true), WaveFormat::Sample::Int32, 1e-6}),
    [](const ::testing::TestParamInfo<Encoding>& info) { return std::string(info.param.name); });

// A file cut short, as one copied off a damaged disc: its data chunk claims more than follows
// it. It gives the whole frames it holds, and its length is theirs before it is decoded.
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
        const std::optional<Decoded> sound = decode(dir.write("cut.wav", cut));
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->frames(), framesIn / 2);
        EXPECT_EQ(sound->lengthBefore, std::chrono::microseconds(framesIn / 2 * 1'000'000 / h.rate));
        EXPECT_EQ(sound->length, sound->lengthBefore);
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
        EXPECT_FALSE(WaveReader::open(dir.write("click.wav", c.bytes))) << c.name;
    }
    EXPECT_FALSE(WaveReader::open(dir.file("missing.wav")));

    const QByteArray longest = testkit::waveFile(8000, QByteArray(platform::kLargestSoundFile - 44, char(0x90)));
    ASSERT_EQ(longest.size(), platform::kLargestSoundFile);
    const std::optional<Decoded> sound = decode(dir.write("long.wav", longest));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->length, std::chrono::microseconds((platform::kLargestSoundFile - 44) * 1'000'000 / 8000));
    EXPECT_EQ(sound->frames(), platform::kLargestSoundFile - 44);
    EXPECT_EQ(sound->format.rate, platform::kLowestSoundRate);
    EXPECT_NEAR(sampleAt(*sound, 1'000'000), 0.125, 1e-9);
}

namespace {

// Bytes the process's heap holds in use.
qint64 heapInUse() {
#ifdef SOUND_TEST_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
#endif
}

// What the process writes on its standard error meanwhile.
class StandardErrorCaught {
public:
    StandardErrorCaught() {
        std::fflush(stderr);
        if (!file_.open()) return;
        kept_ = ::dup(2);
        ::dup2(file_.handle(), 2);
    }
    ~StandardErrorCaught() { restore(); }
    QByteArray text() {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    void restore() {
        std::fflush(stderr);
        if (kept_ < 0) return;
        ::dup2(kept_, 2);
        ::close(kept_);
        kept_ = -1;
    }
    QTemporaryFile file_;
    int kept_ = -1;
};

// A file of that kind, damaged: every 97th byte from the 200th on replaced.
QByteArray damaged(QByteArray bytes, unsigned seed) {
    std::mt19937 random(seed);
    for (qsizetype i = 200; i < bytes.size(); i += 97) bytes[i] = char(random());
    return bytes;
}

// An MPEG stream, as an MP3 file begins, that is damaged beyond its first frame's head.
QByteArray damagedMpeg() {
    std::mt19937 random(3);
    QByteArray bytes("ID3\x03\x00\x00\x00\x00\x00\x10", 10);
    bytes += QByteArray(16, '\0');
    bytes += QByteArray("\xFF\xFB\x90\x64", 4);
    for (int i = 0; i < 5000; ++i) bytes += char(random());
    return bytes;
}

}  // namespace

// The compressed kinds of wave the desktop's players play (GSM 6.10, MS and IMA ADPCM) give their
// tone, as long as their blocks hold.
TEST(WaveReadCompressed, GivesTheToneItHolds) {
    testkit::TempFolder dir;
    for (const SoundKind kind : {SoundKind::Gsm610Wave, SoundKind::MsAdpcmWave, SoundKind::ImaAdpcmWave}) {
        SCOPED_TRACE(int(kind));
        const QByteArray wave = testkit::encodedTone(kind, 2000);
        ASSERT_FALSE(wave.isEmpty());
        const std::optional<Decoded> sound = decode(dir.write("click.wav", wave));
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->format.rate, 8000);
        EXPECT_EQ(sound->frames(), testkit::framesInEncodedWave(wave));
        EXPECT_EQ(sound->lengthBefore, platform::lengthOf(sound->frames(), 8000));
        EXPECT_EQ(sound->length, sound->lengthBefore);
        // Square waves of an eighth of full scale, either side of silence, a little rounded.
        double loudest = 0;
        for (qint64 f = 0; f < sound->frames(); ++f) loudest = std::max(loudest, std::abs(sampleAt(*sound, f)));
        EXPECT_GT(loudest, 0.08);
    }
}

// A big-endian wave (its head says RIFX) gives its tone as a little-endian one does.
TEST(WaveReadBigEndian, GivesTheToneItHolds) {
    testkit::TempFolder dir;
    const QByteArray wave = testkit::encodedTone(SoundKind::BigEndianWave, 500, 8000, 24, 0.25);
    ASSERT_TRUE(wave.startsWith("RIFX"));
    const std::optional<Decoded> sound = decode(dir.write("click.wav", wave));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->frames(), 4000);
    EXPECT_EQ(sound->length, 500ms);
    EXPECT_NEAR(sampleAt(*sound, 0), 0.25, 1 / 32768.0);
    EXPECT_NEAR(sampleAt(*sound, 12), -0.25, 1 / 32768.0);
}

// A head that claims more than the file holds (its data chunk, and its frame count where it keeps
// one, claiming hours): the length known before decoding is what the file holds, and its decoding
// gives as much.
TEST(WaveReadLyingLength, TheLengthIsWhatTheFileHolds) {
    testkit::TempFolder dir;
    struct Case {
        const char* name;
        QByteArray wave;
        qint64 frames;
    };
    std::vector<Case> cases{{"pcm", testkit::toneWave(1000), 11025}};
    for (const SoundKind kind : {SoundKind::Gsm610Wave, SoundKind::MsAdpcmWave, SoundKind::ImaAdpcmWave}) {
        const QByteArray wave = testkit::encodedTone(kind, 2000);
        cases.push_back({kind == SoundKind::Gsm610Wave ? "gsm" : kind == SoundKind::MsAdpcmWave ? "ms adpcm" : "ima adpcm", wave,
                         testkit::framesInEncodedWave(wave)});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* chunk : {"data", "fact"}) {
            const qsizetype at = c.wave.indexOf(chunk);
            if (at >= 0) qToLittleEndian(quint32(0x7FFFFFF0), c.wave.data() + at + (qstrcmp(chunk, "data") ? 8 : 4));
        }
        const std::optional<Decoded> sound = decode(dir.write("start.wav", c.wave));
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->frames(), c.frames);
        EXPECT_EQ(sound->lengthBefore, platform::lengthOf(c.frames, sound->format.rate));
        EXPECT_EQ(sound->length, sound->lengthBefore);
    }
}

// A long compressed wave as large as a sound may be (hours of sound from a few megabytes) is
// decoded as it plays: its length is known at once, and its first seconds take memory of a block,
// far less than the file, never what the whole sound would take decoded.
TEST(WaveReadLong, ItsFirstSecondsTakeLittleMemory) {
    testkit::TempFolder dir;
    for (const SoundKind kind : {SoundKind::Gsm610Wave, SoundKind::MsAdpcmWave, SoundKind::ImaAdpcmWave}) {
        SCOPED_TRACE(int(kind));
        const qint64 size = kind == SoundKind::Gsm610Wave ? 8 * 1024 * 1024 : platform::kLargestSoundFile;
        QString path;
        qint64 frames = 0;
        {
            const QByteArray wave = testkit::longEncodedTone(kind, size);
            ASSERT_GT(wave.size(), size - 16 * 1024);
            frames = testkit::framesInEncodedWave(wave);
            path = dir.write("start.wav", wave);
        }
        QByteArray firstSeconds(2 * 8000 * 2, Qt::Uninitialized);
        const qint64 before = heapInUse();
        const std::unique_ptr<WaveReader> reader = WaveReader::open(path);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->frames(), frames);
        EXPECT_EQ(reader->length(), platform::lengthOf(frames, 8000));
        qint64 read = 0;
        while (read < 2 * 8000) {
            const qint64 n = reader->read(firstSeconds.data() + read * 2, 2 * 8000 - read);
            ASSERT_GT(n, 0);
            read += n;
        }
        EXPECT_LT(heapInUse() - before, size / 8) << "of a file of " << size << " bytes";
    }
}

// Files of other kinds named as waves (a damaged Ogg Vorbis file, a damaged MP3 file, sound files
// of kinds the library reads): nothing, and nothing more: the sound file library never sees them,
// so nothing is printed and no memory is kept, however often they are asked for.
TEST(WaveReadNoWave, GivesNothingPrintsNothingAndKeepsNoMemory) {
    testkit::TempFolder dir;
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"damaged ogg vorbis", damaged(testkit::encodedTone(SoundKind::OggVorbis, 1000, 11025), 1)},
        {"damaged mp3", damagedMpeg()},
        {"ogg vorbis", testkit::encodedTone(SoundKind::OggVorbis, 300, 11025)},
        {"flac", testkit::encodedTone(SoundKind::Flac, 300, 11025)},
        {"aiff", testkit::encodedTone(SoundKind::Aiff, 300, 11025)},
        {"riff of another kind", QByteArray("RIFF\x40\x00\x00\x00" "AVI LIST", 16) + QByteArray(56, '\0')},
    };
    const QString wave = dir.write("click.wav", testkit::toneWave(100));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.bytes.size(), 16);
        const QString path = dir.write("select.wav", c.bytes);
        // Once, for what a first use of the libraries sets up for good.
        EXPECT_FALSE(WaveReader::open(path));
        // A wave opened leaves the library with no file refused.
        ASSERT_TRUE(WaveReader::open(wave));
        ASSERT_FALSE(testkit::soundFileLibraryRefusedTheLastFile());
        StandardErrorCaught printed;
        const qint64 before = heapInUse();
        for (int hover = 0; hover < 20; ++hover) EXPECT_FALSE(WaveReader::open(path));
        EXPECT_LT(heapInUse() - before, 2048);
        EXPECT_EQ(printed.text(), QByteArray());
        EXPECT_FALSE(testkit::soundFileLibraryRefusedTheLastFile()) << "the sound file library was handed it";
    }
}
