#pragma once

#include "engine/core/maths.h"

#include <memory>
#include <vector>

namespace corvane {

class Data;
class Texture;

enum class Shading {
    Lit,
    /// Lit, without highlights.
    Simple,
    Unlit,
    /// Unseen but for its shadow.
    ShadowOnly,
};

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// How a surface looks. Renderers share materials, so a change shows on all that use it.
struct Material {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Color color = kWhite;
    Color emissive = kBlack;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    float shine = 0;
    bool doubleSided = false;
    bool fog = true;
    bool throughWalls = false;
    /// Texture repeats a second.
    Vec2 scroll{0};
    /// Blended materials are drawn by rising queue.
    int queue = 0;

    bool isBlended() const { return blend == Blend::Alpha || blend == Blend::Additive; }
    /// Takes over the fields that are given.
    void Read(const Data& fields);

    /// The material at a resource path, read once. A missing one is a warning and gives nothing.
    static std::shared_ptr<Material> Load(std::string_view path);
    /// The material that a component's field names or spells out; nothing for an absent field.
    static std::shared_ptr<Material> FromField(const Data& field);
    /// As FromField, for particles and their like: blended unless it says otherwise, and a soft dot when absent.
    static std::shared_ptr<Material> SpriteFromField(const Data& field);
};

using Materials = std::vector<std::shared_ptr<Material>>;

} // namespace corvane
