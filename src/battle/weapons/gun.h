#pragma once

#include "battle/weapons/weapon.h"

namespace corvane::inline Tavo {

/// A firearm: it shoots along the view, bent by the recoil, and reloads when the battle server echoes the key.
class Gun : public Weapon {
public:
    void Init(Character& player) override;
    void Unequip(Action then) override;
    void Input() override;
    void FireSendTry() override;

    /// Asks for a reload, if one is allowed and of any use.
    void ReloadTry();
    void ReloadSend();

    Ref<Object> FirePos;
    Ref<Object> CartridgePos;
    /// The flash template shown last.
    std::string MuzzleName;

protected:
    /// The share of the fire animation after which the gun is ready again.
    static constexpr float m_fireEndTime = 0.5f;

    void OnAwake() override;
    void FireReceive() override;
    void ReloadReceive() override;

    virtual void Muzzle();
    /// Shows the flash at `muzzle` and throws a case out of `port`.
    void Muzzle(Object* muzzle, const Object* port, bool isLeft);

    /// Asks for a reload when there is no round to fire.
    bool HasRoundOrReloads();
    /// Reports one round's rays and takes its kick. Reloading and switching stay blocked until `EndShot`.
    void Discharge(int pellets = 0);
    static void EndShot();

private:
    void EjectCase(const Object& port, bool isLeft) const;
    void PlayReloadSound();
    Routine PlayReloadSoundAfter(float seconds);
    void EndReload();

    Ref<Effect> m_relaod;
};

} // namespace corvane::inline Tavo
