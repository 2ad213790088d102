#pragma once

#include "engine/platform/service.h"
#include "foundation/singletons/mono_singleton.h"

namespace corvane {

/// Signs in with Google Play Games, and with its token to the identity service.
class GPGSscript final : public MonoSingleTon<GPGSscript> {
public:
    void GPGSinit();
    /// Signs in as soon as the session server has accepted the connection.
    void AutoLogin();
    /// Signs in at once, or out.
    void GoogleLoginToggle(bool toggle);

    /// The account record holds the Google user.
    bool GPGSLogin = false;
    bool GPGSConnected = false;

private:
    Routine doAutoLogin();
    void OnAuthenticated(ServiceOutcome outcome);
    Routine coLogin();
    void OnIdentified(ServiceOutcome outcome);

    RoutineHandle autoLogin_;
};

} // namespace corvane
