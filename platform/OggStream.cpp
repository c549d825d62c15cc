/*
 * Decodes Ogg Vorbis held in memory through vorbisfile, feeding it from the shared byte vector
 * with read, seek and tell callbacks over a Source cursor. Open must come first: it builds a heap
 * File holding the cursor and the decoder state, accepts only mono or stereo at a rate within
 * bounds, and records channels and rate. Read then returns interleaved 16-bit host-order samples,
 * checking each new chained link against that layout, and Rewind seeks back to the first sample.
 * The stream keeps a shared_ptr to the bytes, so the raw pointer in Source stays valid for the
 * File's life.
 */
#include "platform/OggStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// ov_read writes samples in the byte order asked for; ours is the host's.
constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;

// The encoded bytes and where vorbisfile reads in them.
struct Source {
    const std::vector<unsigned char>* bytes = nullptr;
    size_t pos = 0;
};

// Works like fread: copies whole items only and returns their count, and at the end returns 0,
// which vorbisfile takes as end of data. The size check avoids dividing by zero. E.g. 10 bytes
// left, size 4, count 5: 2 items, 8 bytes copied.
size_t ReadBytes(void* ptr, size_t size, size_t count, void* data) {
    auto& source = *static_cast<Source*>(data);
    if (size == 0) return 0;
    const size_t items = std::min(count, (source.bytes->size() - source.pos) / size);
    std::memcpy(ptr, source.bytes->data() + source.pos, items * size);
    source.pos += items * size;
    return items;
}

// SEEK_SET uses base 0. A target before the start or past the end fails with -1 and leaves pos
// unchanged; seeking exactly to the end is allowed.
int SeekBytes(void* data, ogg_int64_t offset, int whence) {
    auto& source = *static_cast<Source*>(data);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = ogg_int64_t(source.pos);
    if (whence == SEEK_END) base = ogg_int64_t(source.bytes->size());
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > ogg_int64_t(source.bytes->size())) return -1;
    source.pos = size_t(target);
    return 0;
}

long TellBytes(void* data) {
    return long(static_cast<Source*>(data)->pos);
}

std::string Describe(long code) {
    switch (code) {
        case OV_EREAD:
            return "read error";
        case OV_ENOTVORBIS:
            return "not Vorbis data";
        case OV_EVERSION:
            return "unsupported Vorbis version";
        case OV_EBADHEADER:
            return "bad Vorbis header";
        case OV_EFAULT:
            return "Vorbis decoder fault";
        case OV_EBADLINK:
            return "damaged Ogg stream";
        default:
            return "Ogg Vorbis error " + std::to_string(code);
    }
}

}  // namespace

// The opened decoder.
struct OggStream::File {
    // vorbis holds a pointer to source, so File lives on the heap, is never copied and is
    // destroyed as one piece with the decoder.
    Source source;
    OggVorbis_File vorbis{};
    // Set only after ov_open_callbacks succeeds, so ov_clear never runs on a decoder that failed
    // to open.
    bool open = false;
    // -1 matches no link, so the first Read checks the first link's layout.
    int lastSection = -1;
    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (open) ov_clear(&vorbis);
    }
};

OggStream::OggStream(std::shared_ptr<const std::vector<unsigned char>> encoded)
    : bytes(std::move(encoded)) {}

OggStream::~OggStream() = default;

bool OggStream::Open(std::string& error) {
    file = std::make_unique<File>();
    file->source.bytes = bytes.get();
    // No close callback: the bytes belong to the shared vector, not to vorbisfile.
    const ov_callbacks callbacks = {ReadBytes, SeekBytes, nullptr, TellBytes};
    const int status = ov_open_callbacks(&file->source, &file->vorbis, nullptr, 0, callbacks);
    if (status != 0) {
        file.reset();
        error = "cannot open Ogg Vorbis stream: " + Describe(status);
        return false;
    }
    file->open = true;
    const vorbis_info* info = ov_info(&file->vorbis, -1);
    // On these failures the File stays open but channels stays 0, so Read refuses the stream.
    if (!info || (info->channels != 1 && info->channels != 2)) {
        error = "Ogg Vorbis stream must be mono or stereo";
        return false;
    }
    if (info->rate < MIN_RATE || info->rate > MAX_RATE) {
        error = "Ogg Vorbis stream claims a rate of " + std::to_string(info->rate) + " Hz";
        return false;
    }
    channels = info->channels;
    rate = int(info->rate);
    return true;
}

// Total over all links (-1), in frames; -1 before Open, and a negative vorbisfile error passes
// through when it cannot tell.
int64_t OggStream::ClaimedFrames() const {
    return file ? int64_t(ov_pcm_total(&file->vorbis, -1)) : -1;
}

long OggStream::Read(int16_t* out, size_t max, std::string& error) {
    // channels is 0 before Open and after Open rejected the layout.
    if (!file || channels == 0) {
        error = "Ogg Vorbis stream is not open";
        return -1;
    }
    // Two bytes per sample, capped at 1 MiB so the length fits ov_read's int.
    const size_t bytesWanted = std::min<size_t>(max * 2, 1u << 20);
    for (;;) {
        int section = 0;
        const long got = ov_read(&file->vorbis, reinterpret_cast<char*>(out), int(bytesWanted),
                                 kBigEndian, 2, 1, &section);
        if (got == 0) return 0;
        if (got == OV_HOLE) continue;  // a gap in the stream: skip it, as players do
        if (got < 0) {
            error = "Ogg Vorbis decode failed: " + Describe(got);
            return -1;
        }
        // The first read from each new chained link checks that it keeps the channels and rate
        // Open recorded.
        if (section != file->lastSection) {
            const vorbis_info* link = ov_info(&file->vorbis, section);
            if (!link || link->channels != channels || link->rate != rate) {
                error = "Ogg Vorbis stream changes its layout";
                return -1;
            }
            file->lastSection = section;
        }
        // Bytes to 16-bit samples.
        return got / 2;
    }
}

// Seeks the decoder to sample 0; false before Open or when vorbisfile cannot seek.
bool OggStream::Rewind() {
    return file && ov_pcm_seek(&file->vorbis, 0) == 0;
}

}  // namespace platform
