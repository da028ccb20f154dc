#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

namespace detail {

struct Subscription {
    virtual ~Subscription() = default;

    std::optional<AnyRef> owner;
    // A stamp of EventBase's clock; 0 while the subscription lasts.
    uint64_t endedAt = 0;
};

template <size_t First, class Handler, class Arguments, size_t... I>
constexpr bool Takes(std::index_sequence<I...>) {
    return std::is_invocable_v<Handler&, std::tuple_element_t<First + I, Arguments>...>;
}

// Calls the handler with the longest run of the arguments that it takes, earliest first.
template <size_t First, size_t Count, class Handler, class Arguments>
void CallWithSome(Handler& handler, Arguments arguments) {
    constexpr size_t kAll = std::tuple_size_v<Arguments>;
    if constexpr (Takes<First, Handler, Arguments>(std::make_index_sequence<Count>())) {
        [&]<size_t... I>(std::index_sequence<I...>) { handler(std::get<First + I>(arguments)...); }
        (std::make_index_sequence<Count>());
    } else if constexpr (Count == 0) {
        static_assert(Count > 0, "this handler takes arguments that the event does not give");
    } else if constexpr (First + Count < kAll) {
        CallWithSome<First + 1, Count>(handler, arguments);
    } else {
        CallWithSome<0, Count - 1>(handler, arguments);
    }
}

}  // namespace detail

class EventBase;

// Keeps a handler subscribed for as long as it lives. Components use Listen instead.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(Connection&&) = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { End(); }

    bool IsTo(const EventBase& event) const { return event_ == &event; }

private:
    friend class EventBase;
    void End();

    const EventBase* event_ = nullptr;
    std::shared_ptr<detail::Subscription> subscription_;
};

class EventBase {
public:
    bool HasHandlers() const;
    // Live subscriptions to all events together; it must not creep up from scene to scene.
    static size_t SubscriptionCount();

protected:
    Connection Add(std::shared_ptr<detail::Subscription> subscription, const Entity* owner);
    void Deliver(void (*call)(detail::Subscription&, void*), void* arguments);

private:
    void DropEnded();

    std::vector<std::shared_ptr<detail::Subscription>> subscriptions_;
    int raising_ = 0;
};

// Calls a snapshot of its handlers in subscription order, re-entrantly: one added during a raise misses
// it, one removed during it still hears it, and one whose owner has been destroyed is skipped.
// A handler may leave out leading and trailing arguments that it ignores.
template <class... Args>
class Event : public EventBase {
public:
    void Raise(Args... args) {
        Arguments arguments{args...};
        Deliver(
            [](detail::Subscription& s, void* a) { static_cast<Slot&>(s).Call(*static_cast<Arguments*>(a)); },
            &arguments);
    }

    template <class Handler>
    Connection Connect(Handler handler, const Entity* owner = nullptr) {
        return Add(std::shared_ptr<detail::Subscription>(Wrap(std::move(handler))), owner);
    }

private:
    using Arguments = std::tuple<Args&...>;

    struct Slot : detail::Subscription {
        virtual void Call(Arguments arguments) = 0;
    };

    template <class Handler>
    static detail::Subscription* Wrap(Handler handler) {
        struct Wrapped final : Slot {
            explicit Wrapped(Handler wrapped) : handler(std::move(wrapped)) {}
            void Call(Arguments arguments) override {
                detail::CallWithSome<0, sizeof...(Args)>(handler, arguments);
            }
            Handler handler;
        };
        return new Wrapped(std::move(handler));
    }
};

}  // namespace engine
