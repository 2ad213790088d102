/*
 * Turns costume, character and poster declarations into GLB models and PNG pictures, which the Job
 * writes. For each figure it picks the `wear` that suits the gender and lets BuildOutfit make a
 * model at rest. For a picture the model is flattened into a list of meshes, which can be posed
 * and joined by a stand or a weapon before rendering. A poster finds its characters, costumes and
 * weapons by name and builds them anew instead of reading the files that the other makers write.
 */
#include "art/figure/motion.h"
#include "art/figure/outfit.h"
#include "art/picture/picture.h"
#include "art/weapon/weapon_pictures.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane::art {
namespace {

/// The names by which the game's costume assembly finds a gender's files and meshes.
struct Gender {
    std::string_view word;
    std::string_view name;
    std::string_view meshStem;
};

constexpr Gender kGenders[] = {{"man", "Man", "qv_c_deltaforce"}, {"woman", "Woman", "qv_c_sdu"}};

struct Portrait {
    std::string_view folder;
    int width;
    int height;
    float lowestShown; ///< The height at which the picture cuts the figure off.
};

constexpr Portrait kPortraits[] = {{"Images/Shop/Character", 512, 318, 1.42F},
                                   {"Images/Character", 510, 255, 1.46F},
                                   {"Images/Shop_Character", 525, 342, 1.3F}};
constexpr Vec3 kPortraitAngles{4, 200, 0};
constexpr Vec3 kItemAngles{12, 210, 0};
// Distance from the middle to the inner edge of each piece, so a pair ends up 0.04 apart.
constexpr float kPairGap = 0.02F;
constexpr float kPosterMargin = 0.01F;
// Bounds the focus on every side but the bottom, which the poster sets itself with `lowest`.
constexpr float kPosterReach = 10;

const Gender& ReadGender(const Statement& line, std::string_view word) {
    const auto* found = std::ranges::find(kGenders, word, &Gender::word);
    if (found == std::end(kGenders)) {
        // Fail has to leave the function, since `found` points past the table here.
        line.Fail("the gender is man or woman");
    }
    return *found;
}

// Takes the first `wear` that fits, so their order counts: one without words suits both genders
// and hides a `wear woman` that follows it.
const Statement& WearOf(const Statement& costume, const Gender& gender) {
    for (const Statement* wear : costume.all("wear")) {
        if (wear->words.empty() || wear->hasWord(gender.word)) {
            return *wear;
        }
    }
    costume.Fail(fmt::format("the costume has nothing for a {} to wear", gender.word));
}

std::string ModelPath(const Gender& gender, std::string_view name) {
    return fmt::format("Character/{}_{}.glb", gender.name, name);
}

// Makes one entry for each surface, with its own copy of the mesh, so that moving or posing the
// result leaves the model as it was.
std::vector<PictureMesh> PictureMeshes(const Model& model) {
    std::vector<PictureMesh> meshes;
    for (const Node& node : model.nodes) {
        for (const Surface& surface : node.surfaces) {
            meshes.push_back({surface.mesh, model.materials[static_cast<std::size_t>(surface.material)].shine});
        }
    }
    return meshes;
}

/// Gloves and boots lie side by side in their picture, not a body's width apart.
void CloseUp(std::vector<PictureMesh>& pair) {
    for (PictureMesh& each : pair) {
        const Bounds bounds = each.mesh.bounds();
        // A glove from x = 0.6 to 0.8 moves by 0.02 - 0.6 = -0.58 and then spans 0.02 to 0.22; its
        // partner ends at -0.02. Each mesh must therefore hold one side of the pair only.
        each.mesh.Move(kRight * (bounds.center().x > 0 ? kPairGap - bounds.low.x : -kPairGap - bounds.high.x));
    }
}

/// The pieces below `picture` appear only there, as a stand for the item.
void DrawItem(const Statement& picture, const Statement& wear, const Model& model, const Skeleton& skeleton, Job& job) {
    picture.Allow({"angles"});
    std::vector<PictureMesh> meshes = PictureMeshes(model);
    // Without a `piece` the wear is taken for a pair. The stand is added after this step, so it
    // stays where it was modelled.
    if (wear.find("piece") == nullptr) {
        CloseUp(meshes);
    }
    std::ranges::move(PictureMeshes(BuildOutfit(picture, "Stand", skeleton, job)), std::back_inserter(meshes));
    PictureSetup setup;
    setup.angles = picture.vec3("angles", kItemAngles);
    job.Write(fmt::format("Images/Shop/Equipment/{}.png", picture.name()), RenderPicture(meshes, setup).png());
}

void MakeCostume(const Statement& costume, Job& job) {
    costume.Allow({"skeleton"});
    const Skeleton skeleton = SkeletonOf(costume, job);
    const Statement* picture = costume.find("picture");
    for (const Gender& gender : kGenders) {
        const Statement& wear = WearOf(costume, gender);
        // A standard costume takes the bare mesh stem; any other adds an underscore and its own
        // name.
        const std::string stem = costume.hasWord("standard") ? std::string(gender.meshStem)
                                                             : fmt::format("{}_{}", gender.meshStem, costume.name());
        const Model model = BuildOutfit(wear, stem, skeleton, job);
        job.Write(ModelPath(gender, costume.name()), ToGlb(model));
        if (picture != nullptr) {
            // The exchange clears `picture`, so the item is drawn once, as the first gender in
            // kGenders wears it.
            DrawItem(*std::exchange(picture, nullptr), wear, model, skeleton, job);
        }
    }
}

void DrawPortraits(const std::string& name, const std::vector<PictureMesh>& meshes, Job& job) {
    for (const Portrait& portrait : kPortraits) {
        PictureSetup setup;
        setup.width = portrait.width;
        setup.height = portrait.height;
        setup.angles = kPortraitAngles;
        setup.margin = 0.03F;
        setup.focus = Bounds{{-1, portrait.lowestShown, -1}, {1, 3, 1}};
        job.Write(fmt::format("{}/{}.png", portrait.folder, name), RenderPicture(meshes, setup).png());
    }
}

std::vector<PictureMesh> Posed(std::vector<PictureMesh> meshes, const Pose& pose) {
    for (PictureMesh& each : meshes) {
        each.mesh = pose.Apply(std::move(each.mesh));
    }
    return meshes;
}

void MakeCharacter(const Statement& character, Job& job) {
    character.Allow({"skeleton", "gender", "wears"});
    const Skeleton skeleton = SkeletonOf(character, job);
    const Gender& gender = ReadGender(character, character.text("gender"));
    std::string stem = "qv_c_" + character.name();
    // std::tolower is undefined for negative values other than EOF, so each letter goes in as an
    // unsigned char.
    std::ranges::transform(stem, stem.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const Model head = BuildOutfit(character.child("wear"), stem, skeleton, job);
    // Written at rest and without the costume; the clothes built below serve the portraits only.
    job.Write(ModelPath(gender, character.name()), ToGlb(head));

    // Here `wears` names a single costume, while a poster's figure splits it at commas.
    const Statement& clothes = WearOf(job.Get("costume", character.text("wears"), character), gender);
    std::vector<PictureMesh> meshes = PictureMeshes(BuildOutfit(clothes, stem, skeleton, job));
    std::ranges::move(PictureMeshes(head), std::back_inserter(meshes));
    const Pose pose = Motion(skeleton, character.child("portrait")).at(0);
    DrawPortraits(character.name(), Posed(std::move(meshes), pose), job);
}

/// One `figure` of a poster: dressed, posed, armed and put in its place.
std::vector<PictureMesh> PosterFigure(const Statement& figure, Job& job) {
    figure.Allow({"weapon", "wears", "at", "yaw"});
    const Statement& character = job.Get("character", figure.name(), figure);
    const Skeleton skeleton = SkeletonOf(character, job);
    const Gender& gender = ReadGender(character, character.text("gender"));
    // Holds pointers, so the declarations that job.Get returns must stay in place until the loop
    // below has built them all.
    std::vector<const Statement*> worn{&character.child("wear")};
    // A figure's own `wears` replaces the character's and does not add to it.
    for (const std::string& costume : Split(figure.text("wears", character.text("wears")), ',')) {
        worn.push_back(&WearOf(job.Get("costume", costume, figure), gender));
    }

    const Pose pose = Motion(skeleton, figure.child("portrait")).at(0);
    std::vector<PictureMesh> meshes;
    for (const Statement* wear : worn) {
        const Model outfit = BuildOutfit(*wear, figure.name(), skeleton, job);
        std::ranges::move(Posed(PictureMeshes(outfit), pose), std::back_inserter(meshes));
    }
    for (PictureMesh& part : WeaponPictureMeshes(job.Get("weapon", figure.text("weapon"), figure), job)) {
        // The weapon is not bent by the pose but placed by its right-hand grip. This has to happen
        // before the figure is moved, because the pose knows nothing of `at` and `yaw`; the loop
        // below then moves body and weapon together.
        part.mesh.Transform(pose.grip(Side::Right));
        meshes.push_back(std::move(part));
    }
    for (PictureMesh& each : meshes) {
        each.mesh.Transform(Compose(figure.vec3("at", Vec3{0}), Euler({0, figure.number("yaw", 0), 0})));
    }
    return meshes;
}

void MakePoster(const Statement& poster, Job& job) {
    poster.Allow({"width", "height", "angles", "lowest"});
    std::vector<PictureMesh> meshes;
    for (const Statement* figure : poster.all("figure")) {
        std::ranges::move(PosterFigure(*figure, job), std::back_inserter(meshes));
    }
    PictureSetup setup;
    setup.width = poster.integer("width");
    setup.height = poster.integer("height");
    setup.angles = poster.vec3("angles");
    setup.margin = kPosterMargin;
    setup.focus = Bounds{{-kPosterReach, poster.number("lowest"), -kPosterReach}, Vec3{kPosterReach}};
    job.Write(poster.name() + ".png", RenderPicture(meshes, setup).png());
}

} // namespace

REGISTER_MAKER("costume", MakeCostume);
REGISTER_MAKER("character", MakeCharacter);
REGISTER_MAKER("poster", MakePoster);

} // namespace corvane::art
