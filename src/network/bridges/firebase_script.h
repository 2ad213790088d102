#pragma once

#include "engine/platform/service.h"
#include "foundation/singletons/mono_singleton.h"

#include <optional>

namespace corvane {

/// Tells whether the identity service is ready, subscribes to the push topics and makes the link for invitations.
class FirebaseScript final : public MonoSingleTon<FirebaseScript> {
public:
    /// Asks for a new short link. A failure keeps the last one.
    void DynamicLinksShare();

    /// The dependency check has ended badly, so `CF` will never be set.
    bool hasFailed() const { return hasFailed_; }

    /// The services are ready.
    bool CF = false;
    std::optional<std::string> DynamicLink;

private:
    void Created() override;
    void OnDependenciesChecked(ServiceOutcome outcome);
    void OnLinkShortened(const std::optional<std::string>& link);

    bool hasFailed_ = false;
};

} // namespace corvane
