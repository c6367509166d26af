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

}  // namespace testkit
