#pragma once

#include "battle/pools/pooling.h"

namespace corvane {
class AudioSource;
class ParticleSystem;
class Sound;
} // namespace corvane

namespace corvane::inline Tavo {

/// Something pooled that is seen or heard for a while: a flash, an impact, a blast or a sound alone. It returns to its
/// pool by itself when its sound and its particles are over.
class Effect : public Pooling {
public:
    enum class SoundType { None, Radio };

    /// Nothing when there is no such template. A sound that does not exist plays nothing.
    static Effect* Create(std::string_view name, std::string_view sound = {}, Object* parent = nullptr,
                          float offset = 0, SoundType type = SoundType::None);
    /// Removes the effects at and below an object without letting them fade.
    static void HideAllIn(Object* object);

    /// Restarts the effect with that sound.
    void SetClip(const Sound& clip);
    void SetVolume(float value);
    /// How far away it is heard.
    void SetDistance(float value);
    void SoundSpeed(float value);
    /// Removes it without letting it fade.
    void Hide();

    SoundType _Type = SoundType::None;

protected:
    void OnAwake() override;
    void OnInit() override;
    void OnActive() override;
    void OnUpdate() override;
    void OnRemove() override;
    bool hidesItself() const override { return true; }

private:
    void UseClip(const Sound* clip);
    void Play();
    void PlaySound();
    float Lifetime() const;
    Routine RemoveAfter(float seconds);
    Routine FadeOut();

    bool m_loop = false;
    /// When above 0, the longest that it lasts.
    float m_playTimeForLoop = 0;
    /// The template's own sound, which plays unless the creator names another.
    const Sound* AudioClip_ = nullptr;
    bool m_3dSound = false;
    float m_volume = 1;
    bool Linear = false;

    float m_offset = 0;
    bool IsSetSound = false;
    bool isFading_ = false;
    float m_particleDuration = 0;
    float m_particleLifeTime = 0;
    Ref<AudioSource> m_audioSource;
    std::vector<Ref<ParticleSystem>> m_particles;
    RoutineHandle timer_;
};

namespace IngameEffect {
/// Hides every running effect of that name at once.
void EffectOff(std::string_view name);
} // namespace IngameEffect

} // namespace corvane::inline Tavo
