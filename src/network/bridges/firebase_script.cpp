/*
 * Starts the dependency check on creation; success sets CF, which the Google and Apple sign-ins
 * consult before they go on, and subscribes to the push topics. The short link is independent of
 * this: DynamicLinksShare asks for it, and AndroidShare reads it from DynamicLink.
 */
#include "network/bridges/firebase_script.h"

#include "engine/core/settings.h"
#include "engine/platform/sharing.h"
#include "engine/platform/sign_in.h"

namespace corvane {
namespace {
constexpr std::array kPushTopics{"All", "AOS"};
} // namespace

REGISTER_COMPONENT(FirebaseScript);

void FirebaseScript::Created() {
    Identity::current().CheckDependencies({this, &FirebaseScript::OnDependenciesChecked});
}

void FirebaseScript::OnDependenciesChecked(ServiceOutcome outcome) {
    CF = outcome == ServiceOutcome::Success;
    // Both flags are false until the check answers; after that exactly one is true.
    hasFailed_ = !CF;
    if (!CF)
        return;
    for (const char* topic : kPushTopics)
        PushMessages::current().Subscribe(topic);
}

void FirebaseScript::DynamicLinksShare() {
    ShortLinks::current().Shorten({.target = Settings::String("store_url"),
                                   .domain = Settings::String("link_domain"),
                                   .storeId = Settings::String("store_id")},
                                  {this, &FirebaseScript::OnLinkShortened});
}

void FirebaseScript::OnLinkShortened(const std::optional<std::string>& link) {
    if (link)
        DynamicLink = link;
}

} // namespace corvane
