#pragma once

#include "battle/pools/pooling.h"
#include "engine/core/layers.h"
#include "engine/render/material.h"

namespace corvane {
class Renderer;
}

namespace corvane::inline Tavo {

/// A pooled model, a character or a weapon, that can be reduced to its shadow. A pooled object that it holds, such as
/// the weapon in a hand, is not a part of it.
class PersonModel : public Pooling {
public:
    /// The layers that the battle knows.
    struct LayerName {
        static constexpr std::string_view Default = "Default";
        static constexpr std::string_view FirstPerson = "FirstPerson";
        static constexpr std::string_view Ground = "Ground";
        static constexpr std::string_view CharacterController = "CharacterController";
        static constexpr std::string_view Mine = "Mine";
        static constexpr std::string_view Interaction = "Interaction";
        static constexpr std::string_view AutoAim = "AutoAim";
        static constexpr std::string_view Wood = "Wood";
        static constexpr std::string_view Metal = "Metal";
        static constexpr std::string_view Ladder = "Ladder";
        static constexpr std::string_view Sea = "Sea";
        static constexpr std::string_view Glass = "Glass";
        static constexpr std::string_view Stone = "Stone";
    };

    /// What shots hit: the scenery, and every body but the player's own.
    static inline LayerMask AttackLayer = 0;
    /// The scenery alone.
    static inline LayerMask ObjectLayer = 0;
    /// What explosions reach: the scenery and every body.
    static inline LayerMask AllLayer = 0;

    /// Takes the model's looks as they are now for its authored ones.
    void ApplyRendererInfo();
    void MaterialOrigin();
    /// The model disappears, but keeps casting its shadow.
    void MaterialInvisible();
    /// Objects named "Model" keep their layer.
    void ChangeLayer(std::string_view layerName);
    /// Switching on leaves off what was off at the last ApplyRendererInfo, such as a head under a mask.
    void RenderEnable(bool isEnabled);

    /// Finds the hand bones of a model that is an InGameObject.
    static void SearchWeaponTransform(PersonModel& model);

protected:
    void OnAwake() override { ApplyRendererInfo(); }

private:
    /// A renderer as it was authored or dressed.
    struct Look {
        Ref<Renderer> renderer;
        Materials materials;
        bool isEnabled;
    };

    void TakeParts();

    std::vector<Look> m_origins;
    std::shared_ptr<Material> m_invisible;
    std::vector<Ref<Object>> m_childs;
};

} // namespace corvane::inline Tavo
