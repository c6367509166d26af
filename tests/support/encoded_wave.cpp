#include "encoded_wave.h"

#include <QTemporaryFile>
#include <QtEndian>

#include <sndfile.h>

#include <cmath>
#include <vector>

namespace testkit {
namespace {

// Where a chunk of a RIFF file starts (its id), or -1.
qsizetype chunkAt(const QByteArray& wave, const char* id) {
    qsizetype at = 12;
    while (at + 8 <= wave.size()) {
        if (wave.mid(at, 4) == id) return at;
        at += 8 + ((qFromLittleEndian<quint32>(wave.constData() + at + 4) + 1) & ~1u);
    }
    return -1;
}

}  // namespace

QByteArray encodedTone(SoundKind kind, int ms, int rate, int period, double loudness) {
    QTemporaryFile file;
    if (!file.open()) return {};
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = int(kind);
    SNDFILE* out = sf_open_fd(file.handle(), SFM_WRITE, &info, 0);
    if (!out) return {};
    const int frames = int(qint64(rate) * ms / 1000);
    std::vector<short> samples(std::size_t(std::max(frames, 0)));
    for (int i = 0; i < frames; ++i)
        samples[std::size_t(i)] = short(std::lround((i % period < period / 2 ? loudness : -loudness) * 32767));
    sf_writef_short(out, samples.data(), frames);
    sf_close(out);
    file.seek(0);
    return file.readAll();
}

QByteArray longEncodedTone(SoundKind kind, qint64 bytes) {
    // Two seconds of tone (an even number of blocks, so that no pad byte follows them), its
    // blocks then repeated: the compressed kinds' blocks stand alone, or carry a little state
    // from one to the next.
    QByteArray wave = encodedTone(kind, 2000);
    const qsizetype fmt = chunkAt(wave, "fmt "), data = chunkAt(wave, "data");
    if (fmt < 0 || data < 0) return {};
    const quint16 blockBytes = qFromLittleEndian<quint16>(wave.constData() + fmt + 8 + 12);
    const quint32 dataBytes = qFromLittleEndian<quint32>(wave.constData() + data + 4);
    const QByteArray blocks = wave.mid(data + 8, dataBytes / blockBytes * blockBytes);
    QByteArray head = wave.left(data + 8);
    QByteArray body;
    while (head.size() + body.size() + blocks.size() <= bytes) body += blocks;
    qToLittleEndian(quint32(body.size()), head.data() + data + 4);
    qToLittleEndian(quint32(head.size() + body.size() - 8), head.data() + 4);
    head += body;
    // Its frame count, where its head keeps one.
    if (const qsizetype fact = chunkAt(head, "fact"); fact >= 0)
        qToLittleEndian(quint32(framesInEncodedWave(head)), head.data() + fact + 8);
    return head;
}

qint64 framesInEncodedWave(const QByteArray& wave) {
    const qsizetype fmt = chunkAt(wave, "fmt "), data = chunkAt(wave, "data");
    if (fmt < 0 || data < 0) return 0;
    const char* f = wave.constData() + fmt + 8;
    const quint16 blockBytes = qFromLittleEndian<quint16>(f + 12);
    const quint16 framesPerBlock = qFromLittleEndian<quint16>(f + 18);
    const quint32 dataBytes = qFromLittleEndian<quint32>(wave.constData() + data + 4);
    return blockBytes ? qint64(dataBytes / blockBytes) * framesPerBlock : 0;
}

bool soundFileLibraryRefusedTheLastFile() { return sf_error(nullptr) != SF_ERR_NO_ERROR; }

}  // namespace testkit
