#pragma once

#include "battle/costume/equip3.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "foundation/singletons/singleton.h"

namespace corvane {
struct Mesh;
}

namespace corvane::inline Tavo {

/// Dresses character models, in battle and in the lobby, by putting costume meshes into their slots.
class EquipManager : public SingleTon<EquipManager> {
public:
    /// A body slot. A value's name is that of the renderer that shows it.
    enum class Part {
        Head_Upper = 0,
        Head_Goggle = 1,
        Head_Band = 2,
        Head_Set = 3,
        Face = 6,
        Face_Mask = 7,
        Face_Goggle = 8,
        Chest = 11,
        Chest_Scabbard = 12,
        Chest_Back = 13,
        Hand = 16,
        Arm_Short = 17,
        Arm_Long = 18,
        Leg = 21,
        Leg_Holster = 22,
        Leg_Guard = 23,
        Foot = 26,
        Foot_Add = 27,
        Accessory_Left = 31,
        Accessory_Right = 32,
        Accessory_Belt = 33,
        Accessory_Thigh = 34,
        Chest2 = 300,
        HandRight = 301,
        Arm_ShortRight = 302,
        Arm_LongRight = 303,
        FootRight = 304,
        Foot_AddRight = 305,
        Head = 306,
        Head2 = 307,
    };

    /// A mesh, which brings its materials and the names of its bones, for a slot. Without a mesh it keeps the slot
    /// bare of its default piece.
    struct Info {
        std::shared_ptr<const Mesh> mesh;
        Part part;
    };

    /// Lists every costume now, rather than at the first dressing. A costume's model is read when it is first worn.
    static void Init() { Instance(); }

    static Character::Gender GetGender(std::string_view forceName);
    /// A model for the lobby, with the force's head. Nothing for an unknown force.
    static Object* Create(std::string_view forceName);
    static void SetHead(Equip3& model, std::string_view forceName);
    /// The head, and the hair of a force that has any.
    static std::vector<Info> GetHead(std::string_view forceName);

    // Each replaces all that the model wore. What is unknown, 0 or empty is left out.
    static void SetCloth(Equip3& model, std::span<const std::int32_t> costumeIds);
    static void SetCloth(Equip3& model, std::span<const std::string> itemCodes);
    /// The pieces of one row of the Equipitems table: its OBJECT and its CHR_ITEM.
    static std::vector<Info> GetInfos(Character::Gender gender, std::string objectName, int code,
                                      std::string_view forceName);
    static void Apply(Equip3& model, std::span<const Info> infos);
    static Part CheckPart(int code);
    /// A worn piece as an info, its mesh bringing its bones' and materials' names; the caller sets the part.
    static Info ChangeInfo(const SkinnedMeshRenderer& renderer) { return {renderer.mesh(), {}}; }

    /// Arms a lobby model; an empty code disarms it. A code without a model leaves the hands empty and gives false.
    static bool SetWeapon(Equip3& model, std::string_view itemCode);

    /// The model of the lobby's main page, if there is one.
    static Object* GetLobbyCharacter();
    /// The item codes that the account's main character wears.
    static std::vector<std::string> GetLobbyCloth();
    /// The item code of the shown loadout's first weapon; empty when it has none, or one that is worn out.
    static std::string GetLobbyWeapon();
    // Without a lobby character these four do nothing.
    static void SetLobbyCloth() { SetLobbyCloth(GetLobbyCloth()); }
    static void SetLobbyCloth(std::span<const std::string> itemCodes);
    static void SetLobbyWeapon() { SetLobbyWeapon(GetLobbyWeapon()); }
    /// False only for a code without a model.
    static bool SetLobbyWeapon(std::string_view itemCode);
    /// Back to the account's own look, on a new model when the shop has closed.
    static void SetLobbyOrigin(bool isShopOff);

private:
    friend class SingleTon<EquipManager>;

    /// A costume mesh, known by its name until it is first worn.
    struct Listed {
        std::string name;
        std::string path;
        /// Among the meshes of the model's nodes, in tree order.
        std::size_t index = 0;
    };

    EquipManager();
    static std::shared_ptr<const Mesh> Read(const Listed& listed);
    /// The first mesh whose name satisfies `matches`.
    static std::shared_ptr<const Mesh> FindFirst(const std::function<bool(std::string_view)>& matches);
    static std::shared_ptr<const Mesh> FindMesh(std::string_view name, Character::Gender gender,
                                                std::string_view forceName);
    static std::shared_ptr<const Mesh> Getsmr(std::string_view name);
    static std::vector<Info> GetDefaults(Character::Gender gender);

    std::vector<Listed> ModelList;
};

} // namespace corvane::inline Tavo
