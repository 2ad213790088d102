/*
 * Renders a weapon for the shop, the inventory and the game screen and writes the PNG files.
 * MakeWeaponPictures builds the meshes once and takes each picture with the same PictureSetup,
 * changed from step to step, so settings carry over and the order of the pictures matters.
 */
#include "art/weapon/weapon_pictures.h"

#include "art/weapon/weapon_components.h"
#include "art/weapon/weapon_shape.h"

#include <algorithm>
#include <cctype>

namespace corvane::art {
namespace {

constexpr int kGrenadePictureSide = 256;
constexpr int kSilhouetteHeight = 128;
constexpr float kShadowLift = 0.78F; // Gun metal would sink into the dark panels.
constexpr float kExposure = 0.95F;
constexpr Vec3 kFromTheLeft{0, 90, 0};

} // namespace

std::vector<PictureMesh> WeaponPictureMeshes(const Statement& weapon, Job& job) {
    constexpr Vec3 kSecondGun{0.05F, 0.045F, -0.11F};
    const std::vector<Material> materials = WeaponMaterials();
    std::vector<PictureMesh> meshes;
    for (Surface& surface : ReadWeaponShape(weapon, Detail::Fine, job).surfaces()) {
        for (Vertex& vertex : surface.mesh.vertices) {
            // An exponent below 1 lifts dark tones most: 0.1 becomes about 0.17, while 1 stays 1.
            vertex.color = glm::pow(vertex.color, Color(kShadowLift));
        }
        if (IsDual(weapon)) {
            // Move works in place, so the second gun is made from a copy.
            surface.mesh.Append(Mesh(surface.mesh).Move(kSecondGun));
        }
        // The material is an index into WeaponMaterials, whose order has to match Finish.
        meshes.push_back({std::move(surface.mesh), materials.at(static_cast<std::size_t>(surface.material)).shine,
                          surface.material == static_cast<int>(Finish::Glow)});
    }
    return meshes;
}

namespace {

/// Some screens ask for a picture by the weapon's name, some by that name in capitals, and the shop's and the
/// inventory's by the title that the shop shows.
void WritePicture(const std::string& folder, const Statement& weapon, const std::string& png, Job& job) {
    // The set merges equal spellings, so a name in capitals without a title is written once.
    std::set<std::string> spellings;
    for (const std::string& name : {weapon.name(), weapon.text("title", weapon.name())}) {
        std::string capitals = name;
        // toupper is undefined for a negative char, hence the unsigned parameter.
        std::ranges::transform(name, capitals.begin(), [](unsigned char letter) { return std::toupper(letter); });
        spellings.insert({name, capitals});
    }
    for (const std::string& spelling : spellings) {
        job.Write("Images/" + folder + "/" + spelling + ".png", png);
    }
}

void MakeWeaponPictures(const Statement& weapon, Job& job) {
    const std::vector<PictureMesh> subject = WeaponPictureMeshes(weapon, job);
    const bool thrown = weapon.find("projectile") != nullptr;
    PictureSetup setup;
    setup.angles = weapon.vec3("view");
    setup.margin = weapon.number("margin");
    setup.exposure = kExposure;
    std::string png = RenderPicture(subject, setup).png();
    WritePicture("Shop/Weapon", weapon, png, job);

    setup.margin = PictureSetup().margin;
    if (thrown) {
        setup.width = setup.height = kGrenadePictureSide;
        png = RenderPicture(subject, setup).png();
        WritePicture("Inven/Weapon", weapon, png, job);
    }
    // For a gun this is still the shop's picture; only a thrown weapon was rendered again.
    WritePicture("Weapon", weapon, png, job);

    if (weapon.text("base") == weapon.name()) {
        // A thrown weapon gets 128 by 128, another 256 by 128. Variants never come here.
        setup.width = thrown ? kSilhouetteHeight : 2 * kSilhouetteHeight;
        setup.height = kSilhouetteHeight;
        setup.angles = kFromTheLeft;
        // The margin is back at its default by now, which only a thrown weapon keeps.
        setup.margin = thrown ? setup.margin : weapon.number("margin");
        setup.silhouette = true;
        job.Write("Images/Ingame/Ingame_" + weapon.name() + ".png", RenderPicture(subject, setup).png());
    }
}

} // namespace

REGISTER_MAKER("weapon", MakeWeaponPictures);

} // namespace corvane::art
