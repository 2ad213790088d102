#pragma once

#include "foundation/scenes/scene_base.h"
#include "foundation/screens/lobby_roles.h"
#include "foundation/screens/ui_base.h"

// Stand-ins for the scenes and lobby screens above the foundation, so that its tests need no login.
namespace corvane {

/// Puts the resources in that folder of tests/fixtures before the game's own.
void UseFixtures(const std::string& folder);

/// Puts the templates of tests/fixtures/BareGame before the game's own.
void UseBareGame();

/// What the stand-ins were told since the last call, separated by blanks.
std::string TakeCalls();

/// Any lobby page.
class FakePage : public UIBase {
public:
    void OnClose() override;
    void OnLanguageChanged() override;

    std::function<void()> whenClosed;
};

} // namespace corvane
