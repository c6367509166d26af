#pragma once
// Wave files made in a test.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace testkit {

// A wave file's head: its encoding (1 PCM, 3 float, 6 A-law, 7 mu-law), written plain or
// extensible.
struct WaveHead {
    quint16 encoding = 1;
    quint16 channels = 1;
    quint32 rate = 11025;
    quint16 bits = 8;
    bool extensible = false;
};
inline WaveHead waveHead(quint16 encoding, quint16 channels, quint32 rate, quint16 bits, bool extensible = false) {
    WaveHead h;
    h.encoding = encoding;
    h.channels = channels;
    h.rate = rate;
    h.bits = bits;
    h.extensible = extensible;
    return h;
}

inline QByteArray waveFile(const WaveHead& head, const QByteArray& data) {
    const auto size = quint32(data.size());
    const quint16 frame = quint16(head.channels * head.bits / 8);
    const quint32 fmtSize = head.extensible ? 40 : 16;
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    s << quint32(4 + 8 + fmtSize + 8 + size);
    s.writeRawData("WAVEfmt ", 8);
    s << fmtSize << quint16(head.extensible ? 0xFFFE : head.encoding) << head.channels << head.rate
      << quint32(head.rate * frame) << frame << head.bits;
    if (head.extensible) {
        // Valid bits, the speakers (the first `channels` of the standard order), and the
        // encoding's GUID: its number, then the fixed tail.
        s << quint16(22) << head.bits << quint32((1u << head.channels) - 1) << quint32(head.encoding);
        s.writeRawData("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
    }
    s.writeRawData("data", 4);
    s << size;
    out.append(data);
    return out;
}

// A wave file of 8-bit mono PCM, `rate` samples a second, holding `samples`.
inline QByteArray waveFile(quint32 rate, const QByteArray& samples) {
    WaveHead head;
    head.rate = rate;
    return waveFile(head, samples);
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

// G.711's codes of a 16-bit sample.
inline quint8 muLaw(qint16 sample) {
    const int sign = sample < 0 ? 0x80 : 0;
    int magnitude = std::min(std::abs(int(sample)), 32635) + 0x84;
    int exponent = 7;
    for (int mask = 0x4000; exponent > 0 && !(magnitude & mask); mask >>= 1) --exponent;
    return quint8(~(sign | (exponent << 4) | ((magnitude >> (exponent + 3)) & 0x0F)));
}
inline quint8 aLaw(qint16 sample) {
    const int sign = sample >= 0 ? 0x80 : 0;
    const int magnitude = std::min(sample >= 0 ? int(sample) : -int(sample) - 1, 32767) >> 3;
    int exponent = 0;
    while (exponent < 7 && magnitude >= (32 << exponent)) ++exponent;
    const int mantissa = exponent == 0 ? magnitude >> 1 : (magnitude >> exponent) & 0x0F;
    return quint8((sign | (exponent << 4) | mantissa) ^ 0x55);
}

// The tone of toneWave at `rate`, in `channels` alike, as the head encodes it (PCM of 8, 16, 24 or
// 32 bits, float of 32, A-law, mu-law).
inline QByteArray toneWave(int ms, const WaveHead& head, int period = 24, double loudness = kQuietTone / 128.0) {
    const int frames = int(head.rate * qint64(ms) / 1000);
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        const double v = i % period < period / 2 ? loudness : -loudness;
        for (int c = 0; c < head.channels; ++c) {
            const auto full = qint64(std::lround(v * 2147483647.0));
            char bytes[4];
            int n = head.bits / 8;
            if (head.encoding == 3) {
                qToLittleEndian(float(v), bytes);
            } else if (head.encoding == 6 || head.encoding == 7) {
                const auto s16 = qint16(full >> 16);
                bytes[0] = char(head.encoding == 6 ? aLaw(s16) : muLaw(s16));
                n = 1;
            } else if (head.bits == 8) {
                bytes[0] = char(0x80 + (full >> 24));
            } else {
                qToLittleEndian(quint32(full), bytes);
                // The highest bytes, little end first.
                std::memmove(bytes, bytes + 4 - n, size_t(n));
            }
            data.append(bytes, n);
        }
    }
    return waveFile(head, data);
}
// The length of that tone, in its whole frames.
inline double toneLengthMs(int ms, quint32 rate) { return (rate * qint64(ms) / 1000) * 1000.0 / rate; }

}  // namespace testkit
