#pragma once
// Sound files written with the sound file library, as a desktop's tools write them: waves of the
// compressed kinds, and files of other kinds (named as waves by the tests).
#include <QByteArray>

#include "wave_file.h"

namespace testkit {

// The library's numbers of a file's kind and encoding (sndfile.h's SF_FORMAT_*), so that tests
// need not include it.
enum class SoundKind : int {
    Gsm610Wave = 0x010020,
    MsAdpcmWave = 0x010013,
    ImaAdpcmWave = 0x010012,
    BigEndianWave = 0x20010002,  // RIFX, 16-bit PCM
    OggVorbis = 0x200060,
    Flac = 0x170002,
    Aiff = 0x020002,
};

// The tone of toneWave, `ms` long at `rate`, mono, in a file of that kind; empty if the library
// cannot write it. (A wave whose data chunk is of an odd size has a pad byte after it, which the
// library decodes as a block more: 2 s of GSM 6.10 at 8000 Hz has none, 1 s has one.)
QByteArray encodedTone(SoundKind kind, int ms, int rate = 8000, int period = 24, double loudness = kQuietTone / 128.0);

// A compressed wave of that tone, 8000 Hz, as large as its blocks repeated make it without going
// beyond `bytes`: as long a tone as a file of that size holds (hours of GSM 6.10 from megabytes),
// made far quicker than by encoding it.
QByteArray longEncodedTone(SoundKind kind, qint64 bytes);

// The frames a compressed wave's data chunk holds, by its head's block size and frames a block.
qint64 framesInEncodedWave(const QByteArray& wave);

// Whether the last file the sound file library was handed, by anyone in this process, was one it
// could not open (it keeps that until it opens one).
bool soundFileLibraryRefusedTheLastFile();

}  // namespace testkit
