#pragma once
// Wave files made in a test.
#include <QByteArray>
#include <QDataStream>

namespace testkit {

// A wave file of 8-bit mono PCM, `rate` samples a second, holding `samples`.
inline QByteArray waveFile(quint32 rate, const QByteArray& samples) {
    const auto size = quint32(samples.size());
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    s << quint32(36 + size);
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1) << rate << rate << quint16(1) << quint16(8);
    s.writeRawData("data", 4);
    s << size;
    out.append(samples);
    return out;
}

// The loudness of a quiet tone, and of a loud one: louder than any two quiet ones together.
inline constexpr int kQuietTone = 0x10, kLoudTone = 0x70;

// A wave file of a square tone `ms` milliseconds long, `period` samples a wave, `loudness` either
// side of silence, 11025 Hz, 8-bit mono, as a menu's sounds are.
inline QByteArray toneWave(int ms, int period = 24, int loudness = kQuietTone) {
    QByteArray samples(11025 * ms / 1000, char(0x80 - loudness));
    for (int i = 0; i < samples.size(); ++i)
        if (i % period < period / 2) samples[i] = char(0x80 + loudness);
    return waveFile(11025, samples);
}
// The length of that tone, in its whole samples.
inline double toneLengthMs(int ms) { return (11025 * ms / 1000) * 1000.0 / 11025; }

}  // namespace testkit
