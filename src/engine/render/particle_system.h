#pragma once

#include "engine/render/particle_settings.h"
#include "engine/render/renderer.h"

namespace corvane {

struct Quad;

/// Emits short-lived pictures along its object's z axis. Disabling or hiding it removes them.
///
/// A particle's place follows from its age alone, so a frame only counts ages, and looks the same at any frame rate.
class ParticleSystem final : public Renderer {
public:
    ParticleSettings settings;

    /// Starts from the beginning, with the systems below it. Living particles stay.
    void Play();
    /// Ends the emission here and below; living particles fade out.
    void Stop();
    /// Removes the particles here and below.
    void Clear();

    /// Emitting, or with particles left.
    bool isPlaying() const { return isEmitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// For how long one run emits.
    float duration() const { return settings.delay + settings.duration; }
    float longestLifetime() const { return settings.lifetime.most; }

    void Draw(ViewBuilder& view) override;

private:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Vec4 color;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        /// From 0 to 1; picks its cell of the sheet.
        float variety;
    };

    void Attached() override;
    void Enabled() override;
    void Disabled() override;
    void LateUpdate() override;

    template <class Visitor>
    void ForEachSystem(Visitor&& visit);
    void Restart();
    void Emit(float seconds);
    void Spawn(float age);
    Quad QuadOf(const Particle& particle, const ViewBuilder& view, Quat rotation) const;

    std::vector<Particle> particles_;
    bool isEmitting_ = false;
    bool isBurstDue_ = false;
    /// Since the run began; negative during the delay.
    float time_ = 0;
    /// The part of a particle that the rate has not yet made whole.
    float owed_ = 0;
};

} // namespace corvane
