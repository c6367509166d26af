/*
 * Encodes a 24-bit section as JPEG in memory with libjpeg, then writes the bytes with the
 * platform's safe write. runEncoder drives the library. It installs an error manager whose exit
 * callback longjmps back into runEncoder, and a destination that grows a QByteArray from 64 KiB by
 * doubling. Failures are sorted into two stages, library set-up or encoding, and encodeJpeg turns
 * these into the two message texts. WriteJpegFile adds the file step, so the file is only touched
 * once the whole image has encoded.
 */
#include "jpeg_writer.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/safe_file.h"

#ifndef JCS_EXTENSIONS
#error "the JPEG writer needs libjpeg-turbo's colour space extensions (JCS_EXT_BGR)"
#endif

namespace imageout {

namespace {

// libjpeg reports errors through a callback that must not return: it jumps back to the encoder.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void jumpOnError(j_common_ptr cinfo) {
    // Control never returns to libjpeg: setjmp in runEncoder returns again, this time with 1.
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings and trace messages are dropped rather than printed.
void ignoreMessage(j_common_ptr) {}

// Collects the encoded bytes in a growing QByteArray.
struct MemoryDestination {
    jpeg_destination_mgr pub;
    QByteArray* out;
};

constexpr qsizetype kFirstChunk = 64 * 1024;

// A throwing allocation is turned into false, because an exception must not pass through libjpeg's
// C frames. The callers then raise a library error, which jumps out.
bool resizeOutput(QByteArray& out, qsizetype size) noexcept {
    try {
        out.resize(size);
    } catch (...) {
        return false;
    }
    return true;
}

MemoryDestination& destinationOf(j_compress_ptr cinfo) { return *reinterpret_cast<MemoryDestination*>(cinfo->dest); }

void initDestination(j_compress_ptr cinfo) {
    MemoryDestination& d = destinationOf(cinfo);
    if (!resizeOutput(*d.out, kFirstChunk)) ERREXIT(cinfo, JERR_OUT_OF_MEMORY);
    d.pub.next_output_byte = reinterpret_cast<JOCTET*>(d.out->data());
    d.pub.free_in_buffer = static_cast<size_t>(d.out->size());
}

// Called when the whole buffer is full: doubles it.
boolean emptyOutputBuffer(j_compress_ptr cinfo) {
    MemoryDestination& d = destinationOf(cinfo);
    // The buffer is full, so its size is the count of bytes used. Example: a full 64 KiB buffer
    // grows to 128 KiB, and writing resumes at byte 65536 with 65536 bytes free. The check against
    // half the maximum keeps used * 2 from overflowing.
    const qsizetype used = d.out->size();
    if (used > std::numeric_limits<qsizetype>::max() / 2 || !resizeOutput(*d.out, used * 2))
        ERREXIT(cinfo, JERR_OUT_OF_MEMORY);
    d.pub.next_output_byte = reinterpret_cast<JOCTET*>(d.out->data()) + used;
    d.pub.free_in_buffer = static_cast<size_t>(d.out->size() - used);
    return TRUE;
}

void termDestination(j_compress_ptr cinfo) {
    MemoryDestination& d = destinationOf(cinfo);
    // Drops the unused tail, leaving exactly the encoded bytes.
    d.out->resize(d.out->size() - static_cast<qsizetype>(d.pub.free_in_buffer));
}

// Everything libjpeg touches; trivially destructible, owned by the caller of runEncoder.
struct Encoder {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    MemoryDestination dest;
};

enum class Failure { None, Init, Write };

// Runs the library. Objects with destructors live in the caller's frame, so a jump back out of the
// library skips no clean-up.
Failure runEncoder(Encoder& e, const cDIBSection& dib, int32_t quality, QByteArray& out, int& code) {
    // stage is volatile so the value set after setjmp is still read correctly when longjmp returns
    // here.
    volatile Failure stage = Failure::Init;
    // Zeroing gives every library pointer in the encoder a null start before any call can fail.
    std::memset(&e, 0, sizeof e);
    e.cinfo.err = jpeg_std_error(&e.err.pub);
    e.err.pub.error_exit = jumpOnError;
    e.err.pub.output_message = ignoreMessage;
    // setjmp returns 0 on the first pass. After a library error the jump lands here, and stage
    // tells how far set-up got: Init until jpeg_create_compress returns, Write after it.
    if (setjmp(e.err.jump)) {
        code = e.err.pub.msg_code;
        jpeg_destroy_compress(&e.cinfo);
        return stage;
    }
    jpeg_create_compress(&e.cinfo);
    stage = Failure::Write;

    e.dest.out = &out;
    e.dest.pub.init_destination = initDestination;
    e.dest.pub.empty_output_buffer = emptyOutputBuffer;
    e.dest.pub.term_destination = termDestination;
    e.cinfo.dest = &e.dest.pub;

    e.cinfo.image_width = static_cast<JDIMENSION>(dib.Width());
    e.cinfo.image_height = static_cast<JDIMENSION>(dib.Height());
    // Three bytes per pixel, blue first, as JCS_EXT_BGR reads them.
    e.cinfo.input_components = 3;
    e.cinfo.in_color_space = JCS_EXT_BGR;  // the section's byte order
    jpeg_set_defaults(&e.cinfo);
    jpeg_set_quality(&e.cinfo, quality, TRUE);  // clamps to 1..100
    jpeg_start_compress(&e.cinfo, TRUE);

    // Rows go to the library top row first; the section stores them bottom-up.
    constexpr JDIMENSION kBatch = 16;
    // Up to 16 row pointers are sent per call, and the last batch is shorter; a 40-row image goes
    // as 16, 16 and 8.
    JSAMPROW rows[kBatch];
    while (e.cinfo.next_scanline < e.cinfo.image_height) {
        const JDIMENSION first = e.cinfo.next_scanline;
        const JDIMENSION count = std::min(kBatch, e.cinfo.image_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = const_cast<JSAMPROW>(dib.pictureRow(static_cast<int32_t>(first + i)));
        jpeg_write_scanlines(&e.cinfo, rows, count);
    }
    // Finishing flushes the last data and calls termDestination, which trims the buffer.
    jpeg_finish_compress(&e.cinfo);
    jpeg_destroy_compress(&e.cinfo);
    return Failure::None;
}

}  // namespace

std::optional<QByteArray> encodeJpeg(const cDIBSection& dib, int32_t quality, QString* error) {
    // An empty section gets the save message without the library being touched.
    if (dib.isEmpty()) {
        if (error) *error = kJpegSaveFailed;
        return std::nullopt;
    }
    Encoder encoder;
    QByteArray out;
    int code = 0;
    const Failure failure = runEncoder(encoder, dib, quality, out, code);
    if (failure == Failure::None) return out;
    // Only an Init failure carries the library's message code, appended as a number after the
    // initialise text.
    if (error) *error = failure == Failure::Init ? kJpegInitFailed + QString::number(code) : kJpegSaveFailed;
    return std::nullopt;
}

ImageWriteResult WriteJpegFile(const cDIBSection& dib, const QString& path, int32_t quality) {
    QString error;
    const std::optional<QByteArray> bytes = encodeJpeg(dib, quality, &error);
    if (!bytes) return {false, error, {}};
    // The file is written only after the whole image has encoded.
    const platform::WriteResult written = platform::writeFileSafely(path, *bytes);
    if (!written) return {false, kJpegSaveFailed, written.error};
    return {true, {}, {}};
}

}  // namespace imageout
