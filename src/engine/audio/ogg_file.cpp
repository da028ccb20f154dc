/*
 * Decodes Ogg Vorbis through vorbisfile into 16-bit samples in the machine's own byte order. Open
 * is the one way to get an object, so the constructor can count on a decoder that has already
 * opened. Reads go on from wherever the last Read or Seek left the decoder.
 */
#include "engine/audio/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>

namespace engine {
namespace {

constexpr int kWholeFile = -1;
constexpr int kBigEndian = std::endian::native == std::endian::big;
constexpr int kSigned = 1;

}  // namespace

std::unique_ptr<OggFile> OggFile::Open(const std::filesystem::path& path, std::error_code& error) {
    error.clear();
    FILE* source = std::fopen(path.c_str(), "rbe");
    if (!source) {
        error.assign(errno, std::generic_category());
        return nullptr;
    }
    auto handle = std::make_unique<OggVorbis_File>();
    // The decoder closes the file once it has taken it, and only then.
    if (ov_open(source, handle.get(), nullptr, 0) != 0) {
        std::fclose(source);
        return nullptr;
    }
    std::unique_ptr<OggFile> file(new OggFile(std::move(handle)));
    // From here the destructor's ov_clear closes the file, so returning early leaks nothing. A
    // length that cannot be told comes back negative and is refused too.
    if (file->format_.channels > 2 || file->format_.frames <= 0) return nullptr;
    return file;
}

OggFile::OggFile(std::unique_ptr<OggVorbis_File> file) : file_(std::move(file)) {
    const vorbis_info& info = *ov_info(file_.get(), kWholeFile);
    format_ = {static_cast<int>(info.rate), info.channels, ov_pcm_total(file_.get(), kWholeFile)};
}

OggFile::~OggFile() { ov_clear(file_.get()); }

void OggFile::Seek(std::int64_t frame) { ov_pcm_seek(file_.get(), frame); }

void OggFile::Read(std::span<std::int16_t> samples) {
    // One ov_read may give far less than was asked for, so this goes on until the span is full.
    while (!samples.empty()) {
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(samples.data()),
                                   static_cast<int>(samples.size_bytes()), kBigEndian, sizeof(std::int16_t),
                                   kSigned, nullptr);
        // 0 is the end of the file and a negative number an error; either way the rest becomes
        // silence.
        if (bytes <= 0) break;
        samples = samples.subspan(static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    }
    std::ranges::fill(samples, 0);
}

}  // namespace engine
