#pragma once

#include "support/journey.h"

namespace corvane {

/// A journey of "Robin", who has played before: the terms are accepted, and Google signs in by itself.
class LobbyJourney : public Journey {
protected:
    LobbyJourney();

    /// Robin's account on the servers. Shape it before the login.
    server::Account& robin();

    /// Walks the real login road in long frames, until the lobby scene has settled behind its loading screen. It also
    /// leads back from a title that is loaded later.
    void EnterLobby();

    /// The two halves of that, for a test that meddles in between.
    void PressStart();
    void WaitForLobby();

    /// Like RunUntil, in long frames.
    void HurryUntil(const std::function<bool()>& isDone, float seconds = 30);

private:
    std::int32_t usn_ = 0;
};

} // namespace corvane
