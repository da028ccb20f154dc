#pragma once

#include "core/game.h"

namespace game {

// Eases its object back to its parent's origin on request, like a stick that is let go.
class PublicReturnToLocalCenter final : public Component {
public:
    float Speed = 10;

    static void Describe(Schema<PublicReturnToLocalCenter>& s);

    void ReturnToLocalCenter();

private:
    RoutineHandle IEReturnToCenter;
};

}  // namespace game
