/*
 * Collects a model's own objects and remembers the materials and visibility of their renderers, so
 * that its looks can be swapped and restored. ApplyRendererInfo takes that snapshot;
 * MaterialOrigin, MaterialInvisible and RenderEnable work through it and therefore miss a renderer
 * added later. SearchWeaponTransform stands apart and finds the hands by the names of the parts.
 */
#include "battle/pools/person_model.h"

#include "battle/character/in_game_object.h"
#include "battle/pools/pooling_manager.h"
#include "engine/core/strings.h"
#include "engine/render/renderer.h"

namespace corvane::inline Tavo {
namespace {

constexpr std::string_view kShadowOnlyMaterial = "InvisibleShadowCaster";
constexpr std::string_view kKeepsItsLayer = "Model";

Object* FindHand(Object& model, std::string_view sideLetters) {
    const auto isHand = [&](const Object& part) {
        return &part != &model && part.name().find_first_of(sideLetters) != std::string::npos &&
               (Contains(part.name(), "Hand") || Contains(part.name(), "hand"));
    };
    return model.FindInTree(isHand, Hidden::Include);
}

} // namespace

// Must not run while the model is invisible, or the shadow material would be recorded as its
// original one.
void PersonModel::ApplyRendererInfo() {
    PoolingManager::SetShader(*this);
    m_invisible = Material::Load(kShadowOnlyMaterial);
    TakeParts();
    m_origins.clear();
    for (Object* part : m_childs) {
        for (const auto& component : part->components()) {
            if (auto* renderer = dynamic_cast<Renderer*>(component.get()))
                m_origins.push_back({renderer, renderer->materials(), renderer->enabled()});
        }
    }
}

void PersonModel::MaterialOrigin() {
    for (const Look& look : m_origins) {
        if (look.renderer)
            look.renderer->SetMaterials(look.materials);
    }
}

void PersonModel::MaterialInvisible() {
    for (const Look& look : m_origins) {
        // The number of slots is kept: a renderer with three materials gets the shadow material
        // three times.
        if (look.renderer)
            look.renderer->SetMaterials(Materials(look.renderer->materials().size(), m_invisible));
    }
}

void PersonModel::ChangeLayer(std::string_view layerName) {
    // Lets the layer be changed before any snapshot exists; this collects the parts but records no
    // looks.
    if (m_childs.empty())
        TakeParts();
    const int layer = Layers::Number(layerName);
    for (Object* part : m_childs) {
        if (part && part->name() != kKeepsItsLayer)
            part->SetLayer(layer);
    }
}

void PersonModel::RenderEnable(bool isEnabled) {
    for (const Look& look : m_origins) {
        if (look.renderer)
            look.renderer->SetEnabled(isEnabled && look.isEnabled);
    }
}

void PersonModel::SearchWeaponTransform(PersonModel& model) {
    if (auto* holder = dynamic_cast<InGameObject*>(&model)) {
        holder->RightHand = FindHand(model.object(), "Rr");
        holder->LeftHand = FindHand(model.object(), "Ll");
    }
}

void PersonModel::TakeParts() {
    m_childs.clear();
    object().ForEachInTree(
        [this](Object& part) {
            // The nearest Pooling above a part decides. For a part of a held weapon that is the
            // weapon, so it stays out of this model's list.
            if (part.GetComponentInParent<Pooling>() == this)
                m_childs.emplace_back(part);
        },
        Hidden::Include);
}

} // namespace corvane::inline Tavo
