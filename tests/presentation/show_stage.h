#pragma once

// A level's camera, backdrop and sound around a stand-in avatar, so that a test can raise any moment itself.

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "support/stage.h"

namespace test {

using namespace game;

class ShowStage : public Stage {
public:
    explicit ShowStage(std::string_view changes = "") {
        Open(format(R"(
children:
  Hub: {{GameManager: }}
  InputManager: {{InputManager: }}
  Transition: flow/transition
  Camera: level/camera
  Backdrop: level/backdrop
  Music: level/music
  Sounds: level/sounds
  Core: {{tag: CoreModule}}
  Vureru: {{base: avatar/vureru, Vureru: {{enabled: false}}}}
set: {{{}}}
)",
                    changes));
        Frames(2);
    }

    Vureru& Avatar() const { return Get<Vureru>("Vureru"); }
    void Raise(Event<Vureru&>& event) const { event.Raise(Avatar()); }
};

inline float ViewSize() { return Camera::Main()->size; }
inline bool IsCameraHome(float size = 5) {
    return ViewSize() == size && Camera::Main()->Self().Position() == Vec3(0, 0, -10);
}

}  // namespace test
