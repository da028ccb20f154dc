// What the game reports about play: product events with properties, changes to the properties of
// the player, and the engine's own bare milestones. The game calls `Start` once the player has
// consented; a platform keeps nothing that was reported before that.
//
//     Analytics::Get().Send("Level_End", {{"Level", 12}, {"Result", "Win"}});
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services/service.h"

namespace engine {

class Analytics : public Service<Analytics> {
public:
    using Value = std::variant<int, float, bool, std::string>;
    using Properties = std::map<std::string, Value>;

    enum class Kind { Event, Milestone, Set, SetOnce, Add };

    // An event has `properties`; a change to a user property has a `value`.
    struct Record {
        Kind kind;
        std::string name;
        Properties properties = {};
        Value value = {};
    };

    void Start() { started_ = true; }
    bool Started() const { return started_; }

    void Send(std::string event, Properties properties = {});
    void SendMilestone(std::string name);

    void SetUserProperty(std::string name, Value value);
    void SetUserPropertyOnce(std::string name, Value value);
    void AddToUserProperty(std::string name, int amount);

    // What the plain form has been told under this name, started or not, oldest first.
    std::vector<Record> Recorded(std::string_view name) const;

protected:
    virtual void Keep(Record record) { records_.push_back(std::move(record)); }

private:
    std::vector<Record> records_;
    bool started_ = false;
};

}  // namespace engine
