// The notification that calls the player back. At most one is pending: a new one replaces it.
#pragma once

#include <optional>
#include <string>

#include "engine/services/clock.h"
#include "engine/services/service.h"

namespace engine {

struct Reminder {
    std::string title;
    std::string body;
    DateTime due;
};

class Reminders : public Service<Reminders> {
public:
    void Schedule(Reminder reminder) {
        pending_ = std::move(reminder);
        OnChanged();
    }

    void CancelAll() {
        pending_.reset();
        OnChanged();
    }

    const std::optional<Reminder>& Pending() const { return pending_; }

protected:
    virtual void OnChanged() {}

private:
    std::optional<Reminder> pending_;
};

}  // namespace engine
