/*
 * Plays sounds by their number in a table of slots, each with its own clip, pitch, volume and
 * fade. OnCreate first sees to it that every filled slot has a source; PlaySoundNimber then sets
 * that source up and either starts the clip at once or leaves the change to a routine that dips
 * the volume around it. A slot's routines share one handle, which each new play of that slot stops
 * first. RandomPlaySound draws a number and goes through the same call, while GetAudioClip stands
 * apart and finds a clip among the user's own files.
 */
#include "presentation/sound/play_sound.h"

#include "engine/data/files.h"

namespace game {
namespace {

const Registered<PlaySound, RandomPlaySound> types;

}  // namespace

void PlaySound::Sound::Describe(Schema<Sound>& s) {
    s.Field("AC", &Sound::AC);
    s.Field("Loop", &Sound::Loop);
    s.Field("Fade", &Sound::Fade);
    s.Field("FadeSpeed", &Sound::FadeSpeed);
    s.Field("Volume", &Sound::Volume);
    s.Field("Pich", &Sound::Pich);
    s.Field("SelfAS", &Sound::SelfAS);
    s.Shorthand("AC");
}

void PlaySound::Describe(Schema<PlaySound>& s) {
    s.Field("AS", &PlaySound::AS);
    s.Field("MultiplyVolume", &PlaySound::MultiplyVolume);
    s.Field("Sounds", &PlaySound::Sounds);
    s.Field("StartFade", &PlaySound::StartFade);
    s.Shorthand("Sounds");
    s.Hook("PlaySoundNimber", &PlaySound::PlaySoundNimber);
    s.Hook("StopSound", &PlaySound::StopSound);
}

// A copy gets its slots whole, and must not stop the fades of its original. In a table with no shared
// source, a slot that the data gives no source of its own is given one here.
void PlaySound::OnCreate() {
    for (auto& sound : Sounds) {
        // A slot may be empty; it keeps its number but gets no source, and playing it does
        // nothing.
        if (!sound) continue;
        sound->IEnumeratorFade.Clear();
        if (!SourceOf(*sound)) sound->SelfAS = Self().Add<AudioSource>();
    }
}

void PlaySound::PlaySoundNimber(int i) {
    Sound* sound = Slot(i, "ERROR PlaySoundNimber_Lenght");
    if (!sound) return;
    // Must come before the volume is set, or a fade left from the last play would go on pulling
    // the new sound down.
    Stop(sound->IEnumeratorFade);
    if (!SourceOf(*sound)) return;
    if (!sound->AC) ReportMissingClip(*sound);

    AudioSource& source = *SourceOf(*sound);
    source.SetEnabled(true);
    source.loop = sound->Loop;
    source.pitch = sound->Pich;
    const float volume = sound->Volume * MultiplyVolume;
    // Only a source that is already sounding needs the dip. A slot that fades skips it, as both
    // routines would write the same volume.
    if (source.IsPlaying() && StartFade && !sound->Fade) {
        Restart(sound->IEnumeratorFade, ASFrameVolume(source, volume, sound->AC));
        return;
    }
    source.volume = volume;
    source.PlayClip(sound->AC);
    if (sound->Fade) Restart(sound->IEnumeratorFade, Fade(sound->FadeSpeed, source));
}

void PlaySound::StopSound(int i) {
    const Sound* sound = Slot(i, "ERROR StopSoundNimber_Lenght");
    if (sound && SourceOf(*sound)) SourceOf(*sound)->Stop();
}

// A number outside the table is logged, an empty slot is not; both give null. The pointer leads
// into Sounds and holds only as long as the table is not resized.
PlaySound::Sound* PlaySound::Slot(int i, std::string_view rangeError) {
    if (i < 0 || i >= std::ssize(Sounds)) {
        LogLine(rangeError);
        return nullptr;
    }
    return Sounds[i] ? &*Sounds[i] : nullptr;
}

void PlaySound::ReportMissingClip(const Sound& sound) const {
    Log("ERROR PlaySoundNimber_Null_AC{}{}", sound.SelfAS ? '\n' : ' ', Self().Name());
}

// Changes the clip at silence, one step a frame. With the old sound at 0.6 and a target of 0.8,
// the volume goes 0.3, 0 (where the new clip starts), 0.4, 0.8. The source may vanish during any
// wait, so it is tested after each.
Routine PlaySound::ASFrameVolume(Ref<AudioSource> source, float volume, Asset<SoundClip> clip) {
    co_await FrameEnd();
    if (source) source->volume /= 2;
    for (const float share : {0.0f, 0.5f, 1.0f}) {
        co_await FrameEnd();
        if (!source) co_return;
        source->volume = volume * share;
        if (share == 0) source->PlayClip(clip);
    }
}

Routine PlaySound::Fade(float speed, Ref<AudioSource> source) {
    while (source && source->volume > 0) {
        // Runs on unscaled time, so slowing the game does not stretch the fade: from 1 at speed
        // 0.5 it takes 2 real seconds. The clamp lets the loop end at exactly 0.
        source->volume = std::max(source->volume - Time::UnscaledDelta() * speed, 0.0f);
        co_await FrameEnd();
    }
}

// Says where it looked, and how large a file it found.
Asset<SoundClip> PlaySound::GetAudioClip(std::string_view AudioClipName) {
    const DataFiles& files = Shared<DataFiles>();
    const std::string folder = "UserSounds";
    if (!files.Folders().empty()) Log("{}", files.Folders().front().string());
    for (const std::string& name : files.List(folder, ".ogg")) {
        // Cuts off the folder: "UserSounds/horn" becomes "horn.ogg". A slash still left means a
        // subfolder, which is passed over. The name asked for need only be the beginning, so "ho"
        // finds it too.
        const std::string file = name.substr(folder.size() + 1) + ".ogg";
        if (Contains(file, "/") || !file.starts_with(AudioClipName)) continue;
        const auto path = files.Locate(name + ".ogg");
        if (!path) continue;
        // Takes the error in place of an exception, so a size that can't be read doesn't end the
        // search.
        std::error_code unreadable;
        Log("{}", std::filesystem::file_size(*path, unreadable));
        const auto clip = Asset<SoundClip>::Named("/" + name);
        // The first match decides: if its clip is empty, the result is null and no later file is
        // tried.
        return clip->Length() > 0 ? clip : nullptr;
    }
    return nullptr;
}

void RandomPlaySound::Describe(Schema<RandomPlaySound>& s) {
    s.Field("playSound", &RandomPlaySound::playSound);
    s.Field("MinIndex", &RandomPlaySound::MinIndex);
    s.Field("MaxIndex", &RandomPlaySound::MaxIndex);
    s.Field("DontFirstPlay", &RandomPlaySound::DontFirstPlay);
    s.Hook("RandomPlay", &RandomPlaySound::RandomPlay);
}

void RandomPlaySound::RandomPlay() {
    // Swallows one call at most, as the exchange clears the flag.
    if (std::exchange(DontFirstPlay, false)) return;
    // The + 1 is there to let MaxIndex itself be drawn: 2 and 4 ask for Range(2, 5).
    if (playSound) playSound->PlaySoundNimber(Random::Range(MinIndex, MaxIndex + 1));
}

}  // namespace game
