#pragma once

#include "battle/character/character.h"

namespace corvane {
class SkinnedMeshRenderer;
}

namespace corvane::inline Tavo {

class Weapon;

/// The body slots of a character model, which EquipManager fills. Outside a battle it also poses the model.
class Equip3 final : public Component {
public:
    /// The renderer of that name; nothing when the template has no such slot.
    SkinnedMeshRenderer* FindSlot(std::string_view name) const;

    /// The head and the hair.
    void EnableHead(bool isEnabled);
    void EnableFace(bool isEnabled);
    /// Takes the lobby pose for that weapon, or for none.
    void SetAni(const Weapon* weapon);

    std::vector<Ref<SkinnedMeshRenderer>> SMRs;
    /// The skeleton, the model's first child, and everything under it, in tree order.
    std::vector<Ref<Object>> Bones;
    Character::Gender _Gender = Character::Gender::None;
    /// The force's name, in lower case.
    std::string _Name;
    /// What a lobby model holds.
    Ref<Weapon> _Weapon;

private:
    void Created() override;
    void Enabled() override;
    void EnableSlot(std::string_view name, bool isEnabled);

    /// Empty in a battle.
    Ref<Animator> m_animator;
};

} // namespace corvane::inline Tavo
