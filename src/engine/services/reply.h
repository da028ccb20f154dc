// How a service answers: on the main thread, early in a later frame, and only if the asker still exists.
//
//     Consent::Get().CheckRegion({this, &Gate::OnRegion});
//     GameServices::Get().Unlock(name, {this, [this](bool) { done = true; }});
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/shared.h"
#include "engine/scene/ref.h"

namespace engine {

// The answers that wait for the next frame.
class Replies {
public:
    static void Post(std::function<void()> answer) {
        Shared<Replies>().waiting_.push_back(std::move(answer));
    }

    // What an answer posts in turn waits for another frame.
    void Deliver() {
        for (const auto& answer : std::exchange(waiting_, {})) answer();
    }

private:
    std::vector<std::function<void()>> waiting_;
};

template <class Answer>
class Reply {
public:
    // For an answer that nobody wants.
    Reply() = default;
    Reply(const Entity* asker, std::function<void(Answer)> handler)
        : asker_(asker), handler_(std::move(handler)) {}
    template <class Asker, class Parameter>
    Reply(Asker* asker, void (Asker::*method)(Parameter)) : Reply(asker, std::bind_front(method, asker)) {}

    void Send(Answer answer) const {
        Replies::Post([reply = *this, answer = std::move(answer)] {
            if (reply.asker_ && reply.handler_) reply.handler_(answer);
        });
    }

private:
    AnyRef asker_;
    std::function<void(Answer)> handler_;
};

}  // namespace engine
