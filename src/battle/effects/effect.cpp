/*
 * Runs a pooled effect and takes it away when its sound and particles are over. Play starts the
 * sound and a timer whose length comes from Lifetime; the timer calls Remove, and OnRemove starts
 * a fade that lets the last particles die out, while Hide skips that fade. Because objects are
 * reused, OnInit clears the state of the last use and puts the template's own sound back.
 */
#include "battle/effects/effect.h"

#include "battle/effects/sound_resource.h"
#include "battle/pools/pooling_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "foundation/options/game_optione.h"

namespace corvane::inline Tavo {
namespace {

constexpr float kUsualSoundDistance = 100;

} // namespace

REGISTER_COMPONENT(Effect);

Effect* Effect::Create(std::string_view name, std::string_view sound, Object* parent, float offset, SoundType type) {
    Effect* effect = parent ? PoolingManager::Effect.Create(name, parent) : PoolingManager::Effect.Create(name);
    if (!effect)
        return nullptr;
    // The offset has to be stored before SetClip, which starts the sound from it. The radio volume
    // is set after SetClip, because UseClip puts the template's volume back.
    effect->m_offset = offset;
    if (const Sound* clip = SoundResource::Get(sound))
        effect->SetClip(*clip);
    if (type == SoundType::Radio)
        effect->SetVolume(Game_Optione::instance().RadioSundValue());
    effect->_Type = type;
    return effect;
}

void Effect::HideAllIn(Object* object) {
    if (!object)
        return;
    for (Effect* effect : object->GetComponentsInChildren<Effect>())
        effect->Hide();
}

void Effect::OnAwake() {
    m_loop = fields()["m_loop"].AsBool();
    m_playTimeForLoop = fields()["m_playTimeForLoop"].AsFloat();
    AudioClip_ = SoundResource::Get(fields()["AudioClip_"].AsString());
    m_3dSound = fields()["m_3dSound"].AsBool();
    m_volume = fields()["m_volume"].AsFloat(m_volume);
    Linear = fields()["Linear"].AsBool();
    for (ParticleSystem* particles : object().GetComponentsInChildren<ParticleSystem>()) {
        particles->settings.loop |= m_loop;
        m_particleDuration = std::max(m_particleDuration, particles->duration());
        m_particleLifeTime = std::max(m_particleLifeTime, particles->longestLifetime());
        m_particles.push_back(particles);
    }
}

void Effect::OnInit() {
    IsSetSound = isFading_ = false;
    m_offset = 0;
    UseClip(AudioClip_);
}

void Effect::UseClip(const Sound* clip) {
    // An effect that has had no sound gets no audio source. Once there is one, a null clip is
    // still passed on, so that the sound of the last use is taken off.
    if (clip && !m_audioSource)
        m_audioSource = object().GetOrAddComponent<AudioSource>();
    if (!m_audioSource)
        return;
    m_audioSource->SetClip(clip);
    m_audioSource->SetSpatial(m_3dSound);
    m_audioSource->SetVolume(m_volume);
    m_audioSource->SetFalloff(Linear ? AudioSource::Falloff::Linear : AudioSource::Falloff::Inverse);
    m_audioSource->SetMaxDistance(kUsualSoundDistance);
}

void Effect::SetClip(const Sound& clip) {
    UseClip(&clip);
    Play();
    IsSetSound = true;
}

void Effect::OnActive() {
    // After SetClip the effect is already playing, and a second start here would begin its sound
    // and timer again.
    if (!IsSetSound && !isFading_)
        Play();
}

void Effect::Play() {
    PlaySound();
    // The old timer must stop first, or it would remove the restarted effect too early. A lifetime
    // of 0 removes a plain effect at once and lets a looping one run until something else removes
    // it.
    timer_.Stop();
    if (const float lifetime = Lifetime(); lifetime > 0)
        timer_ = StartRoutine(RemoveAfter(lifetime));
    else if (!m_loop)
        Remove();
}

void Effect::PlaySound() {
    if (m_audioSource)
        m_audioSource->Play(m_offset);
}

// A clip of 1.5 seconds with 2 seconds of particles gives 2, or 1 when m_playTimeForLoop is 1. A
// loop has no length of its own, so it gives m_playTimeForLoop, or 0 when that is not set.
float Effect::Lifetime() const {
    const Sound* clip = m_audioSource ? m_audioSource->clip() : nullptr;
    const float ownLength = m_loop ? 0 : std::max(clip ? clip->length() : 0, m_particleDuration);
    if (m_playTimeForLoop <= 0)
        return ownLength;
    return ownLength > 0 ? std::min(ownLength, m_playTimeForLoop) : m_playTimeForLoop;
}

Routine Effect::RemoveAfter(float seconds) {
    co_await Seconds(seconds);
    Remove();
}

void Effect::OnUpdate() {
    // The sound is repeated through PlaySound and not Play, which would start the timer afresh
    // each time.
    if (m_loop && !isFading_ && m_audioSource && !m_audioSource->isPlaying())
        PlaySound();
}

void Effect::OnRemove() {
    SoundSpeed(1);
    if (!object().activeInTree())
        object().SetActive(false);
    else if (!std::exchange(isFading_, true))
        StartRoutine(FadeOut());
}

Routine Effect::FadeOut() {
    for (ParticleSystem* particles : m_particles)
        particles->Stop();
    if (m_particleLifeTime > 0)
        co_await Seconds(m_particleLifeTime);
    object().SetActive(false);
}

void Effect::Hide() {
    SoundSpeed(1);
    object().SetActive(false);
}

void Effect::SetVolume(float value) {
    if (m_audioSource)
        m_audioSource->SetVolume(value);
}

void Effect::SetDistance(float value) {
    if (!m_audioSource)
        return;
    m_audioSource->SetMaxDistance(value);
    m_audioSource->SetFalloff(AudioSource::Falloff::Linear);
}

void Effect::SoundSpeed(float value) {
    if (m_audioSource)
        m_audioSource->SetPitch(value);
}

void IngameEffect::EffectOff(std::string_view name) {
    for (Effect* effect : PoolingManager::Effect.GetList(name))
        effect->Hide();
}

} // namespace corvane::inline Tavo
