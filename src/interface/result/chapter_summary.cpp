// The figures shown when a chapter ends.

#include <chrono>

#include "core/progress/load_save.h"
#include "core/progress/save_load_stats.h"
#include "services/report_achievement.h"

namespace game {
namespace {

// Cuts off the fraction of a second instead of rounding it: 3725900 milliseconds give 01:02:05.
// Hours do not wrap at a day, so 25 hours read 25:00:00.
std::string ClockText(float milliseconds) {
    const std::chrono::hh_mm_ss time(std::chrono::milliseconds(static_cast<int64_t>(milliseconds)));
    return format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

// Sums up a chapter and awards its achievement.
class WhiteScreenInterface final : public Component {
public:
    int PartNum = 0;
    Ref<Text> ConnectionsTerminatedValue, DataDestroyedValue, TotalTimeValue, DiscoveriesMadeValue;
    // Only the figure after the slash. It does not limit the number of discoveries shown before
    // it.
    int KeyNumber = 30;
    // One of these is enabled every so often.
    std::vector<Ref<Animator>> RandomAnims;
    float MinDelay = 1;
    float MaxDelay = 10;

    static void Describe(Schema<WhiteScreenInterface>& s) {
        using W = WhiteScreenInterface;
        s.Field("PartNum", &W::PartNum).Required();
        s.Field("ConnectionsTerminatedValue", &W::ConnectionsTerminatedValue).Required();
        s.Field("DataDestroyedValue", &W::DataDestroyedValue).Required();
        s.Field("TotalTimeValue", &W::TotalTimeValue).Required();
        s.Field("DiscoveriesMadeValue", &W::DiscoveriesMadeValue).Required();
        s.Field("KeyNumber", &W::KeyNumber);
        s.Field("RandomAnims", &W::RandomAnims);
        s.Field("MinDelay", &W::MinDelay);
        s.Field("MaxDelay", &W::MaxDelay);
        s.Hook("StartRandAnim", &W::RandAnim);
    }

private:
    void OnFirstFrame() override {
        ReportAchievement::ReportChapter(PartNum);
        const SaveLoadStats::PartStats sums = SaveLoadStats::GetPartStat(PartNum);
        ConnectionsTerminatedValue->text = std::to_string(sums.ConnectionTerminated);
        DataDestroyedValue->text = std::to_string(sums.DataDestroyed);
        DiscoveriesMadeValue->text = format("{}/{}", sums.DiscoverieNum, KeyNumber);
        TotalTimeValue->text = ClockText(sums.Time);
    }

    Routine RandAnim() {
        // Without animators the routine ends at once, which also keeps Pick from an empty list.
        // Otherwise it goes on without an end, and since nothing is taken off the list, the same
        // animator may be picked again.
        while (!RandomAnims.empty()) {
            co_await Seconds(Random::Range(MinDelay, MaxDelay));
            Random::Pick(RandomAnims)->SetEnabled(true);
        }
    }
};

// Counts up to the stored score: a slow start, a rush through the middle, a creep to the end.
class AnimateShowPoints final : public Component {
public:
    Ref<Text> text;
    float duration = 0;
    float delay = 0;

    static void Describe(Schema<AnimateShowPoints>& s) {
        s.Field("_text", &AnimateShowPoints::text).Required();
        s.Field("_Time", &AnimateShowPoints::duration);
        s.Field("_delay", &AnimateShowPoints::delay);
    }

private:
    static constexpr float kWindUpPower = 5;
    static constexpr float kCreepPower = 0.01f;

    void OnFirstFrame() override {
        // With no score the count does not start, and the text stays as the scene has it.
        if (const int points = LoadSave::LoadInt(Keys::kPoints); points > 0) Start(Count(points));
    }

    Routine Count(int points) {
        text->text = std::to_string(0);
        co_await Seconds(delay);
        // A duration of 0 skips the loop, so the division by it is not reached and the full score
        // appears right after the delay.
        for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
            // The phase runs from 0 to 2, and each unit of it covers one half of the score. For
            // 1000 points a phase of 0.5 shows 15, a phase of 1 shows 500, and a phase of 1.5
            // already shows 996.
            const float phase = 2 * elapsed / duration;
            const float halves =
                phase <= 1 ? std::pow(phase, kWindUpPower) : 1 + std::pow(phase - 1, kCreepPower);
            text->text = std::to_string(static_cast<int>(static_cast<float>(points) / 2 * halves));
            co_await NextFrame();
        }
        // The loop ends before the phase is sure to have reached 2, and its casts cut fractions
        // off, so the exact score is written last.
        text->text = std::to_string(points);
    }
};

const Registered<WhiteScreenInterface, AnimateShowPoints> types;

}  // namespace
}  // namespace game
