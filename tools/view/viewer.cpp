/*
 * Builds a temporary world from the options, draws it off screen and returns the picture.
 * TakePicture sets the order: templates first, since they may bring a camera, a sun or animators,
 * then the camera, the animator parameters and the simulated time, and after that poses, light and
 * aim. Light and aim come last because both measure the visible bounds, which depend on the pose.
 * Stage, camera and light all live in the global World, which is cleared before returning.
 */
#include "view/viewer.h"

#include "battle/camera/player_camera.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/light.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "view/wardrobe.h"

#include <algorithm>

namespace corvane::view {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kFramingFieldOfView = 30;
/// From the front, a little to the side and above.
const Vec3 kFramingDirection = glm::normalize(Vec3{0.45f, 0.2f, 1});
const Vec3 kSunAngles{48, 165, 0};
constexpr Color kSunColor{1, 0.96f, 0.88f};
constexpr float kSunIntensity = 0.65f;

/// The two sides of the first separator.
std::pair<std::string, std::string> Halves(const std::string& text, char separator) {
    // Later separators stay in the second half: "Hand=a=b" gives "Hand" and "a=b". Without a
    // separator the whole text is the first half and the second is empty.
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

Vec3 VectorOf(std::vector<float> numbers) {
    // Missing numbers become 0, so {1, 2} gives (1, 2, 0). The vector is a copy, so the caller's
    // keeps its length.
    numbers.resize(3);
    return {numbers[0], numbers[1], numbers[2]};
}

/// A map is here to be looked at: no battle starts in it, and no player takes its camera.
void StopTheGame(Object& scene) {
    for (const char* name : {"Ingame", "Network_Ingame"}) {
        if (Object* controller = scene.Find(name))
            controller->SetActive(false);
    }
    if (auto* camera = scene.GetComponentInChildren<PlayerCamera>())
        camera->SetEnabled(false);
}

void Place(const std::string& entry, Object& stage) {
    const auto [path, place] = Halves(entry, '@');
    Object* instance = Instantiate(path, &stage);
    if (!instance)
        return;
    StopTheGame(*instance);
    if (place.empty())
        return;
    std::vector<float> numbers;
    // Text that is no number counts as 0, which keeps the later numbers in their places.
    for (const std::string& number : Split(place, ','))
        numbers.push_back(ParseFloat(number).value_or(0));
    // Four numbers are X, Y, Z and yaw: "4,0,-2" is padded with a yaw of 0, and "4,0,-2,90" turns
    // the instance by 90 degrees about the vertical axis.
    numbers.resize(4);
    instance->SetLocalPosition(VectorOf(numbers));
    instance->SetLocalEulerAngles({0, numbers.back(), 0});
}

void Attach(const std::string& entry, Object& figure) {
    const auto [name, path] = Halves(entry, '=');
    if (Object* bone = figure.FindDescendant(name)) {
        Instantiate(path, bone);
    } else {
        Log::Warning("there is no \"{}\" to attach to", name);
    }
}

void Fill(Object& stage, const Options& options) {
    for (const std::string& entry : options.templates)
        Place(entry, stage);
    // A figure is a direct child of the stage with a skinned mesh anywhere below it, hidden or
    // not. Others, such as plain props, are neither dressed nor given attachments.
    for (Object* figure : stage.children()) {
        if (!figure->GetComponentInChildren<SkinnedMeshRenderer>(Hidden::Include))
            continue;
        for (const std::string& entry : options.wear) {
            const auto [path, namePart] = Halves(entry, ':');
            Wear(*figure, path, namePart);
        }
        for (const std::string& entry : options.attach)
            Attach(entry, *figure);
    }
}

void SetParameters(const Options& options) {
    for (Animator* animator : World::FindComponents<Animator>()) {
        if (!options.controller.empty())
            animator->SetController(options.controller);
        for (const std::string& entry : options.parameters) {
            const auto [name, value] = Halves(entry, '=');
            animator->SetFloat(name, ParseFloat(value).value_or(0));
        }
    }
}

void Pose(const Options& options) {
    for (const std::string& state : options.states) {
        bool isKnown = false;
        for (Animator* animator : World::FindComponents<Animator>()) {
            // Play comes on the right of |=, so every animator is asked, even after one has known
            // the state. The warning is for states that none of them has.
            isKnown |= animator->Play(state, options.stateTime);
            // Advancing by no time keeps the state at the requested moment.
            animator->Advance(0);
        }
        if (!isKnown)
            Log::Warning("no animator has a state \"{}\"", state);
    }
}

Aabb VisibleBounds() {
    Aabb bounds;
    for (const MeshRenderer* renderer : World::FindComponents<MeshRenderer>()) {
        if (renderer->enabled())
            bounds.Add(renderer->bounds());
    }
    // With nothing visible, a cube from -1 to 1 stands in, so that the camera distance and shadow
    // range computed from the bounds do not become 0.
    return bounds.empty() ? Aabb{Vec3{-1}, Vec3{1}} : bounds;
}

void SetLighting(const Options& options) {
    // Fog is turned off only in an environment made here; a scene's own is left as it is.
    if (!Environment::current())
        Object::Create("Environment").AddComponent<Environment>().atmosphere.fog = false;
    const auto found = std::ranges::find(Light::live(), Light::Kind::Sun, &Light::kind);
    Light* sun = found == Light::live().end() ? nullptr : *found;
    if (!sun) {
        sun = &Object::Create("Sun").AddComponent<Light>();
        sun->object().SetEulerAngles(kSunAngles);
        sun->color = kSunColor;
        sun->intensity = kSunIntensity;
        sun->shadows.kind = Shadows::Soft;
        // Limits the range to what the picture needs, as a shorter one gives finer shadows:
        // extents of (3, 0, 4) have length 5 and allow 30 at most.
        sun->shadows.distance = std::min(sun->shadows.distance, 6 * glm::length(VisibleBounds().extents()));
    }
    // The option also overrides a sun that came with the scene; when it is empty, the sun keeps
    // its shadows.
    if (options.shadows == "none")
        sun->shadows.kind = Shadows::None;
    if (options.shadows == "hard")
        sun->shadows.kind = Shadows::Hard;
    if (options.shadows == "soft")
        sun->shadows.kind = Shadows::Soft;
}

Camera& SetCamera(const Options& options) {
    Camera& camera = Camera::main() ? *Camera::main() : Object::Create("Camera").AddComponent<Camera>();
    camera.object().GetOrAddComponent<Bloom>().SetEnabled(options.bloom);
    // The held template becomes a child of the camera, so it follows each later move, turntable
    // included.
    if (Object* held = options.firstPerson.empty() ? nullptr : Instantiate(options.firstPerson, &camera.object())) {
        held->SetLayerInTree(camera.firstPersonLayer().value_or(0));
    }
    return camera;
}

/// Points the camera, and gives what it looks at.
Vec3 Aim(Camera& camera, const Options& options, bool isScenesOwn) {
    Object& object = camera.object();
    // The camera is placed automatically only if no place was given, the scene brought no camera
    // and there is something to show.
    const bool frames = options.from.empty() && !isScenesOwn && !options.templates.empty();
    // A given field of view wins, framing uses 30 degrees, and otherwise the camera keeps its own.
    // It must be set before the distance below is computed from it.
    if (options.fieldOfView > 0 || frames) {
        camera.SetFieldOfView(options.fieldOfView > 0 ? options.fieldOfView : kFramingFieldOfView);
    }
    // The camera stays where it is, and the turntable then circles a point one unit ahead of it.
    if (options.from.empty() && !frames)
        return object.position() + object.forward();

    const Aabb bounds = VisibleBounds();
    const Vec3 target = options.at.empty() ? bounds.center() : VectorOf(options.at);
    // Far enough back for the extents to fit in half the view angle: length 5 at 30 degrees gives
    // 5 / tan(15°), about 18.7.
    const float distance = glm::length(bounds.extents()) / std::tan(glm::radians(camera.fieldOfView() / 2));
    object.SetPosition(frames ? target + kFramingDirection * distance : VectorOf(options.from));
    object.LookAt(target);
    return target;
}

void Paste(const Bitmap& panel, int left, Bitmap& sheet) {
    for (int row = 0; row < panel.height; ++row) {
        // Rows are packed without gaps, so the sheet must be at least left plus the panel's width
        // wide. In a sheet 1280 wide, row 1 of a panel at left 640 starts at pixel 1920.
        std::copy_n(panel.pixels.begin() + row * panel.width * Bitmap::kChannels, panel.width * Bitmap::kChannels,
                    sheet.pixels.begin() + (row * sheet.width + left) * Bitmap::kChannels);
    }
}

} // namespace

Bitmap TakePicture(const Options& options) {
    // The width is shared among the views and rounded down: 1280 for 3 views gives panels of 426
    // and a sheet of 1278. Each panel keeps at least one pixel.
    const int width = std::max(options.size[0] / options.turntable, 1);
    const int height = options.size[1];
    OffscreenDisplay display{width, height};
    GraphicsQuality::current() = {options.textureLimit,
                                  options.withoutAntiAliasing ? 0 : GraphicsQuality::kAntiAliasingSamples};

    Fill(Object::Create("Stage"), options);
    // Must be asked before SetCamera, which creates a camera if there is none.
    const bool hasOwnCamera = Camera::main() != nullptr;
    Camera& camera = SetCamera(options);
    SetParameters(options);
    // Even 0 seconds gives one step, because the first comparison is 0 <= 0.
    for (float time = 0; time <= options.seconds; time += kFrame)
        World::Step(kFrame);
    // Comes after the steps, which would otherwise move the animators on from the requested pose.
    Pose(options);
    SetLighting(options);
    const Vec3 target = Aim(camera, options, hasOwnCamera);

    Bitmap sheet{width * options.turntable, height, {}};
    sheet.pixels.resize(sheet.width * height * Bitmap::kChannels);
    const Quat turn = AngleAxis(360.0f / static_cast<float>(options.turntable), kUp);
    for (int panel = 0; panel < options.turntable; ++panel) {
        Paste(display.Capture(), panel * width, sheet);
        // Turning the offset from the target about the vertical keeps height and distance. The
        // first panel is captured before any turn and shows the view that Aim chose; with 4 views
        // each next one is 90 degrees further.
        camera.object().SetPosition(target + turn * (camera.object().position() - target));
        camera.object().LookAt(target);
    }
    World::Clear();
    return sheet;
}

} // namespace corvane::view
