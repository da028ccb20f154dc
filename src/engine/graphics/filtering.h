// How pictures that are seen at a slant are sampled. The choice outlives a scene: `Shared<Filtering>()`.
#pragma once

namespace engine {

struct Filtering {
    // Off; moderate; as fine as the graphics card allows.
    enum class Anisotropy { Disable, Enable, ForceEnable };

    Anisotropy anisotropy = Anisotropy::Disable;
};

}  // namespace engine
