#pragma once

#include "engine/core/world.h"

#include <memory>

namespace corvane {

enum class ServiceOutcome { Success, Cancelled, Failed };

/// How the local provider of that name ends its requests: well, unless the setting "failing_services" or
/// "cancelled_services" names it.
ServiceOutcome LocalOutcome(std::string_view service);

/// The base of an outside service's interface. A host installs the provider that speaks to the real service; until
/// then it is the local one, which the interface makes in `MakeLocal`.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& current() {
        if (!provider_)
            provider_ = Interface::MakeLocal();
        return *provider_;
    }

    template <class Provider>
    static Provider& Install() {
        provider_ = std::make_unique<Provider>();
        return static_cast<Provider&>(*provider_);
    }

private:
    static inline std::unique_ptr<Interface> provider_;
};

/// The way back from a service. A provider may call it on any thread; the handler runs on the main thread in the next
/// frame, if its owner is still there.
template <class... Results>
class Reply {
public:
    using Handler = std::function<void(Results...)>;

    /// For a caller that does not care.
    Reply() = default;
    Reply(const Referable* owner, Handler handler) : owner_(owner), handler_(std::move(handler)) {}
    template <class Owner, class... Parameters>
    Reply(Owner* owner, void (Owner::*method)(Parameters...))
        : Reply(owner, [owner, method](Results... results) { (owner->*method)(results...); }) {}

    void operator()(Results... results) const {
        World::Post([owner = owner_, handler = handler_, results...] {
            if (owner)
                handler(results...);
        });
    }

private:
    Ref<const Referable> owner_;
    Handler handler_;
};

} // namespace corvane
