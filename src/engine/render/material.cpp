/*
 * Builds materials from data, either shared ones from files or single ones spelled out in a
 * component's field. All paths end in Read, which lays the given fields over a material that
 * already holds its defaults.
 */
#include "engine/render/material.h"

#include "engine/render/field_reading.h"
#include "engine/render/resource_cache.h"
#include "engine/render/texture.h"

namespace corvane {
namespace {

// Takes the material by value, so the caller's defaults are the base on which the fields are laid.
std::shared_ptr<Material> Made(Material material, const Data& fields) {
    material.Read(fields);
    return std::make_shared<Material>(std::move(material));
}

} // namespace

void Material::Read(const Data& fields) {
    // Checked first so that an absent field keeps the texture set before, such as the sprite's
    // soft dot.
    if (fields.Has("texture"))
        texture = Texture::Load(fields["texture"].AsString());
    color = fields["color"].AsColor(color);
    emissive = fields["emissive"].AsColor(emissive);
    shading = ReadChoice(fields["shading"],
                         {{"lit", Shading::Lit},
                          {"simple", Shading::Simple},
                          {"unlit", Shading::Unlit},
                          {"shadow_only", Shading::ShadowOnly}},
                         shading);
    blend = ReadChoice(
        fields["blend"],
        {{"opaque", Blend::Opaque}, {"cutout", Blend::Cutout}, {"alpha", Blend::Alpha}, {"additive", Blend::Additive}},
        blend);
    shine = fields["shine"].AsFloat(shine);
    doubleSided = fields["doubleSided"].AsBool(doubleSided);
    fog = fields["fog"].AsBool(fog);
    throughWalls = fields["throughWalls"].AsBool(throughWalls);
    scroll = fields["scroll"].AsVec2(scroll);
    queue = fields["queue"].AsInt(queue);
}

// Whoever names the same path shares one material, so changing it changes it for all of them.
std::shared_ptr<Material> Material::Load(std::string_view path) {
    static ResourceCache<Material> cache;
    return cache.Get(path, ".material.json", [](const Resources::File& file) {
        const std::optional<Data> fields = file.ReadData();
        return fields ? Made({.name = file.path}, *fields) : nullptr;
    });
}

// A name gives the shared material, while a record makes a new one at each call.
std::shared_ptr<Material> Material::FromField(const Data& field) {
    if (field.isString())
        return Load(field.AsString());
    return field.isRecord() ? Made({}, field) : nullptr;
}

std::shared_ptr<Material> Material::SpriteFromField(const Data& field) {
    Material sprite;
    sprite.shading = Shading::Unlit;
    sprite.blend = Blend::Alpha;
    // The dot is only for fields that bring no texture of their own.
    if (!field.isString() && !field.Has("texture"))
        sprite.texture = Texture::SoftDot();
    const std::shared_ptr<Material> named = field.isString() ? Load(field.AsString()) : nullptr;
    // A named material is used just as its file has it; the sprite defaults do not touch it.
    return named ? named : Made(std::move(sprite), field);
}

} // namespace corvane
