/*
 * Turns each report into a record whose kind tells how to read it, and passes it to Keep, the one
 * point that a platform overrides. The plain form appends to a list that can be searched by name.
 */
#include "engine/services/analytics.h"

#include <algorithm>
#include <iterator>

namespace engine {

void Analytics::Send(std::string event, Properties properties) {
    Keep({.kind = Kind::Event, .name = std::move(event), .properties = std::move(properties)});
}

void Analytics::SendMilestone(std::string name) { Keep({.kind = Kind::Milestone, .name = std::move(name)}); }

void Analytics::SetUserProperty(std::string name, Value value) {
    Keep({.kind = Kind::Set, .name = std::move(name), .value = std::move(value)});
}

void Analytics::SetUserPropertyOnce(std::string name, Value value) {
    Keep({.kind = Kind::SetOnce, .name = std::move(name), .value = std::move(value)});
}

void Analytics::AddToUserProperty(std::string name, int amount) {
    Keep({.kind = Kind::Add, .name = std::move(name), .value = amount});
}

std::vector<Analytics::Record> Analytics::Recorded(std::string_view name) const {
    std::vector<Record> found;
    // Kinds are not told apart: an event and a user property of the same name both come back.
    std::ranges::copy_if(records_, std::back_inserter(found),
                         [&](const Record& record) { return record.name == name; });
    return found;
}

}  // namespace engine
