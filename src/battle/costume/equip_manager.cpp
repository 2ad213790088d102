/*
 * Turns a force's name and rows of the item table into meshes, and puts those into the renderers
 * of a character model. A request runs from SetCloth through GetInfos, which works out the pieces,
 * to Apply, which undresses the model, puts them on and fills the gaps with default pieces. Meshes
 * are found by name in a list that the constructor builds, and a model file is read when a search
 * hits one of its names. SetHead stores the force's name, which later picks the force's variant of
 * each costume, so it belongs before SetCloth.
 */
#include "battle/costume/equip_manager.h"

#include "engine/core/strings.h"
#include "engine/core/template.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "foundation/helpers/enum_names.h"
#include "foundation/tables/csv_manager.h"

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

using Gender = Character::Gender;
using Part = EquipManager::Part;
using Info = EquipManager::Info;

constexpr std::string_view kMen[]{"SAS", "DELTA",      "SSD",  "ROKMC", "SPETSNAZ", "SWAT",
                                  "KQV", "FORCERECON", "GSG9", "SASR",  "PSU",      "GIGN"};
constexpr std::string_view kWomen[]{"SDU", "SRG", "SIAM", "EID"};

/// The word in a mesh's name that a force's own variant, or the women's, replaces.
constexpr std::string_view kMenWord = "deltaforce";
constexpr std::string_view kWomenWord = "sdu";

/// One mesh of a costume that has several: the word in its name, and its slot.
struct Piece {
    std::string_view word;
    Part part;
    /// The costume covers this slot even when it has no mesh for it.
    bool clearsSlot = false;
};

/// A kind of costume whose object name holds a placeholder for the word of each piece.
struct Garment {
    std::vector<int> codes;
    std::string_view placeholder;
    std::vector<Piece> pieces;
};

// The left and right gloves are separate meshes: "x_hand_y" becomes "x_lefthand_y" and
// "x_righthand_y". A side without a mesh gives no Info, so the default hand stays there.
const Garment kGloves{{16}, "hand", {{"lefthand", Part::Hand}, {"righthand", Part::HandRight}}};
const Garment kBoots{{26}, "foot", {{"leftfoot", Part::Foot}, {"rightfoot", Part::FootRight}}};
const Garment kGaiters{{27}, "foot", {{"leftfoot", Part::Foot_Add}, {"rightfoot", Part::Foot_AddRight}}};
// A jacket without arm meshes leaves the arm slots bare, because the default arms would otherwise
// be put there. Its chest has no such mark, so a missing chest mesh brings back the default chest.
const Garment kJacket{
    {121, 122, 124, 210},
    "replace",
    {{"upperbody", Part::Chest}, {"leftarm", Part::Arm_Short, true}, {"rightarm", Part::Arm_ShortRight, true}}};
const Garment kTrousers{
    {254, 255}, "replace", {{"legs", Part::Leg}, {"leftfoot", Part::Foot, true}, {"rightfoot", Part::FootRight, true}}};
constexpr int kHeadSetCode = 212;

/// The slot codes that are not a Part's own number.
constexpr std::pair<int, Part> kSlotAliases[]{
    {5, Part::Head_Upper}, {123, Part::Chest}, {250, Part::Leg}, {256, Part::Leg}, {251, Part::Leg_Holster}};

constexpr Piece kDefaultPieces[]{{"upperbody", Part::Chest},     {"leftarm", Part::Arm_Short},
                                 {"lefthand", Part::Hand},       {"rightarm", Part::Arm_ShortRight},
                                 {"righthand", Part::HandRight}, {"legs", Part::Leg},
                                 {"leftfoot", Part::Foot},       {"rightfoot", Part::FootRight}};

/// What a word in a mesh's name may be called in the name that is looked for.
constexpr std::pair<std::string_view, std::string_view> kOtherSpellings[]{{"lefthand", "hand"},
                                                                          {"upperbody", "replace"},
                                                                          {"leftfoot", "foot"},
                                                                          {"leftfoot", "replace"},
                                                                          {"upperbody", "replace_jacket"},
                                                                          {"legs", "replace"},
                                                                          {"black", "gray"},
                                                                          {"upperbody_jacket", "replace_jacket_"}};

constexpr std::pair<Part, std::string_view> kSlotNames[]{
    {Part::Chest2, "Chest2"},
    {Part::HandRight, "HandRight"},
    {Part::Arm_ShortRight, "Arm_ShortRight"},
    {Part::Arm_LongRight, "Arm_LongRight"},
    {Part::FootRight, "FootRight"},
    {Part::Foot_AddRight, "Foot_AddRight"},
    {Part::Head, "Head"},
    {Part::Head2, "Head2"},
};

SkinnedMeshRenderer* SlotOf(const Equip3& model, Part part) {
    // EnumName knows only the values below 256.
    const auto* high = std::ranges::find(kSlotNames, part, &std::pair<Part, std::string_view>::first);
    return model.FindSlot(high != std::end(kSlotNames) ? high->second : EnumName(part));
}

