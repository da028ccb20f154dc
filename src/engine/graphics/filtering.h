// How pictures that are seen at a slant are sampled. The choice outlives a scene: `Shared<Filtering>()`,
// and the run too when it is made through `Screen::SetAnisotropy`.
#pragma once

namespace engine {

struct Filtering {
    // Off; moderate; as fine as the graphics card allows.
    enum class Anisotropy { Disable, Enable, ForceEnable };

    Anisotropy anisotropy = Anisotropy::Disable;
};

}  // namespace engine
