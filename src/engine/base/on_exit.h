#pragma once

#include <utility>

namespace engine {

// Runs a function when the scope is left, however that happens.
template <class Function>
class OnExit {
public:
    explicit OnExit(Function function) : function_(std::move(function)) {}
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit() { function_(); }

private:
    Function function_;
};

}  // namespace engine
