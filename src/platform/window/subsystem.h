#pragma once

#include <SDL.h>

namespace platform {

// Keeps some of SDL's subsystems going for as long as it lives.
class Subsystem {
public:
    explicit Subsystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(flags_); }

    bool Started() const { return flags_ != 0; }

private:
    Uint32 flags_;
};

// For `std::unique_ptr`s to SDL's objects: `std::unique_ptr<SDL_Window, CloseWith<SDL_DestroyWindow>>`.
template <auto Close>
struct CloseWith {
    void operator()(auto* object) const { Close(object); }
};

}  // namespace platform
