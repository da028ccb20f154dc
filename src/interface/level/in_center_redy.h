#pragma once

#include "core/game.h"

namespace game {

// Lets the in-centre button take touches again when its animation says that it has recovered.
class InCenterRedy final : public Component {
public:
    static inline Event<> InCenterRedyEvent;
    static inline Event<> InCenterStartEvent;

    Ref<Image> InCenterButtonImage;

    static void Describe(Schema<InCenterRedy>& s);

    void InCenterRedy_();
};

}  // namespace game
