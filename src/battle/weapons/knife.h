#pragma once

#include "battle/weapons/weapon.h"

namespace corvane::inline Tavo {

/// A blade that strikes with one short ray early in its swing.
class Knife final : public Weapon {
public:
    void Init(Character& player) override;
    void FireSendTry() override;

private:
    void OnAwake() override;
    void OnRemove() override;

    void Strike();
    void ShowTrail(bool isShown);

    Ref<Object> TrailEffect;
};

} // namespace corvane::inline Tavo
