/*
 * Runs the frame loop and answers queries about the one window, whose state lives in the Stage.
 * RunFrame takes events, steps the world, draws and then sleeps, so a drawn frame shows the world
 * after its step; Run repeats this. The static methods reach the Stage through its instance, while
 * the frame rate and the start of the last frame are variables of this file. The two size queries
 * also answer when no Stage exists.
 */
#include "engine/ui/window.h"

#include "engine/core/strings.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/detail/stage.h"
#include "engine/ui/detail/view.h"
#include "engine/ui/widgets.h"

#include <chrono>
#include <thread>

namespace corvane {
namespace {

using Clock = std::chrono::steady_clock;

const Vec2 kSizeWithoutWindow{1920, Window::kReferenceHeight};
constexpr int kUsualFrameRate = 60;

int frameRate = kUsualFrameRate;
std::optional<Clock::time_point> lastFrame;

template <class... Kinds>
std::string KindOf(const Object& object) {
    // The fold stops at the first kind that the object has, so the order of the kinds decides: an
    // object with both a Button and an Image is a "Button". The comma with true lets the
    // assignment count as a hit.
    std::string kind = "Rect";
    ((object.GetComponent<Kinds>() && (kind = TypeName(typeid(Kinds)), true)) || ...);
    return kind;
}

std::string ShownText(Object& object) {
    if (const auto* field = object.GetComponent<InputField>())
        return field->masked() ? std::string(Utf16Length(field->text()), '*') : field->text();
    // For a control the caption is searched for among its children too; any other object must
    // carry the text itself.
    const Text* text =
        object.GetComponent<Control>() ? object.GetComponentInChildren<Text>() : object.GetComponent<Text>();
    return text && text->enabled() ? text->text() : "";
}

WidgetInfo Describe(Rect& rect) {
    Object& object = rect.object();
    const auto* control = object.GetComponent<Control>();
    return {.object = object,
            .path = object.path(),
            .kind = KindOf<Button, Toggle, Slider, Dropdown, InputField, ScrollView, Scrollbar, ToggleGroup, Text,
                           Image, ModelView, Layout>(object),
            .text = ShownText(object),
            .area = rect.view().screenArea(),
            .enabled = !control || control->isOperable()};
}

} // namespace

Window::Window(int pixelWidth, int pixelHeight) : stage_{std::make_unique<Stage>(pixelWidth, pixelHeight)} {
    // The game turns points of the world into screen positions also when nothing is drawn.
    aspectHandler_ = World::On(Phase::Input).Add([] {
        if (Camera* camera = Camera::main())
            camera->SetAspect(size().x / size().y);
    });
}

Window::~Window() {
    // The body runs before stage_ is destroyed, so the objects that Clear ends still have their
    // Stage.
    Application::Quit();
    World::Clear();
    World::On(Phase::Input).Remove(aspectHandler_);
    Template::UnloadAll();
}

Vec2 Window::size() {
    return Stage::exists() ? Stage::instance().size() : kSizeWithoutWindow;
}

Vec2 Window::pixelSize() {
    return Stage::exists() ? Stage::instance().pixelSize() : kSizeWithoutWindow;
}

void Window::Resize(int pixelWidth, int pixelHeight) {
    Stage::instance().Resize(pixelWidth, pixelHeight);
}

void Window::RunFrame() {
    Application::ProcessEvents();
    const Clock::time_point start = Clock::now();
    // Without an earlier frame the step is 0 s.
    World::Step(std::chrono::duration<float>{start - lastFrame.value_or(start)}.count());
    lastFrame = start;
    Draw();
    // At 60 frames a second the next frame is due 16,666,666 ns after this one's start, so time
    // spent on stepping and drawing is part of the wait. A frame that took longer doesn't sleep.
    // The check also keeps 0 out of the division.
    if (frameRate > 0)
        std::this_thread::sleep_until(start + std::chrono::nanoseconds{std::chrono::seconds{1}} / frameRate);
}

void Window::Run(const std::function<bool()>& isDone) {
    // Time that passed between two runs must not reach the world as one long step.
    lastFrame.reset();
    while (!Application::isQuitting() && !(isDone && isDone()))
        RunFrame();
}

void Window::SetFrameRate(int framesPerSecond) {
    frameRate = framesPerSecond;
}

void Window::Draw() {
    Stage::instance().Draw();
}

void Window::NoteOpening() {
    Stage::instance().NoteOpening();
}

void Window::Settle() {
    Stage::instance().Settle();
}

bool Window::SaveScreenshot(const std::string& pngFile) {
    return Stage::instance().SaveScreenshot(pngFile);
}

std::vector<WidgetInfo> Window::ShownWidgets() {
    // The areas read below must come from finished layouts.
    Settle();
    std::vector<WidgetInfo> widgets;
    for (Rect* rect : World::FindComponents<Rect>()) {
        if (rect->object().GetComponentInParent<Canvas>())
            widgets.push_back(Describe(*rect));
    }
    return widgets;
}

std::vector<std::string> Window::CutTexts() {
    return Stage::instance().CutTexts();
}

std::vector<std::string> Window::CoveredTexts() {
    return Stage::instance().CoveredTexts();
}

} // namespace corvane
