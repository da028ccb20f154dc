/*
 * Records the game's sound by playing it through an OpenAlOutput on a loopback device, which mixes
 * only when asked. Each Play hands over a frame, then renders as many samples as the frame lasted
 * and appends them to samples_. SaveWav turns what has gathered so far into a 16-bit file and
 * leaves the recording as it is.
 */
#include "platform/sound/sound_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "platform/sound/openal_output.h"

namespace platform {
namespace {

void WriteLittleEndian(std::ostream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

}  // namespace

SoundRecorder::SoundRecorder()
    : output_(OpenAlOutput::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                                 {ALC_FREQUENCY, kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT})) {
    if (!output_) throw std::runtime_error("cannot record: OpenAL has no loopback device");
}

SoundRecorder::~SoundRecorder() = default;

void SoundRecorder::Play(const engine::SoundFrame& frame) {
    output_->Play(frame);
    seconds_ += frame.seconds;
    const std::size_t recorded = samples_.size();
    // Rounding the running total, not each frame, keeps errors from adding up: three frames of
    // 306.25 samples end at 919, where rounding each would give 918.
    samples_.resize(static_cast<std::size_t>(std::llround(seconds_ * kRate)) * kChannels);
    alcRenderSamplesSOFT(output_->Device(), samples_.data() + recorded,
                         static_cast<ALCsizei>((samples_.size() - recorded) / kChannels));
}

void SoundRecorder::SaveWav(const std::filesystem::path& path) const {
    constexpr std::uint32_t kSampleBytes = 2;
    constexpr std::uint32_t kFormatBytes = 16;
    // Counts "WAVE" (4), the format chunk with its head (8 + 16) and the head of the data chunk
    // (8).
    constexpr std::uint32_t kHeaderBytesAfterSize = 36;
    constexpr std::uint32_t kIntegerSamples = 1;
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * kSampleBytes);

    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    WriteLittleEndian(out, kHeaderBytesAfterSize + dataBytes, 4);
    out << "WAVEfmt ";
    WriteLittleEndian(out, kFormatBytes, 4);
    WriteLittleEndian(out, kIntegerSamples, 2);
    WriteLittleEndian(out, kChannels, 2);
    WriteLittleEndian(out, kRate, 4);
    WriteLittleEndian(out, kRate * kChannels * kSampleBytes, 4);
    WriteLittleEndian(out, kChannels * kSampleBytes, 2);
    WriteLittleEndian(out, kSampleBytes * 8, 2);
    out << "data";
    WriteLittleEndian(out, dataBytes, 4);
    for (const float sample : samples_) {
        // Without the clamp, a sample above 1 would wrap round to a negative level once cut to two
        // bytes.
        const long level = std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
        WriteLittleEndian(out, static_cast<std::uint32_t>(level), kSampleBytes);
    }
    // A stream stays failed, so this one test also catches a file that did not open.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace platform
