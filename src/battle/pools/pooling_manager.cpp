/*
 * Holds the battle's pools, ties them to the manager's object and empties them when a scene is
 * left. Init also builds the layer masks for shots, ground probes and explosions; until then they
 * are 0 and match no layer, so it has to run before a battle needs them. PreLoad creates the
 * effects ahead of time.
 */
#include "battle/pools/pooling_manager.h"

#include "battle/character/character.h"
#include "battle/effects/effect.h"
#include "battle/weapons/weapon.h"
#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "foundation/options/game_optione.h"
#include "foundation/scenes/load_scene_manager.h"

namespace corvane::inline Tavo {

REGISTER_COMPONENT(PoolingManager);

PoolingList<Effect> PoolingManager::Effect;
PoolingList<Character> PoolingManager::Character;
PoolingList<Pooling> PoolingManager::Pooling;
PoolingList<Weapon> PoolingManager::Weapon;
PoolingList<InGameObject> PoolingManager::InGameObject;

void PoolingManager::Created() {
    Character.SetTransform(object());
    Effect.SetTransform(object());
    Pooling.SetTransform(object());
    Weapon.SetTransform(object());
    InGameObject.SetTransform(object());
    LoadSceneManager::sceneLeaving().Add(this, ClearAll);
}

void PoolingManager::Init() {
    Instance();
    using Name = PersonModel::LayerName;
    // Each mask extends the one before it, so the order of these assignments counts.
    PersonModel::ObjectLayer =
        Layers::Mask({Name::Ground, Name::Wood, Name::Metal, Name::Sea, Name::Stone, Name::Glass});
    PersonModel::AttackLayer = PersonModel::ObjectLayer | Layers::Mask({Name::Default});
    PersonModel::AllLayer = PersonModel::AttackLayer | Layers::Mask({Name::Mine});
}

void PoolingManager::PreLoad() {
    // While this is set, Pooling skips OnInit and ignores Remove, which is why the loop switches
    // each effect off directly.
    IsLoad = true;
    for (const std::string& path : Resources::List("Effect", ".glb")) {
        // For a path without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path
        // is the name.
        if (Tavo::Effect* effect = Effect.Create(path.substr(path.rfind('/') + 1)))
            effect->object().SetActive(false);
    }
    IsLoad = false;
}

void PoolingManager::ClearAll() {
    Effect.Clear();
    Character.Clear();
    Pooling.Clear();
    Weapon.Clear();
    InGameObject.Clear();
}

void PoolingManager::SetShader(const Component& behaviour) {
    const Shading chosen = Game_Optione::instance().GetIsOptimizeMode() == 1 ? Shading::Simple : Shading::Lit;
    for (const Renderer* renderer : behaviour.object().GetComponentsInChildren<Renderer>(Hidden::Include)) {
        if (Contains(renderer->object().name(), "trail"))
            continue;
        for (const auto& material : renderer->materials()) {
            // Materials with another shading keep it. The change is made in the material itself,
            // so it reaches every renderer that shares it.
            if (material && (material->shading == Shading::Lit || material->shading == Shading::Simple))
                material->shading = chosen;
        }
    }
}

} // namespace corvane::inline Tavo
