#pragma once

#include "engine/core/component.h"

namespace corvane {
class Image;
}

namespace corvane::inline Tavo {

class Character;

/// The crosshair: it spreads with the recoil, and turns red and names the enemy that it rests on.
class AimUI final : public Component {
public:
    /// A scope has a reticle of its own, so the bars go.
    void SniperZoom(bool isSniper);
    void AimColorChange(Color color);
    void SniperAimOn(bool isOn);
    /// How far the corner markers stand from the middle.
    void SetAutoAimPos(float value);

    bool IsAutoFire = false;

private:
    struct Bar {
        std::string_view name;
        Vec3 outwards;
        Ref<Image> image;
        Vec3 start{0};
    };

    void Created() override;
    void Started() override;
    void Update() override;

    void ShowTarget(Character* enemy);
    void Spread(float cross);
    Routine CloseIn();

    std::array<Bar, 4> bars_{{{"AimTop", kUp}, {"AimBottom", -kUp}, {"AimLeft", -kRight}, {"AimRight", kRight}}};
    Ref<Image> AimCenter;
    std::vector<Ref<Object>> AimSniper;
    Ref<Object> AutoAimObj;
    /// Top left, top right, bottom left, bottom right.
    std::array<Ref<Object>, 4> AutoAimTrs;
    Ref<Character> PrevTargetEnemy;
    /// Stays set after the markers have closed in, so that they do so once for each target.
    std::optional<RoutineHandle> cor;
    std::optional<Color> color_;
    float cross_ = 0;
};

} // namespace corvane::inline Tavo