const Garment* GarmentOf(int code) {
    for (const Garment* garment : {&kGloves, &kBoots, &kGaiters, &kJacket, &kTrousers}) {
        if (std::ranges::count(garment->codes, code) > 0)
            return garment;
    }
    return nullptr;
}

// An Info without a mesh still turns the slot on, but takes out the mesh and materials that were
// there. Bones are bound after the mesh is set, and not at all without one.
void Wear(Equip3& model, const Info& info) {
    SkinnedMeshRenderer* slot = SlotOf(model, info.part);
    if (!slot)
        return;
    slot->SetEnabled(true);
    slot->SetMesh(info.mesh);
    slot->SetMaterials(info.mesh ? info.mesh->materials : Materials{});
    if (info.mesh)
        slot->BindBones(model.Bones);
}

template <class Key>
void WearRows(Equip3& model, std::string_view keyColumn, std::span<const Key> keys) {
    // All rows are gathered for one Apply, because Apply undresses the model first and a call for
    // each item would leave just the last one. When no row is found, the model gets the default
    // pieces.
    std::vector<Info> infos;
    for (const Key& key : keys) {
        if (const CsvRow* row = key == Key{} ? nullptr : CSVManager::FindRow(CSVList::Equipitems, keyColumn, key)) {
            std::ranges::copy(
                EquipManager::GetInfos(model._Gender, row->Text("OBJECT"), row->Int("CHR_ITEM"), model._Name),
                std::back_inserter(infos));
        }
    }
    EquipManager::Apply(model, infos);
}

} // namespace

// Only the names are read here: a battle's figures wear a few of the costumes, and a model read stays read.
EquipManager::EquipManager() {
    for (const std::string& path : Resources::List("Character", ".glb")) {
        // A path with "Woman_" passes as well, since it contains "man_". The index counts the mesh
        // names within one file, and Read relies on that count.
        const auto names = Contains(path, "Man_") || Contains(path, "man_") ? Model::MeshNames(path) : std::nullopt;
        for (std::size_t index = 0; names && index < names->size(); ++index)
            ModelList.push_back({(*names)[index], path, index});
    }
}

// Finds a listed mesh again by its position, then checks that the name there is the listed one.
// Nodes without a mesh are not counted, since the test stops before the increment: index 1 is the
// second node that has a mesh. After a null, FindFirst goes on to its next match.
std::shared_ptr<const Mesh> EquipManager::Read(const Listed& listed) {
    const std::shared_ptr<const Model> model = Model::Load(listed.path);
    if (!model)
        return nullptr;
    std::size_t index = 0;
    for (const ModelNode& node : model->nodes) {
        if (node.mesh && index++ == listed.index)
            return node.mesh->name == listed.name ? node.mesh : nullptr;
    }
    return nullptr;
}

Gender EquipManager::GetGender(std::string_view forceName) {
    if (std::ranges::count(kMen, forceName) > 0)
        return Gender::Man;
    return std::ranges::count(kWomen, forceName) > 0 ? Gender::Woman : Gender::None;
}

Object* EquipManager::Create(std::string_view forceName) {
    const Gender gender = GetGender(forceName);
    Object* model = gender == Gender::None ? nullptr : Instantiate(std::string{"Character/"}.append(EnumName(gender)));
    if (model)
        SetHead(*model->GetComponent<Equip3>(), forceName);
    return model;
}

// Apply turns slots off without taking their meshes out, hence the two empty pieces first. The
// name is stored in lower case because FindMesh puts it into mesh names and compares them letter
// by letter.
void EquipManager::SetHead(Equip3& model, std::string_view forceName) {
    model._Name = ToLower(forceName);
    // A body from the pool still has the head and hair of its last owner.
    for (const Part part : {Part::Head, Part::Head2})
        Wear(model, {nullptr, part});
    Apply(model, GetHead(forceName));
}

std::vector<Info> EquipManager::GetHead(std::string_view forceName) {
    const std::string force = ToLower(forceName);
    const auto isHead = [&](std::string_view name) { return Contains(name, force) && Contains(name, "_head"); };
    const auto isHair = [&](std::string_view name) {
        return Contains(name, force) && Contains(name, "hair") && !Contains(name, "band");
    };
    std::vector<Info> infos{{FindFirst(isHead), Part::Head}, {FindFirst(isHair), Part::Head2}};
    std::erase_if(infos, [](const Info& info) { return !info.mesh; });
    return infos;
}

void EquipManager::SetCloth(Equip3& model, std::span<const std::int32_t> costumeIds) {
    WearRows(model, "CID", costumeIds);
}

void EquipManager::SetCloth(Equip3& model, std::span<const std::string> itemCodes) {
    WearRows(model, "ITEMCODE", itemCodes);
}

