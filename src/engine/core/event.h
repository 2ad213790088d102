#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace corvane {

/// Names one handler of an event, for removing it.
enum class HandlerId { None };

/// Calls its handlers in the order in which they were added. Handlers may add and remove handlers, or destroy the
/// event: one added during a raise waits for the next, and one removed is not called.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    HandlerId Add(Function function) { return Append(nullptr, std::move(function)); }

    /// The handler goes away with its owner.
    HandlerId Add(const Referable* owner, Function function) { return Append(owner, std::move(function)); }

    template <class Owner, class Base, class... Parameters>
    HandlerId Add(Owner* owner, void (Base::*method)(Parameters...)) {
        return Append(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Remove(HandlerId id) {
        RemoveIf([id](const Handler& handler) { return handler.id == id; });
    }
    void Remove(const Referable* owner) {
        RemoveIf([owner](const Handler& handler) { return handler.isOwned && handler.owner.get() == owner; });
    }
    void Clear() {
        RemoveIf([](const Handler&) { return true; });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const Handlers> handlers = handlers_;
        if (!handlers)
            return;
        for (const auto& handler : *handlers) {
            if (handler->isLive())
                handler->function(args...);
        }
    }

    bool empty() const { return !handlers_; }

private:
    struct Handler {
        Function function;
        HandlerId id;
        Ref<const Referable> owner;
        bool isOwned;
        bool isRemoved = false;

        bool isLive() const { return !isRemoved && (!isOwned || owner); }
    };
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    HandlerId Append(const Referable* owner, Function function) {
        const auto id = static_cast<HandlerId>(++lastId_);
        Handlers handlers = LiveHandlers();
        handlers.push_back(std::make_shared<Handler>(Handler{std::move(function), id, owner, owner != nullptr}));
        handlers_ = std::make_shared<const Handlers>(std::move(handlers));
        return id;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!handlers_)
            return;
        for (const auto& handler : *handlers_)
            handler->isRemoved |= matches(*handler);
        Handlers handlers = LiveHandlers();
        handlers_ = handlers.empty() ? nullptr : std::make_shared<const Handlers>(std::move(handlers));
    }

    Handlers LiveHandlers() const {
        Handlers handlers = handlers_ ? *handlers_ : Handlers{};
        std::erase_if(handlers, [](const auto& handler) { return !handler->isLive(); });
        return handlers;
    }

    // Replaced, never changed, so that a raise walks the list it began with and allocates nothing.
    std::shared_ptr<const Handlers> handlers_;
    int lastId_ = 0;
};

} // namespace corvane
