/*
 * Keeps subscriptions and delivers raises to them. Ending one only stamps it with the shared
 * clock; DropEnded erases it later, when its event is not being raised, so handlers may subscribe,
 * unsubscribe and raise again during a raise.
 */
#include "engine/scene/event.h"

namespace engine {
namespace {

// Orders raises and unsubscriptions against each other, which is all a snapshot needs.
uint64_t eventClock = 0;
size_t liveSubscriptions = 0;

}  // namespace

Connection& Connection::operator=(Connection&& other) noexcept {
    End();
    event_ = other.event_;
    subscription_ = std::move(other.subscription_);
    return *this;
}

void Connection::End() {
    if (!subscription_) return;
    // Incremented first, so a stamp is at least 1 and 0 can mean live.
    subscription_->endedAt = ++eventClock;
    subscription_.reset();
    --liveSubscriptions;
}

bool EventBase::HasHandlers() const {
    return std::ranges::any_of(subscriptions_, [](const auto& s) { return s->endedAt == 0; });
}

size_t EventBase::SubscriptionCount() { return liveSubscriptions; }

Connection EventBase::Add(std::shared_ptr<detail::Subscription> subscription, const Entity* owner) {
    if (subscriptions_.size() == subscriptions_.capacity()) DropEnded();
    if (owner) subscription->owner.emplace(owner);
    subscriptions_.push_back(subscription);
    ++liveSubscriptions;

    Connection connection;
    connection.event_ = this;
    connection.subscription_ = std::move(subscription);
    return connection;
}

void EventBase::Deliver(void (*call)(detail::Subscription&, void*), void* arguments) {
    DropEnded();
    const uint64_t began = ++eventClock;
    ++raising_;
    // The count is taken once, which leaves out handlers added during the raise. Indices stay good
    // when the vector grows.
    for (size_t i = 0, count = subscriptions_.size(); i < count; ++i) {
        detail::Subscription& subscription = *subscriptions_[i];
        // If the raise began at 5, a subscription ended at 6 still hears it, and one ended at 4
        // does not.
        const bool inSnapshot = subscription.endedAt == 0 || subscription.endedAt > began;
        if (inSnapshot && (!subscription.owner || *subscription.owner)) call(subscription, arguments);
    }
    --raising_;
}

void EventBase::DropEnded() {
    if (raising_ == 0) std::erase_if(subscriptions_, [](const auto& s) { return s->endedAt != 0; });
}

}  // namespace engine
