#pragma once

#include "battle/weapons/gun.h"

namespace corvane::inline Tavo {

/// A gun with a scope, of whatever group.
class Sniper final : public Gun {
public:
    static bool CheckBoltaction(std::string_view animatorName);

    void Init(Character& player) override;
    void FireSendTry() override;
    /// Enters or leaves the scope; nothing for a rifle that is not the player's.
    void Zoom(bool value);

    bool IsZoom = false;

private:
    void OnInit() override;
    void OnRemove() override;
    void FireDown() override;
    void FireUp() override;
    void ReloadReceive() override;
    void Muzzle() override;

    void ZoomIn();
    void ZoomOut();

    bool m_IsBoltaction = false;
};

} // namespace corvane::inline Tavo
