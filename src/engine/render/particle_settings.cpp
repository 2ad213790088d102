/*
 * Fills a ParticleSettings from the fields of a description, in three groups: emission, motion and
 * looks. Single values pass their present setting as the fallback, so the defaults in the struct
 * hold for what a description leaves out. Ranges are put in order and the sheet is kept to at
 * least one cell, which the particle system counts on when it draws.
 */
#include "engine/render/particle_settings.h"

#include "engine/render/colors.h"
#include "engine/render/field_reading.h"

namespace corvane {
namespace {

// The ends may come in either order: (5, 2) is kept as least 2 and most 5. The present range is
// the fallback.
void ReadRange(const Data& field, ParticleSettings::Range& range) {
    const Vec2 ends = field.AsVec2({range.least, range.most});
    range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ReadEmission(const Data& fields, ParticleSettings& settings) {
    using enum ParticleSettings::Shape;
    settings.duration = fields["duration"].AsFloat(settings.duration);
    settings.loop = fields["loop"].AsBool(settings.loop);
    settings.delay = fields["delay"].AsFloat(settings.delay);
    settings.playOnEnable = fields["playOnEnable"].AsBool(settings.playOnEnable);
    settings.rate = fields["rate"].AsFloat(settings.rate);
    settings.burst = fields["burst"].AsInt(settings.burst);
    settings.maxParticles = fields["maxParticles"].AsInt(settings.maxParticles);
    settings.shape = ReadChoice(
        fields["shape"], {{"cone", Cone}, {"sphere", Sphere}, {"hemisphere", Hemisphere}, {"ring", Ring}, {"box", Box}},
        settings.shape);
    settings.angle = fields["angle"].AsFloat(settings.angle);
    settings.radius = fields["radius"].AsFloat(settings.radius);
    settings.box = fields["box"].AsVec3(settings.box);
    // The word is turned straight into the flag: "local" particles follow their object, "world"
    // ones stay where they were born.
    settings.isLocal = ReadChoice(fields["space"], {{"world", false}, {"local", true}}, settings.isLocal);
}

void ReadMotion(const Data& fields, ParticleSettings& settings) {
    ReadRange(fields["lifetime"], settings.lifetime);
    ReadRange(fields["speed"], settings.speed);
    ReadRange(fields["rotation"], settings.rotation);
    ReadRange(fields["spin"], settings.spin);
    settings.gravity = fields["gravity"].AsFloat(settings.gravity);
    settings.drag = fields["drag"].AsFloat(settings.drag);
}

void ReadLooks(const Data& fields, ParticleSettings& settings) {
    using enum ParticleSettings::Facing;
    ReadRange(fields["size"], settings.size);
    settings.color = fields["color"].AsColor(settings.color);
    // Falls back to `color`, which must therefore be read first. With one colour given, each
    // particle gets just that one, as blending it with itself changes nothing.
    settings.color2 = fields["color2"].AsColor(settings.color);
    // Keys are appended in order and carry no times of their own; they are spread evenly over the
    // particle's life.
    for (const Data& key : fields["sizeOverLife"].items())
        settings.sizeOverLife.push_back(key.AsFloat());
    for (const Data& key : fields["alphaOverLife"].items())
        settings.alphaOverLife.push_back(key.AsFloat());
    for (const Data& key : fields["colorOverLife"].items())
        settings.colorOverLife.push_back(ToVec4(key.AsColor()));
    settings.facing =
        ReadChoice(fields["facing"], {{"camera", Camera}, {"velocity", Velocity}, {"forward", Forward}, {"up", Up}},
                   settings.facing);
    settings.stretch = fields["stretch"].AsFloat(settings.stretch);
    // SheetCell divides by both numbers, so neither may be below 1: (0, 4) becomes (1, 4).
    settings.sheet = glm::max(fields["sheet"].AsVec2(settings.sheet), 1.0f);
    // By "life" a particle runs through the cells as it ages; by "random" it keeps one cell from
    // birth to death.
    settings.playsSheet = ReadChoice(fields["sheetMode"], {{"life", true}, {"random", false}}, settings.playsSheet);
}

} // namespace

void ParticleSettings::Read(const Data& fields) {
    ReadEmission(fields, *this);
    ReadMotion(fields, *this);
    ReadLooks(fields, *this);
}

} // namespace corvane
