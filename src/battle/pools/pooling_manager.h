#pragma once

#include "battle/pools/pooling.h"
#include "foundation/pools/pooling_list.h"
#include "foundation/singletons/mono_singleton.h"

namespace corvane::inline Tavo {

class Character;
class Effect;
class InGameObject;
class Weapon;

/// Owns the five pools, and empties them whenever a scene is left. They hand nothing out before the first Init.
class PoolingManager final : public MonoSingleTon<PoolingManager> {
public:
    /// Makes the manager if there is none, and builds the ray masks of PersonModel.
    static void Init();
    /// Puts one of every effect into its pool, so that none is first built in a fight.
    static void PreLoad();
    static void ClearAll();
    /// Gives the lit materials below the component the shading that the graphics options ask for.
    static void SetShader(const Component& behaviour);

    static PoolingList<Tavo::Effect> Effect;
    static PoolingList<Tavo::Character> Character;
    static PoolingList<Tavo::Pooling> Pooling;
    static PoolingList<Tavo::Weapon> Weapon;
    static PoolingList<Tavo::InGameObject> InGameObject;
    /// True while PreLoad runs.
    static inline bool IsLoad = false;

private:
    void Created() override;
};

} // namespace corvane::inline Tavo
