/*
 * Drives a canvas by hand: templates or QML text are instantiated on it, and simulated input goes
 * in through Window. Step is what advances the world here, so the input helpers run a frame after
 * each event.
 */
#include "support/ui_test.h"

#include "engine/core/template.h"
#include "engine/core/world.h"
#include "support/scratch_folder.h"

#include <filesystem>
#include <fstream>

namespace corvane {

UiTest::UiTest(Application::Display display) : application{display}, canvas{Object::Create("Canvas")} {
    canvas.AddComponent<Canvas>();
}

Object& UiTest::Show(std::string_view templatePath) {
    return *Ref<Object>{Instantiate(templatePath, &canvas)};
}

// The counter lives as long as the process, so the scratch root is added and the cache redirected
// once, before the first sample is shown. That first call writes qml1/Sample.qml and shows it as
// qml1/Sample.
Object& UiTest::ShowQml(std::string_view qml) {
    static int count = 0;
    if (count == 0) {
        Resources::AddRoot(ScratchFolder());
        // Otherwise every run would leave a compiled file in the user's cache.
        setenv("QML_DISK_CACHE_PATH", (ScratchFolder() + "/cache").c_str(), 1);
    }
    // A folder each, because the QML engine remembers a folder's listing.
    const std::string path = "qml" + std::to_string(++count) + "/Sample";
    std::filesystem::create_directories(std::filesystem::path{ScratchFolder() + "/" + path}.parent_path());
    std::ofstream{ScratchFolder() + "/" + path + ".qml"}
        << "import QtQuick\nimport QtQuick.Layouts\nimport Engine\nimport Kit\n"
        << qml;
    return Show(path);
}

void UiTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        World::Step(1.0f / 60);
}

void UiTest::Click(Vec2 position) {
    Window::SendMouseMove(position);
    // Press and release get a frame each, so one frame runs with the button down.
    for (const bool isDown : {true, false}) {
        Window::SendKey(Key::MouseLeft, isDown);
        Step();
    }
}

void UiTest::Finger(int id, TouchPhase phase, Vec2 position) {
    Window::SendTouch(id, phase, position);
    Step();
}

} // namespace corvane
