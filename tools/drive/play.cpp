#include "drive/play.h"

#include <ostream>

#include "core/flow/public_next_level.h"
#include "drive/bot/bot.h"
#include "hand/failure.h"

namespace drive {
namespace {

// Late enough for a scene to have shown itself; one that is over sooner keeps an earlier picture.
constexpr std::array kShotTimes = {0.4f, 1.5f, 3.2f};

// The map lies off the road from one index to the next, and play passes through it.
bool IsOnTheMap() { return Scenes::ActiveIndex() >= Scenes::IndexOf("MapLoader"); }

std::string KeysText(const Outcome& outcome, bool named) {
    const auto& [speed, dexterity, power] = outcome.keys;
    if (!named) return format("{}", speed + dexterity + power);
    return {speed ? 'S' : '-', dexterity ? 'D' : '-', power ? 'P' : '-'};
}

Outcome PlayAndPhotograph(Session& session, const std::filesystem::path& shots) {
    const std::string file = format("{:03}_{}.png", Scenes::ActiveIndex(), Scenes::ActiveName());
    size_t taken = 0;
    const Connection fadingOut =
        game::PublicNextLevel::NextLevelEvent.Connect([&] { taken = kShotTimes.size(); });
    return PlayScene(session, [&](float seconds) {
        if (shots.empty() || taken == kShotTimes.size() || seconds < kShotTimes[taken]) return;
        session.SaveShot(shots / file);
        ++taken;
    });
}

}  // namespace

void Play(Session& session, int last, const std::filesystem::path& shots, std::ostream& out) {
    session.Start();
    for (int played = 0; played <= Scenes::Count() * 2; ++played) {
        const Outcome outcome = PlayAndPhotograph(session, shots);
        out << format("{}\t{}\t{}\t{:.1f}\t{}\t{}", outcome.index, outcome.name,
                      outcome.next ? "done" : "stuck", outcome.seconds, outcome.deaths,
                      KeysText(outcome, session.GetOptions().nameKeys))
            << std::endl;
        if (!outcome.next && !shots.empty()) session.SaveShot(shots / "stuck.png");
        if (!outcome.next) throw Failure("the bot is stuck in {}", outcome.name);
        if (outcome.index == last) return;
        if (!Scenes::IsMade(*outcome.next))
            throw Failure("{} leads to scene {}, which is not made", outcome.name, *outcome.next);
        if (*outcome.next > last && !IsOnTheMap()) return;
    }
    throw Failure("play goes round in circles");
}

}  // namespace drive
