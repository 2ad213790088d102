/*
 * Writes the files of a playable map, or of a setting that is only looked at. ReadScenery yields
 * the pieces, and Bake turns them into coloured meshes for the model and the map's picture.
 * AddColliders goes back to the pieces themselves, so what can be touched does not depend on what
 * baking dropped. A map also gets a scene file, which refers to the model by its path, adds light,
 * spawns and objects, and patches the camera of the base scene.
 */
#include "art/map/baker.h"
#include "art/map/map_picture.h"
#include "art/map/scenery_reader.h"
#include "art/model/model.h"

#include <fmt/format.h>

#include <map>

namespace corvane::art::maps {
namespace {

/// Holds what every battle scene shares, the game's components among it.
constexpr std::string_view kBaseScene = "Scenes/Battle";

/// A line's options without those that are meant for this tool.
Fields EngineFields(const Statement& line, std::initializer_list<const char*> ownOptions) {
    Fields fields = Fields::Of({line.keyword, {}, line.options, {}, line.place});
    for (const char* option : ownOptions) {
        fields.Remove(option);
    }
    return fields;
}

Material MaterialOf(const Statement& surface) {
    // These options are taken out first, so none of them can keep a surface from counting as
    // plain.
    Fields fields = EngineFields(surface, {"size", "color", "metres", "layer", "mottle"});
    // A surface with children refers to a texture of its own name, and so keeps a material of its
    // own.
    if (!surface.children.empty()) {
        fields.SetText("texture", "Texture/" + surface.name());
    }
    if (!surface.has("shading") && !surface.has("shine")) {
        fields.SetText("shading", "simple");
    }
    // Surfaces that differ in nothing but their layer share one material.
    const bool plain = fields == Fields().SetText("shading", "simple");
    return {plain ? "plain" : surface.name(), fields};
}

// Chosen facet by facet, so one stone block can give its top to Ground and its sides to Stone. A
// normal above 0.6 means a slope of less than about 53 degrees.
std::string LayerOf(const Piece& piece, const Facet& facet) {
    constexpr float kWalkable = 0.6F;
    // Tested first, so that the layer of its paint has no say for a barrier.
    if (piece.role == Role::Barrier) {
        return "Barrier";
    }
    const std::string layer = piece.paint.surface->text("layer");
    // Steps make no sound on stone.
    return layer == "Stone" && facet.normal.y > kWalkable ? "Ground" : layer;
}

void AddLooks(Model& model, int root, const std::vector<BakedMesh>& meshes) {
    const int near = model.AddNode("Scenery", root);
    const int far = model.AddNode("Backdrop", root);
    model.node(far).extras.SetFlag("castShadows", false);
    for (const BakedMesh& baked : meshes) {
        const int material = model.AddMaterial(MaterialOf(*baked.surface));
        // Appending gathers the meshes that share a material into one surface, separately for near
        // and far.
        model.node(baked.backdrop ? far : near).surface(material).Append(baked.mesh);
    }
}

void AddColliders(Model& model, int root, const Scenery& scenery) {
    // One mesh, and so one collider node, for each layer. The map is sorted by name, which keeps
    // the nodes in the same order from run to run.
    std::map<std::string, Mesh> layers;
    for (const Piece& piece : scenery.pieces) {
        // Decor is seen but not touched. Hulls and barriers do count here, such as the wedge under
        // a flight of stairs.
        if (piece.role != Role::Decor) {
            for (const Facet& facet : piece.solid.facets()) {
                layers[LayerOf(piece, facet)].AddFace(facet.corners);
            }
        }
    }
    for (auto& [layer, mesh] : layers) {
        Node& node = model.node(model.AddNode(layer, root));
        node.extras.SetText("layer", layer).SetFlag("visible", false).SetFlag("static", false);
        node.components.push_back(Fields().SetText("type", "MeshCollider"));
        node.surface(0) = std::move(mesh);
    }
    for (const auto& [layer, extent] : scenery.volumes) {
        // The node sits in the middle of the extent, so its box needs a size but no offset.
        Node& node = model.node(model.AddNode(layer, root, extent.center()));
        node.extras.SetText("layer", layer);
        node.components.push_back(
            Fields().SetText("type", "BoxCollider").SetVector("size", extent.size()).SetFlag("isTrigger", true));
    }
}

Fields Named(std::string_view name) {
    return Fields().SetText("name", name);
}

Fields Placed(std::string_view name, const Pose& pose) {
    return Named(name).SetVector("position", pose.position).SetVector("rotation", {0, pose.yaw, 0});
}

Fields SpawnList(std::string_view name, const std::vector<Pose>& spawns) {
    // Clear of any flooring, since a character that starts inside the ground may be pushed through it.
    constexpr Vec3 kLift{0, 0.1F, 0};
    std::vector<Fields> points;
    for (const Pose& spawn : spawns) {
        // The size before the push is the name, so spawns are called "0", "1" and so on in the
        // order of the list.
        points.push_back(Placed(std::to_string(points.size()), {spawn.position + kLift, spawn.yaw}));
    }
    return Named(name).SetList("children", points);
}

Fields SceneOf(const Statement& map, const Scenery& scenery) {
    const Statement& sun = map.child("sun");
    // `rot` belongs to the node and not to the light: it is taken out here and becomes the
    // rotation of "Sun" below.
    const Fields light =
        EngineFields(sun, {"rot"}).SetText("type", "Light").SetText("kind", "sun").SetText("shadows", "hard");
    std::vector<Fields> children{
        Named("Map").SetText("template", "Map/" + map.name()),
        Named("Sun").SetVector("rotation", sun.vec3("rot")).SetList("components", {light}),
        Named("Environment")
            .SetList("components", {Fields::Of(map.child("environment")).SetText("type", "Environment")}),
        SpawnList("RedTeamSpawnPosition", scenery.redSpawns),
        SpawnList("BlueTeamSpawnPosition", scenery.blueSpawns),
        SpawnList("IndividualSpawnPosition", scenery.individualSpawns)};
    for (const PlacedObject& object : scenery.objects) {
        children.push_back(Placed(object.name, object.pose).SetText("template", object.templatePath));
    }
    // Until the player's character takes it over, the camera shows the map's best side.
    const Statement& picture = map.child("picture");
    // The two points must differ, or there is no direction to normalize.
    const Vec3 view = glm::normalize(picture.vec3("at") - picture.vec3("from"));
    // Pitch counts downwards: looking from (0, 10, -10) at the origin, the view is about (0,
    // -0.71, 0.71), which gives a pitch of 45 and a yaw of 0 degrees.
    const Fields camera =
        Fields()
            .SetVector("position", picture.vec3("from"))
            .SetVector("rotation", glm::degrees(Vec3(-std::asin(view.y), std::atan2(view.x, view.z), 0)));
    return Fields()
        .SetText("template", kBaseScene)
        .SetList("children", children)
        .SetJson("patch", Fields().SetJson("Main Camera", camera.json()).json());
}

BakeSetup BakeSetupOf(const Statement& map) {
    BakeSetup setup;
    // The line is optional; without it the defaults of BakeSetup hold.
    if (const Statement* line = map.find("bake")) {
        line->Allow({"shade", "open"});
        setup.shade = line->color("shade", Color(setup.shade, 1));
        setup.open = line->color("open", Color(setup.open, 1));
    }
    return setup;
}

void MakeMap(const Statement& map, Job& job) {
    map.Allow({"number", "from", "to"});
    const Scenery scenery = ReadScenery(map, job);
    // Baked once for both the model and the picture, so the two show the same light.
    const std::vector<BakedMesh> meshes = Bake(scenery, BakeSetupOf(map));

    Model model;
    const int root = model.AddNode(map.name());
    model.node(root).extras.SetFlag("static", true);
    AddLooks(model, root, meshes);
    AddColliders(model, root, scenery);
    // SceneOf names this path, without its ending, as the template of "Map", so the two have to
    // change together.
    job.Write(fmt::format("Map/{}.glb", map.name()), ToGlb(model));
    job.Write(fmt::format("Scenes/{}.object.json", map.name()), SceneOf(map, scenery).json());

    const Image picture = TakeMapPicture(map, meshes);
    job.Write(fmt::format("Images/Loading/{}.png", map.name()), picture.png());
    // The file is picked by number and not by name, so each map needs a number of its own or it
    // overwrites another's image.
    job.Write(fmt::format("UI/Lobby/Image/MapImage/MapImage{}.png", map.integer("number")), picture.shrunk(2).png());
}

/// A place that is only looked at.
void MakeSetting(const Statement& setting, Job& job) {
    setting.Allow({"from", "to"});
    Model model;
    const int root = model.AddNode(setting.name());
    model.node(root).extras.SetFlag("static", true);
    // Only the looks are used: a setting gets no colliders, scene file or picture, and spawns in
    // its scenery have no effect.
    const Scenery scenery = ReadScenery(setting, job);
    AddLooks(model, root, Bake(scenery, BakeSetupOf(setting)));
    job.Write(fmt::format("Setting/{}.glb", setting.name()), ToGlb(model));
}

} // namespace

REGISTER_MAKER("map", MakeMap);
REGISTER_MAKER("setting", MakeSetting);

} // namespace corvane::art::maps
