/*
 * Renders each map in a real window and checks that a player who walks up to a mission object can
 * see it. The constructor builds chosen parts of the scene from its description, adds a camera and
 * switches the mission objects on. The test then looks down from above and at each object from a
 * side with a clear view, and compares pictures with and without the object. The scenes and their
 * objects come from the parameter list at the end; where that names no objects, the view from
 * above is all there is.
 */
#include "engine/assets/resources.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/window.h"
#include "support/journey.h"
#include "support/screenshot.h"
#include "support/ui_test.h"

namespace corvane {
namespace {

constexpr float kEyeHeight = 1.6f;
constexpr float kApproach = 4;
constexpr std::array kSides{Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}};

struct MapView {
    std::string scene;
    std::vector<std::string> missionObjects;
};

// GoogleTest finds this through argument-dependent lookup, so a failure names the scene instead of
// printing the struct's bytes.
void PrintTo(const MapView& map, std::ostream* out) {
    *out << map.scene;
}

/// One map as a player sees it, without the battle around it.
class MapViews : public UiTest, public testing::WithParamInterface<MapView> {
protected:
    MapViews() : UiTest(Application::Display::Real) {
        // The scenery and the mission objects, without the controllers, which would wait for a battle.
        const std::vector<std::string>& missionObjects = GetParam().missionObjects;
        const Data scene = Resources::ReadData("Scenes/" + GetParam().scene, ".object.json").value_or(Data{});
        for (const Data& child : scene["children"].items()) {
            const std::string name = child["name"].AsString();
            if (name == "Map" || name == "Sun" || name == "Environment" || std::ranges::count(missionObjects, name))
                Build(name, child);
        }
        camera = Object::Create("Camera").AddComponent<Camera>();
        // Has to run before the objects are switched on below, or their own hiding could still
        // come afterwards and undo it.
        Settle();
        // They hide themselves when they are made, until a mission shows them.
        for (const std::string& name : missionObjects) {
            if (Object* object = World::Find(name, Hidden::Include))
                object->SetActive(true);
        }
        Settle();
    }

    static void Build(std::string name, Data description) {
        Object& object = Object::Create(std::move(name));
        // Both the object and its description are inactive while the parts are built, so nothing
        // starts on a half-made object. The last line then activates it as a whole.
        object.SetActive(false);
        description.Set("active", false);
        BuildFromDescription(object, std::make_shared<const Data>(std::move(description)));
        object.SetActive(true);
    }

    static void Settle() {
        for (int frame = 0; frame < 3; ++frame)
            World::Step(1.0f / 60);
    }

    void LookFrom(Vec3 eye, Vec3 target) {
        camera->object().SetPosition(eye);
        camera->object().LookAt(target);
        Settle();
    }

    void Shot(const std::string& name) const {
        if (!Journey::shotFolder.empty()) {
            EXPECT_TRUE(
                Window::SaveScreenshot(fmt::format("{}/{}-{}.png", Journey::shotFolder, GetParam().scene, name)));
        }
    }

    // Settles after each switch so that the picture shows the change, and leaves the object active
    // for the checks that follow. A pixel counts once, however small its difference.
    static int PixelsThatChange(Object& object) {
        const Screenshot shown = TakeScreenshot();
        object.SetActive(false);
        Settle();
        const Screenshot hidden = TakeScreenshot();
        object.SetActive(true);
        Settle();
        int count = 0;
        for (std::size_t at = 0; at < shown.pixels.size(); ++at)
            count += shown.pixels[at] != hidden.pixels[at];
        return count;
    }

    Ref<Camera> camera;
};

TEST_P(MapViews, EachMissionObjectStandsOutToWhoeverWalksUpToIt) {
    LookFrom({0, 70, -45}, {0, 0, 0});
    Shot("above");
    const LayerMask solid = Layers::Mask({"Ground", "Wood", "Metal", "Stone", "Glass"});
    for (const std::string& name : GetParam().missionObjects) {
        Object* found = World::Find(name, Hidden::Include);
        ASSERT_TRUE(found) << name;
        ASSERT_TRUE(found->activeInTree()) << name << " " << found->active() << " " << found->path();
        Object& object = *found;
        const Vec3 middle = object.position() + Vec3{0, 1.2f, 0};
        // From the first side with a clear line of sight at eye height.
        const auto side = std::ranges::find_if(kSides, [&](Vec3 way) {
            // The ray starts 1.5 units out, to begin beyond the object itself, and runs 4 - 1.5 =
            // 2.5 further, which ends at the distance where the eye will stand.
            return !Physics::Raycast({middle + way * 1.5f, way}, kApproach - 1.5f, solid);
        });
        ASSERT_NE(side, kSides.end()) << name << " is walled in";
        LookFrom(object.position() + *side * kApproach + Vec3{0, kEyeHeight, 0}, middle);
        Shot(name);
        EXPECT_GT(PixelsThatChange(object), 4'000) << name;
    }
}

const std::vector<std::string> kBombSites{"BombSite1", "BombSite2"};

// The empty first argument gives the suite no prefix. The lambda names each case after its scene,
// so a scene may be listed once and its name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, MapViews,
                         testing::Values(MapView{"ffa_Desert", kBombSites}, MapView{"Missle", kBombSites},
                                         MapView{"ffa_RepairCenter", kBombSites}, MapView{"Desertcamp", kBombSites},
                                         MapView{"ffa_shanghai", {"SafeZone"}}, MapView{"Shanghai", {"SafeZone"}},
                                         MapView{"Nervegas", {"PlunderObject", "DeliveryPoint"}},
                                         MapView{"toytower", {}}, MapView{"ffa_warehouse", {}},
                                         MapView{"ffa_cargoship", {}}, MapView{"Snipe_ValleySniper", {}}),
                         [](const auto& test) { return test.param.scene; });

} // namespace
} // namespace corvane