std::vector<Info> EquipManager::GetInfos(Gender gender, std::string objectName, int code, std::string_view forceName) {
    std::string name = Replace(Replace(objectName, ".FXA", ""), ".fxa", "");
    if (name.empty())
        return {};
    if (Contains(name, "gray_rabbit"))
        name = Replace(name, "gray", "black");

    const Garment* garment = GarmentOf(code);
    if (!garment) {
        const Info info{FindMesh(name, gender, forceName), code == kHeadSetCode ? Part::Head_Set : CheckPart(code)};
        return info.mesh ? std::vector{info} : std::vector<Info>{};
    }
    // For men these sets are looked up without "_jacket": "viperset_replace_jacket" becomes
    // "viperset_replace", and its chest piece is then "viperset_upperbody".
    if (garment == &kJacket && gender == Gender::Man &&
        (Contains(name, "viperset") || Contains(name, "platinum_counterterror")))
        name = Replace(name, "_jacket", "");

    std::vector<Info> infos;
    for (const Piece& piece : garment->pieces) {
        const auto mesh = FindMesh(Replace(name, garment->placeholder, piece.word), gender, forceName);
        if (mesh || piece.clearsSlot)
            infos.push_back({mesh, piece.part});
    }
    return infos;
}

// Where two infos name the same slot the later one wins, even without a mesh: trousers that have
// no foot meshes, put on after boots, leave the feet bare.
void EquipManager::Apply(Equip3& model, std::span<const Info> infos) {
    for (SkinnedMeshRenderer* slot : model.SMRs)
        slot->SetEnabled(false);
    for (const Info& info : infos)
        Wear(model, info);

    const auto wears = [infos](Part part) { return std::ranges::count(infos, part, &Info::part) > 0; };
    // A piece in Head_Set or Face takes the place of the head, and one in Head_Set turns the face
    // off too. These calls come after the loop that turns slots off, which could undo them.
    model.EnableHead(!wears(Part::Head_Set) && !wears(Part::Face));
    if (wears(Part::Head_Set))
        model.EnableFace(false);

    if (infos.size() == 1 && wears(Part::Head))
        return;
    // A slot counts as worn when an Info names it, with or without a mesh. That is how a slot
    // cleared by a jacket or trousers is kept free of its default piece.
    for (const Info& info : GetDefaults(model._Gender)) {
        if (!wears(info.part))
            Wear(model, info);
    }
}

// Code 7 becomes Face_Mask through the cast, while 123 becomes Chest through the table, since no
// Part has that number.
Part EquipManager::CheckPart(int code) {
    const auto* alias = std::ranges::find(kSlotAliases, code, &std::pair<int, Part>::first);
    return alias != std::end(kSlotAliases) ? alias->second : static_cast<Part>(code);
}

// Goes through the list in its own order and reads a file just for names that match. A match whose
// mesh cannot be read is passed over, so null means that no match could be read.
std::shared_ptr<const Mesh> EquipManager::FindFirst(const std::function<bool(std::string_view)>& matches) {
    for (const Listed& listed : Instance().ModelList) {
        if (!matches(listed.name))
            continue;
        if (auto mesh = Read(listed))
            return mesh;
    }
    return nullptr;
}

// Tries the force's own variant, then the common one of the gender: "qv_c_deltaforce_legs" for the
// women's force "srg" is searched as "qv_c_srg_legs", then as "qv_c_sdu_legs". With an empty force
// name both searches are the same.
std::shared_ptr<const Mesh> EquipManager::FindMesh(std::string_view name, Gender gender, std::string_view forceName) {
    const std::string_view genderWord = gender == Gender::Woman ? kWomenWord : kMenWord;
    const std::string_view force = forceName.empty() ? genderWord : forceName;
    const std::string own = Replace(name, kMenWord, force);
    for (const std::string& wanted : {own, Replace(own, force, genderWord)}) {
        if (auto mesh = FindFirst([&](std::string_view candidate) { return candidate == wanted; }))
            return mesh;
    }
    return nullptr;
}

// The spelling is changed in the listed name, not in the wanted one: a listed "x_lefthand" answers
// to "x_hand". List order decides between several matches, so an exact name does not outrank
// another spelling that stands before it.
std::shared_ptr<const Mesh> EquipManager::Getsmr(std::string_view name) {
    return FindFirst([name](std::string_view candidate) {
        return candidate == name || std::ranges::any_of(kOtherSpellings, [&](const auto& spelling) {
                   return Contains(candidate, spelling.first) &&
                          Replace(candidate, spelling.first, spelling.second) == name;
               });
    });
}

// Any gender but Man gets the women's set. A piece whose mesh is not found is left out, and Apply
// then leaves its slot turned off.
std::vector<Info> EquipManager::GetDefaults(Gender gender) {
    std::vector<Info> infos;
    for (const Piece& piece : kDefaultPieces) {
        if (auto mesh = Getsmr(Format("qv_c_{0}_{1}", gender == Gender::Man ? kMenWord : kWomenWord, piece.word)))
            infos.push_back({std::move(mesh), piece.part});
    }
    return infos;
}

} // namespace corvane::inline Tavo
