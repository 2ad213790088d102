/*
 * Collects the renderers and bones of a character model when it is created, so that slots can
 * later be found by name and switched. Outside a battle it also loads the lobby animation
 * controller and sets the pose by weapon type; in a battle the animator stays empty and SetAni
 * does nothing.
 */
#include "battle/costume/equip3.h"

#include "battle/weapons/weapon.h"
#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "foundation/helpers/util.h"

namespace corvane::inline Tavo {

REGISTER_COMPONENT(Equip3);

SkinnedMeshRenderer* Equip3::FindSlot(std::string_view name) const {
    for (SkinnedMeshRenderer* slot : SMRs) {
        if (slot->object().name() == name)
            return slot;
    }
    return nullptr;
}

void Equip3::EnableHead(bool isEnabled) {
    EnableSlot("Head", isEnabled);
    EnableSlot("Head2", isEnabled);
}

void Equip3::EnableFace(bool isEnabled) {
    EnableSlot("Face", isEnabled);
}

void Equip3::SetAni(const Weapon* weapon) {
    if (m_animator)
        m_animator->SetInteger("WeaponType", weapon ? static_cast<int>(weapon->WeaponType) : 0);
}

void Equip3::Created() {
    for (SkinnedMeshRenderer* slot : object().GetComponentsInChildren<SkinnedMeshRenderer>()) {
        // Every slot starts hidden and shows only once something enables it.
        slot->SetEnabled(false);
        SMRs.emplace_back(slot);
    }
    object().child(0)->ForEachInTree([this](Object& bone) { Bones.emplace_back(&bone); }, Hidden::Include);
    // Copied once, so the Character on the same object must have its gender by now.
    _Gender = GetComponent<Character>()->_Gender;
    if (!Util::IsIngame()) {
        m_animator = object().GetComponentInChildren<Animator>();
        m_animator->SetController(fields()["Lobby"].AsString());
    }
}

void Equip3::Enabled() {
    SetAni(_Weapon);
}

void Equip3::EnableSlot(std::string_view name, bool isEnabled) {
    if (SkinnedMeshRenderer* slot = FindSlot(name))
        slot->SetEnabled(isEnabled);
}

} // namespace corvane::inline Tavo
