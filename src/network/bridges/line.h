#pragma once

#include "foundation/singletons/mono_singleton.h"

namespace corvane {

/// Holds the place of a LINE sign-in. No screen offers one, and it signs nobody in.
class LINE final : public MonoSingleTon<LINE> {
public:
    /// What such a sign-in would ask to see.
    static constexpr std::array<std::string_view, 2> kScopes{"profile", "openid"};

    void LoginButtonClicked() {}
    void LoginCheck() {}
    void LogOutButtonClicked() {}
    void LINEgetProfile() {}
};

} // namespace corvane
