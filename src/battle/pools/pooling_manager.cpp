#include "battle/pools/pooling_manager.h"

#include "battle/character/character.h"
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
    // TODO(battle): [weapons] Effect.SetTransform(object());
    Pooling.SetTransform(object());
    // TODO(battle): [weapons] Weapon.SetTransform(object());
    InGameObject.SetTransform(object());
    LoadSceneManager::sceneLeaving().Add(this, ClearAll);
}

void PoolingManager::Init() {
    Instance();
    using Name = PersonModel::LayerName;
    PersonModel::ObjectLayer =
        Layers::Mask({Name::Ground, Name::Wood, Name::Metal, Name::Sea, Name::Stone, Name::Glass});
    PersonModel::AttackLayer = PersonModel::ObjectLayer | Layers::Mask({Name::Default});
    PersonModel::AllLayer = PersonModel::AttackLayer | Layers::Mask({Name::Mine});
}

void PoolingManager::PreLoad() {
    IsLoad = true;
    // TODO(battle): [weapons] Make and hide one of each effect.
    IsLoad = false;
}

void PoolingManager::ClearAll() {
    // TODO(battle): [weapons] Effect.Clear();
    Character.Clear();
    Pooling.Clear();
    // TODO(battle): [weapons] Weapon.Clear();
    InGameObject.Clear();
}

void PoolingManager::SetShader(const Component& behaviour) {
    const Shading chosen = Game_Optione::instance().GetIsOptimizeMode() == 1 ? Shading::Simple : Shading::Lit;
    for (const Renderer* renderer : behaviour.object().GetComponentsInChildren<Renderer>(Hidden::Include)) {
        if (Contains(renderer->object().name(), "trail"))
            continue;
        for (const auto& material : renderer->materials()) {
            if (material && (material->shading == Shading::Lit || material->shading == Shading::Simple))
                material->shading = chosen;
        }
    }
}

} // namespace corvane::inline Tavo
