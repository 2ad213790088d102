#include "engine/animation/clip_player.h"
#include "engine/core/random.h"

namespace corvane {

/// Rattles a box and then opens it, with the clip "open" of the ClipPlayer beside it.
class CapsuleBoxAnimation final : public Component {
public:
    /// The better the contents, the longer and harder it rattles.
    void Shake(int abilityAmount) {
        if (abilityAmount >= kGood) {
            originRotation = object().rotation();
            if (abilityAmount <= kBetter)
                rattle_ = abilityAmount == kGood ? kGoodRattle : kBetterRattle;
            temp_shake_intensity = rattle_.intensity;
        }
        StartRoutine(Move());
    }

    void Close() { PlayOpen(-1); }

private:
    struct Rattle {
        float decay;
        float intensity;
    };

    static constexpr int kGood = 2;
    static constexpr int kBetter = 3;
    static constexpr Rattle kGoodRattle{0.03f, 0.3f};
    static constexpr Rattle kBetterRattle{0.02f, 0.5f};
    static constexpr float kTilt = 0.6f;
    static constexpr float kSecondsPerJolt = 0.05f;
    static constexpr Vec3 kAtRest{0, 180, 0};

    Routine Move() {
        while (temp_shake_intensity > 0) {
            Quat jolted = originRotation;
            jolted.x += Random::Range(-temp_shake_intensity, temp_shake_intensity) * kTilt;
            jolted.z += Random::Range(-temp_shake_intensity, temp_shake_intensity) * kTilt;
            object().SetRotation(glm::normalize(jolted));
            temp_shake_intensity -= rattle_.decay;
            co_await Seconds(kSecondsPerJolt);
        }
        object().SetEulerAngles(kAtRest);
        PlayOpen(1);
    }

    void PlayOpen(float speed) {
        if (auto* player = GetComponent<ClipPlayer>())
            player->Play("open", speed);
    }

    Quat originRotation = kNoRotation;
    Rattle rattle_{0.05f, 0.3f};
    float temp_shake_intensity = 0;
};

REGISTER_COMPONENT(CapsuleBoxAnimation);

} // namespace corvane
