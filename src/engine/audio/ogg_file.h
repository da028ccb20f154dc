#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <system_error>

struct OggVorbis_File;

namespace engine {

// The shape of a recording. A frame is one sample of every channel.
struct SoundFormat {
    int rate = 44100;
    int channels = 1;
    std::int64_t frames = 0;
};

// An open Ogg Vorbis file, decoded piece by piece to interleaved 16-bit samples.
class OggFile {
public:
    // Empty unless the file is mono or stereo Ogg Vorbis. `error` is the system's reason where the file could
    // not be opened at all, such as too many open files, and then says nothing about what the file holds.
    static std::unique_ptr<OggFile> Open(const std::filesystem::path& path, std::error_code& error);
    ~OggFile();

    const SoundFormat& Format() const { return format_; }
    void Seek(std::int64_t frame);
    // Fills `samples`, with silence where the file has ended or is damaged.
    void Read(std::span<std::int16_t> samples);

private:
    explicit OggFile(std::unique_ptr<OggVorbis_File> file);

    std::unique_ptr<OggVorbis_File> file_;
    SoundFormat format_;
};

}  // namespace engine
