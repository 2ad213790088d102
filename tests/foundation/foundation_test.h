#pragma once

#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "foundation/screens/ui_manager.h"
#include "support/bare_game.h"
#include "support/ui_test.h"

#include <gmock/gmock.h>

namespace corvane {

/// A windowless game in a bare title scene.
class FoundationTest : public UiTest {
protected:
    FoundationTest() {
        UseBareGame();
        Scenes::Load("Title");
    }

    static void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

    /// The first shown T of that name on any screen.
    template <class T>
    static T& Shown(std::string_view name) {
        const auto matches = [name](Object& object) { return object.name() == name; };
        return *Ref<T>{Ref<Object>{UIManager::instance().object().FindInTree(matches)} -> GetComponent<T>()};
    }
    static std::string TextOf(std::string_view name) { return Shown<Text>(name).text(); }
    static void Tap(std::string_view name) { Click(Shown<Rect>(name).screenArea().center()); }
};

} // namespace corvane
