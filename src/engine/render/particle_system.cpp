/*
 * Emits particles over time and turns each living one into a quad at every draw. LateUpdate ages
 * the particles, drops the expired ones and lets Emit work out how many are due; Spawn then fixes
 * a particle's random values for good. Nothing is moved from frame to frame: QuadOf computes
 * place, size, colour and sheet cell anew from the age and the values fixed at birth. Play, Stop
 * and Clear act on the whole tree below the object, while enabling and disabling touch this system
 * alone.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/render/colors.h"
#include "engine/render/view_builder.h"

#include <random>

namespace corvane {
namespace {

using Shape = ParticleSettings::Shape;
using Facing = ParticleSettings::Facing;

// Below this, Fly leaves drag out, because its other formula divides by the drag.
constexpr float kNoDrag = 0.001f;

/// From 0 to 1. Not the game's stream, so that lighter effects never change where a shot goes.
float Chance() {
    // One generator for all systems, with the default seed, so each run of the program draws the
    // same sequence.
    static std::minstd_rand generator;
    return static_cast<float>(generator() - generator.min()) / static_cast<float>(generator.max());
}

float Within(ParticleSettings::Range range) {
    return Lerp(range.least, range.most, Chance());
}

/// Evenly over the directions whose z is at least `leastZ`.
Vec3 DirectionAround(Vec2 sideways, float leastZ) {
    // Equal steps of z cut bands of equal area from a sphere, so an even z gives even directions;
    // an even angle would crowd the pole.
    const float z = Lerp(leastZ, 1, Chance());
    return {sideways * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

struct Launch {
    Vec3 offset;
    Vec3 direction;
};

// Offset and direction are in the object's own space, with z as the way forward.
Launch LaunchFrom(const ParticleSettings& settings) {
    const float turn = Chance() * glm::two_pi<float>();
    const Vec2 sideways{std::cos(turn), std::sin(turn)};
    switch (settings.shape) {
    case Shape::Sphere:
    case Shape::Hemisphere: {
        const Vec3 direction = DirectionAround(sideways, settings.shape == Shape::Sphere ? -1 : 0);
        // Volume grows with the cube of the distance, so the cube root spreads particles evenly
        // through the ball: half of them lie beyond 0.79 of the radius.
        return {direction * (settings.radius * std::cbrt(Chance())), direction};
    }
    case Shape::Ring: return {Vec3{sideways * settings.radius, 0}, Vec3{sideways, 0}};
    case Shape::Box: return {(Vec3{Chance(), Chance(), Chance()} - 0.5f) * settings.box, kForward};
    case Shape::Cone: break;
    }
    // The square root does the same for the area of the cone's base. An angle of 0 gives a least z
    // of 1, so all fly straight ahead; 90 degrees opens the cone to a half sphere.
    return {Vec3{sideways * (settings.radius * std::sqrt(Chance())), 0},
            DirectionAround(sideways, std::cos(glm::radians(settings.angle)))};
}

template <class T>
T Sample(const std::vector<T>& curve, float progress) {
    // One is neutral, as each curve is multiplied onto a particle's own value.
    if (curve.empty())
        return T{1};
    // With three keys, a progress of 0.75 gives place 1.5, halfway between the second and the
    // third. At progress 1 the next index would pass the end, hence the limit below.
    const float place = progress * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(curve[before], curve[std::min(before + 1, curve.size() - 1)], glm::fract(place));
}

struct Flight {
    Vec3 offset;
    Vec3 velocity;
};

// Solves the motion for any age in one step. With drag, the velocity nears the terminal one, where
// drag balances gravity: gravity 10 and drag 2 end in a fall of 5 a second. The offset is that
// velocity summed over the age.
Flight Fly(Vec3 velocity, float age, const ParticleSettings& settings) {
    const Vec3 pull = -kUp * settings.gravity;
    if (settings.drag < kNoDrag)
        return {(velocity + pull * (age / 2)) * age, velocity + pull * age};
    const Vec3 terminal = pull / settings.drag;
    const float kept = std::exp(-settings.drag * age);
    return {terminal * age + (velocity - terminal) * ((1 - kept) / settings.drag), glm::mix(terminal, velocity, kept)};
}

Vec4 SheetCell(glm::ivec2 sheet, float progress) {
    const int cells = sheet.x * sheet.y;
    // On a sheet of 4 by 2, progress 0.7 gives cell 5, in column 1 and row 1, so the area runs
    // from (0.25, 0.5) to (0.5, 1). The limit keeps progress 1 in the last cell.
    const int cell = std::min(static_cast<int>(progress * static_cast<float>(cells)), cells - 1);
    const Vec2 corner{cell % sheet.x, cell / sheet.x};
    return Vec4{corner, corner + 1.0f} / Vec4{sheet, sheet};
}

} // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Attached() {
    settings.Read(fields());
    SetMaterial(Material::SpriteFromField(fields()["material"]));
    particles_.reserve(std::max(settings.maxParticles, 0));
}

void ParticleSystem::Enabled() {
    Renderer::Enabled();
    if (settings.playOnEnable)
        Restart();
}

void ParticleSystem::Disabled() {
    Renderer::Disabled();
    isEmitting_ = false;
    particles_.clear();
}

template <class Visitor>
void ParticleSystem::ForEachSystem(Visitor&& visit) {
    object().FindInTree([&](const Object& below) {
        for (const auto& component : below.components()) {
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get()))
                visit(*system);
        }
        return false;
    });
}

void ParticleSystem::Play() {
    ForEachSystem([](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
    ForEachSystem([](ParticleSystem& system) { system.isEmitting_ = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Restart() {
    isEmitting_ = true;
    isBurstDue_ = true;
    // The delay is counted up from below zero; Emit bears nothing until the time reaches 0.
    time_ = -settings.delay;
    owed_ = 0;
}

// Late, because a pooled effect is put in its place after it is shown.
void ParticleSystem::LateUpdate() {
    const float seconds = Time::delta();
    for (Particle& particle : particles_)
        particle.age += seconds;
    // Old particles go before new ones come, which frees room under the limit. New ones are not
    // aged this frame, since Spawn is given the age they already have.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting_)
        Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    const float before = time_;
    time_ += seconds;
    if (time_ < 0)
        return;
    // A burst is born at the frame's end, so that even the briefest flash is drawn once.
    if (std::exchange(isBurstDue_, false)) {
        for (int count = 0; count < settings.burst; ++count)
            Spawn(0);
    }

    // Only the part of the frame inside the run counts: nothing before the delay is over, and
    // nothing past the duration unless it loops.
    const float end = settings.loop ? time_ : std::min(time_, settings.duration);
    owed_ += settings.rate * (end - std::max(before, 0.0f));
    while (owed_ >= 1) {
        owed_ -= 1;
        // What is still owed tells how long ago the birth was due. At rate 100, a frame of 0.025
        // seconds owes 2.5: two are born, aged 0.015 and 0.005, and 0.5 is carried over. Time
        // since the run's end is added.
        Spawn(owed_ / settings.rate + time_ - end);
    }

    if (time_ < settings.duration)
        return;
    isEmitting_ = settings.loop;
    isBurstDue_ = true;
    // The overshoot is kept, so that loops do not drift: at duration 2, a time of 2.03 goes on
    // from 0.03. The delay is not repeated, and a duration of 0 is kept from fmod, which would
    // give NaN.
    time_ = settings.duration > 0 ? std::fmod(time_, settings.duration) : 0;
}

void ParticleSystem::Spawn(float age) {
    const float lifetime = Within(settings.lifetime);
    // One that would already have died is skipped, which also keeps a lifetime of 0 from QuadOf's
    // division.
    if (particleCount() >= settings.maxParticles || age >= lifetime)
        return;
    Launch launch = LaunchFrom(settings);
    // World particles take the object's pose at birth and no longer follow it; local ones get its
    // present pose at each draw.
    if (!settings.isLocal) {
        const Quat rotation = object().rotation();
        launch = {object().position() + rotation * launch.offset, rotation * launch.direction};
    }
    particles_.push_back({.origin = launch.offset,
                          .velocity = launch.direction * Within(settings.speed),
                          .color = ToVec4(Lerp(settings.color, settings.color2, Chance())),
                          .age = age,
                          .lifetime = lifetime,
                          .size = Within(settings.size),
                          .rotation = Within(settings.rotation),
                          .spin = Within(settings.spin),
                          .variety = Chance()});
}

void ParticleSystem::Draw(ViewBuilder& view) {
    if (particles_.empty())
        return;
    const Quat rotation = object().rotation();
    for (const Particle& particle : particles_)
        view.AddQuad(QuadOf(particle, view, rotation));
}

Quad ParticleSystem::QuadOf(const Particle& particle, const ViewBuilder& view, Quat rotation) const {
    const float progress = particle.age / particle.lifetime;
    const Vec3 origin = settings.isLocal ? object().position() + rotation * particle.origin : particle.origin;
    // The velocity is turned into world space before Fly, so gravity pulls down the world however
    // the object is tilted.
    const Flight flight =
        Fly(settings.isLocal ? rotation * particle.velocity : particle.velocity, particle.age, settings);
    // Halved, because the quad's two vectors reach from its centre to its edges.
    const float half = particle.size * Sample(settings.sizeOverLife, progress) / 2;
    Vec4 color = particle.color * Sample(settings.colorOverLife, progress);
    color.a *= Sample(settings.alphaOverLife, progress);
    Quad quad{.center = origin + flight.offset,
              .color = ToColor(color),
              .area = SheetCell(settings.sheet, settings.playsSheet ? progress : particle.variety)};

    if (settings.facing == Facing::Velocity) {
        const float speed = glm::length(flight.velocity);
        // A particle at rest has no direction to divide out, so it points along the object's
        // forward axis.
        const Vec3 along = speed > 0 ? flight.velocity / speed : rotation * kForward;
        // Size 0.2 at speed 10 with stretch 0.05 gives 0.1 + 0.25, a quad 0.7 long.
        quad.toTop = along * (half + speed * settings.stretch / 2);
        // Square to both the flight and the line of sight, so the strip turns its broad side to
        // the viewer.
        quad.toRight = Normalized(glm::cross(along, quad.center - view.eye())) * half;
        return quad;
    }

    const auto [right, up] = settings.facing == Facing::Camera ? std::pair{view.right(), view.up()}
                             : settings.facing == Facing::Up   ? std::pair{kRight, kForward}
                                                               : std::pair{rotation * kRight, rotation * kUp};
    const float turn = glm::radians(particle.rotation + particle.spin * particle.age);
    const Vec2 turned = Vec2{std::cos(turn), std::sin(turn)} * half;
    // Both vectors turn by the same angle, so the quad stays square.
    quad.toRight = right * turned.x + up * turned.y;
    quad.toTop = up * turned.x - right * turned.y;
    return quad;
}

} // namespace corvane
