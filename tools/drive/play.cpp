#include "drive/play.h"

#include <ostream>
#include <set>

#include "core/flow/public_next_level.h"
#include "drive/bot/bot.h"
#include "drive/layout.h"
#include "hand/failure.h"

namespace drive {
namespace {

// Late enough for a scene to have shown itself; one that is over sooner keeps an earlier picture.
constexpr std::array kShotTimes = {0.4f, 1.5f, 3.2f};
// Once the scene has come out of the dark.
constexpr float kFirstLook = 1.2f;

// The map lies off the road from one index to the next, and play passes through it.
bool IsOnTheMap() { return Scenes::ActiveIndex() >= Scenes::IndexOf("MapLoader"); }

std::string KeysText(const Outcome& outcome, bool named) {
    const auto& [speed, dexterity, power] = outcome.keys;
    if (!named) return format("{}", speed + dexterity + power);
    return {speed ? 'S' : '-', dexterity ? 'D' : '-', power ? 'P' : '-'};
}

// Writes a line for each fault that the scene has not shown before, and counts them. With a folder, saves a
// picture of each screen that has a new one.
class LayoutLog {
public:
    LayoutLog(Session& session, const std::filesystem::path& shots, std::ostream& out)
        : session_(session), shots_(shots), out_(out) {}

    void Look(std::string_view moment) {
        if (!session_.GetOptions().layout) return;
        const std::string scene = format("{}\t{}", Scenes::ActiveIndex(), Scenes::ActiveName());
        if (scene != scene_) seen_.clear();
        scene_ = scene;
        const int before = count_;
        for (const std::string& fault : LayoutFaults()) {
            if (!seen_.insert(fault).second) continue;
            out_ << format("{}\tlayout\t{}\t{}", scene, moment, fault) << std::endl;
            ++count_;
        }
        if (count_ > before && !shots_.empty()) {
            session_.SaveShot(shots_ /
                              format("{:03}_{}_{}.png", Scenes::ActiveIndex(), Scenes::ActiveName(), moment));
        }
    }
    int Count() const { return count_; }

private:
    Session& session_;
    const std::filesystem::path& shots_;
    std::ostream& out_;
    std::string scene_;
    std::set<std::string> seen_;
    int count_ = 0;
};

Outcome PlayAndWatch(Session& session, const std::filesystem::path& shots, LayoutLog& layout) {
    const std::string file = format("{:03}_{}.png", Scenes::ActiveIndex(), Scenes::ActiveName());
    size_t taken = 0;
    const Connection fadingOut = game::PublicNextLevel::NextLevelEvent.Connect([&] {
        taken = kShotTimes.size();
        layout.Look("end");
    });
    if (session.GetOptions().layout) {
        // A player takes in the screen before touching it, and the bot would clear away what is there to see.
        session.Wait(kFirstLook);
        layout.Look("start");
    }
    return PlayScene(session, [&](float seconds) {
        if (shots.empty() || taken == kShotTimes.size() || seconds < kShotTimes[taken]) return;
        session.SaveShot(shots / file);
        ++taken;
    });
}

}  // namespace

void Play(Session& session, int last, const std::filesystem::path& shots, std::ostream& out) {
    // Before the start, which stores where the run arrives.
    const int first = platform::FindScene(session.GetOptions().scene).index;
    if (last < first) throw Failure("--to {} is before --from, scene {}", last, first);
    session.Start();
    LayoutLog layout(session, shots, out);
    const auto finish = [&] {
        if (layout.Count() > 0) throw Failure("{} faults of layout", layout.Count());
    };
    for (int played = 0; played <= Scenes::Count() * 2; ++played) {
        const Outcome outcome = PlayAndWatch(session, shots, layout);
        out << format("{}\t{}\t{}\t{:.1f}\t{}\t{}", outcome.index, outcome.name,
                      outcome.next ? "done" : "stuck", outcome.seconds, outcome.deaths,
                      KeysText(outcome, session.GetOptions().nameKeys))
            << std::endl;
        if (!outcome.next && !shots.empty()) session.SaveShot(shots / "stuck.png");
        if (!outcome.next) throw Failure("the bot is stuck in {}", outcome.name);
        if (outcome.index == last) return finish();
        if (!Scenes::IsMade(*outcome.next))
            throw Failure("{} leads to scene {}, which is not made", outcome.name, *outcome.next);
        if (*outcome.next > last && !IsOnTheMap()) return finish();
    }
    throw Failure("play goes round in circles");
}

}  // namespace drive
