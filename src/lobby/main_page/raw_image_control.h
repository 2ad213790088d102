#pragma once

#include "engine/core/component.h"
#include "foundation/screens/lobby_roles.h"

#include <optional>

namespace corvane {

/// Lets the player turn the lobby's model by dragging across it; when let go, it turns back.
class RawImageControl final : public Component {
public:
    /// Takes the model that a page has just placed.
    void CharacterSetting(Object* model, PageState page);
    void StateReset() { page_ = PageState::MainLobby; }

private:
    void Update() override;
    void FollowPointer();
    bool IsOverModel(Vec2 position) const;
    void Drag(float posx);
    void ReturnRotation();

    Ref<Object> character;
    PageState page_ = PageState::MainLobby;
    /// Set during a drag.
    std::optional<Vec2> startPos;
};

} // namespace corvane
