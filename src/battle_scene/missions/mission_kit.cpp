/*
 * Small helpers that the missions call while they run: finding the own character, casting the
 * camera's ray against the interaction layer, switching objects and holding a pooled effect.
 * HeldEffect remembers the effect's use count at the start, and compares it later to tell its own
 * use from a later one.
 */
#include "battle_scene/missions/mission_kit.h"

#include "battle/camera/player_camera.h"
#include "battle/character/character.h"

namespace corvane::inline Tavo::mission {

Character* Me() {
    return Character::Player.get();
}

bool IsRed(eTEAMFLAG team) {
    return team == eTEAMFLAG::REDTEAM;
}

std::optional<RaycastHit> Aim(float reach) {
    static const LayerMask interaction = Layers::Mask({"Interaction"});
    const Character* me = Me();
    if (!me || !me->_PlayerCamera)
        return std::nullopt;
    return Physics::Raycast(me->_PlayerCamera->GetRay(), reach, interaction);
}

void Show(Object* object, bool shown) {
    if (object && object->active() != shown)
        object->SetActive(shown);
}

void HeldEffect::Start(std::string_view effect, std::string_view sound, Effect::SoundType type) {
    // Gives back an earlier effect first, so that one holder never keeps two.
    Remove();
    effect_ = Effect::Create(effect, sound, nullptr, 0, type);
    if (effect_ && Me())
        effect_->object().SetPosition(Me()->object().position());
    use_ = effect_ ? effect_->uses() : 0;
}

void HeldEffect::Remove() {
    if (isHeld())
        effect_->Remove();
    effect_ = nullptr;
}

bool HeldEffect::isHeld() const {
    // If the count was 4 at the start and reads 5 now, the object serves another use and Remove
    // leaves it alone.
    return effect_ && effect_->object().active() && effect_->uses() == use_;
}

} // namespace corvane::inline Tavo::mission
