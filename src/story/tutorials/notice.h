// A line that comes and goes by itself where the lessons' hint cards stand. Its plate lets the field show
// through as theirs do, so the cards give way while it shows.
#pragma once

#include "core/game.h"

namespace game {

class Notice final : public Component {
public:
    // Each frame that it shows, before the cards look.
    static inline Event<> ShowingEvent;

private:
    void OnFrame() override { ShowingEvent.Raise(); }
};

}  // namespace game
