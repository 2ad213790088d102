/*
 * Drives a window on a real display through xdotool and checks what comes of it in pixels, widget
 * state and counters. Do sends input from another process, so a test follows it with RunUntil,
 * which runs frames until the effect shows. Pictures are taken after Window::RunFrame, as a change
 * to a widget has to be drawn before it can be seen. The tests of screens made ahead first build a
 * screen on the spot, keep its picture, destroy it, and then compare the prepared one with that
 * picture. Prepared templates are state shared through Template, so those tests let go of them
 * with UnprepareAll.
 */
#include "support/ui_test.h"

#include "engine/core/strings.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/detail/stage.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/translator.h"
#include "support/scratch_folder.h"
#include "support/screenshot.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace corvane {
namespace {

/// A real window, worked through the display server.
class RealWindow : public UiTest {
protected:
    // Asks the base fixture for the real display, since xdotool needs a window that the display
    // server knows.
    RealWindow() : UiTest{Application::Display::Real} {}

    // Returns when xdotool has exited, which says nothing about whether the window has handled the
    // events. A failed command ends only this function, not the calling test, because ASSERT_EQ
    // merely returns from the function it stands in.
    static void Do(const std::string& commands) { ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0); }

    // The limit of 30 seconds turns an event that does not arrive into a failed assertion instead
    // of a hang. The condition is asked once more at the end, so the result tells success from
    // running out of time. It is called repeatedly and must therefore have no side effects.
    static bool RunUntil(const std::function<bool()>& isDone) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        Window::Run([&] { return isDone() || std::chrono::steady_clock::now() > limit; });
        return isDone();
    }
};

TEST_F(RealWindow, TheSystemsMouseAndKeysReachWidgetsAndALockedCursorNeverMeetsTheEdge) {
    ShowQml(R"(Overlay { InputField { objectName: "nick"; x: 100; y: 100 } })");
    InputField& nick = Get<InputField>("nick");
    // The click gives the field the focus, which has to be there before any key is sent or the
    // letters would go elsewhere.
    Do("mousemove 300 150 click 1");
    ASSERT_TRUE(RunUntil([&] { return nick.isFocused(); }));
    // Shift applies to the first letter only, giving "Ab", and Return takes the focus away. The
    // lost focus is thus the sign that the letters sent before it have been handled too.
    Do("key shift+a b Return");
    ASSERT_TRUE(RunUntil([&] { return !nick.isFocused(); }));
    EXPECT_EQ(nick.text(), "Ab");

    // Gathers the mouse movement of all frames from here on, since one sweep may reach the window
    // spread over several frames.
    Vec2 turned{0};
    World::On(Phase::Present).Add(&canvas, [&] { turned += Input::mouseAxes(); });
    Input::SetCursorLocked(true);
    Window::RunFrame();
    // Shift and the digit stay down during the sweeps. The digit must be reported as Key::Digit1
    // even though shift is held with it.
    Do("keydown shift keydown 1");
    ASSERT_TRUE(RunUntil([] { return Input::IsHeld(Key::Digit1); }));
    // Six sweeps of 400 pixels make 2400 in one direction, more than the 1920 that the full-width
    // pictures below use, so a cursor that could meet the edge would stop turning before the end.
    for (int sweep = 1; sweep <= 6; ++sweep) {
        Do("mousemove_relative 400 0");
        // A sweep of 400 pixels counts as 10, so the third waits for more than 29.75. Waiting for
        // the running sum keeps a sweep from being sent before the last one has arrived.
        ASSERT_TRUE(RunUntil([&] { return turned.x > 10.0f * sweep - 0.25f; })) << turned.x;
        Window::RunFrame();
    }
    // The loop checks only a lower bound; this also catches movement counted twice, and the next
    // line any drift upwards or downwards.
    EXPECT_NEAR(turned.x, 60, 0.25f);
    EXPECT_NEAR(turned.y, 0, 0.25f);
}

TEST_F(RealWindow, TheWorldLiesUnderTheWidgetsAndAModelViewShowsItsCameraUpright) {
    // The swatch and the model view cover the same 400 by 400 corner, so the swatch shows wherever
    // the camera draws nothing.
    ShowQml(R"(Overlay { Swatch { width: 400; height: 400; color: "blue" }
        ModelView { objectName: "model"; width: 400; height: 400 } })");
    Object& camera = *Instantiate("Test/Showroom")->Find("Model camera");
    Get<ModelView>("model").SetCamera(camera.GetComponent<Camera>());
    Window::RunFrame();
    const Screenshot shot = TakeScreenshot();
    // This point lies outside both widgets and shows the world's red. Pixels read as 0xRRGGBB.
    EXPECT_EQ(shot.At(1000, 600), 0xFF0000u);
    // The lamp is a soft dot, so a trace of the ground shows through.
    EXPECT_EQ(shot.At(200, 113) & 0xF0F0F0, 0x00F000u);
    // Rows 113 and 287 mirror each other about the middle of the view, as 113 + 287 = 400. A
    // picture drawn upside down would put the lamp here and the blue swatch at 113.
    EXPECT_EQ(shot.At(200, 287), 0x0000FFu);

    // With its camera gone the view must draw nothing, rather than keep the last picture, so the
    // swatch shows where the lamp was.
    camera.Destroy();
    Window::RunFrame();
    EXPECT_EQ(TakeScreenshot().At(200, 113), 0x0000FFu);
}

TEST_F(RealWindow, AnOpaqueGroundOverTheWholeWindowHidesOnlyTheWorldAndOnlyWhileItIsWhole) {
    // The ground follows its parent's size and so fills the window at first. The steps below take
    // that away in three ways: by opacity, by width and by hiding it.
    ShowQml(R"(Overlay {
        Rectangle { objectName: "ground"; width: parent.width; height: parent.height; color: "#000080"; Code.coversWorld: true }
        ModelView { objectName: "model"; width: 400; height: 400 } })");
    Object& camera = *Instantiate("Test/Showroom")->Find("Model camera");
    Get<ModelView>("model").SetCamera(camera.GetComponent<Camera>());
    Window::RunFrame();
    Screenshot shot = TakeScreenshot();
    EXPECT_EQ(shot.At(1000, 600), 0x000080u);
    EXPECT_EQ(shot.At(200, 113) & 0xF0F0F0, 0x00F000u) << "a model view on the ground still shows its camera";

    // Half of the world's red 0xFF is about 0x7F, which the mask cuts to 0x70, and half of the
    // ground's blue 0x80 is 0x40. That gives 0x700040; a world left out would give no red at all.
    Get<Rect>("ground").SetProperty("opacity", 0.5);
    Window::RunFrame();
    shot = TakeScreenshot();
    EXPECT_EQ(shot.At(1000, 600) & 0xF0F0F0, 0x700040u) << "the world shows through a fading ground";

    // Full opacity comes back first, so that the width alone is what opens the window. The ground
    // now ends at x = 1000 and the point at 1500 lies beside it.
    Get<Rect>("ground").SetProperty("opacity", 1);
    Get<Rect>("ground").SetWidth(1000);
    Window::RunFrame();
    EXPECT_EQ(TakeScreenshot().At(1500, 600), 0xFF0000u) << "and beside one that leaves a part of the window open";

    Named("ground").SetActive(false);
    Window::RunFrame();
    EXPECT_EQ(TakeScreenshot().At(1000, 600), 0xFF0000u);
}

/// What a player would find of the shown widgets, by path.
std::vector<std::tuple<std::string, std::string, std::string, float, float, float, float>> Shown() {
    // Path, kind, text and the corners of the area, as plain tuples that compare and sort without
    // further code.
    std::vector<std::tuple<std::string, std::string, std::string, float, float, float, float>> shown;
    for (const WidgetInfo& widget : Window::ShownWidgets())
        shown.emplace_back(widget.path, widget.kind, widget.text, widget.area.min.x, widget.area.min.y,
                           widget.area.max.x, widget.area.max.y);
    // Sorted so that two lists are equal whatever order the window names its widgets in.
    std::ranges::sort(shown);
    return shown;
}

/// The rasteriser's threads may round an edge differently from one frame to another.
bool LooksAlike(const Screenshot& shot, const Screenshot& other) {
    // The largest difference allowed in one colour channel: 0x2040C0 is like 0x2044C0 but not like
    // 0x2045C0.
    constexpr std::uint32_t kRounding = 4;
    // The sizes come first, so pictures with different numbers of pixels are unlike without a look
    // at their colours.
    return shot.pixels.size() == other.pixels.size() &&
           std::ranges::equal(shot.pixels, other.pixels, [](std::uint32_t one, std::uint32_t two) {
               // Shifts of 0, 8 and 16 pick blue, green and red; the top byte is left out.
               for (int shift = 0; shift < 24; shift += 8) {
                   const std::uint32_t a = (one >> shift) & 0xFF;
                   const std::uint32_t b = (two >> shift) & 0xFF;
                   // The smaller is taken from the larger because the values are unsigned: 3 - 5
                   // would wrap to a huge number.
                   if ((a > b ? a - b : b - a) > kRounding)
                       return false;
               }
               return true;
           });
}

/// Three cells of the screen's own list and three of the cell template that it names.
void FillRows(Object& screen) {
    // Cells of both kinds go into the same column by turns, so a wrong order or a missing cell
    // changes the picture.
    Object& rows = *screen.FindDescendant("rows");
    for (int row = 0; row < 3; ++row) {
        CloneCell(*screen.FindDescendant("row"), rows);
        Instantiate("cells/Chip", &rows);
    }
}

TEST_F(RealWindow, APictureReadOnAWorkerShowsWhatItsFileHolds) {
    // Two colours, one above the other, so that a picture read upside down is told from a right
    // one.
    Object& halves = ShowQml(R"(Overlay {
        Swatch { width: 1920; height: 540; color: "#2040C0" }
        Swatch { y: 540; width: 1920; height: 540; color: "#C04020" } })");
    Window::RunFrame();
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before Sprite::Load asks for it.
    std::ofstream{ScratchFolder() + "/halves.png", std::ios::binary} << TakeScreenshot().png;
    // The swatches have the very colours that are looked for below, so they must be gone before
    // the pictures are checked.
    halves.Destroy();
    Object& shown = ShowQml(R"(Overlay {
        Picture { objectName: "large"; x: 100; y: 100; width: 400; height: 200 }
        Picture { objectName: "small"; x: 600; y: 100; width: 200; height: 100 }
        Picture { objectName: "later"; visible: false; x: 900; y: 100; width: 200; height: 100 } })");
    const SpritePtr sprite = Sprite::Load("halves");
    ASSERT_TRUE(sprite);
    // Two shown at once are painted side by side, both from one reading; one set while hidden is read when painted.
    for (const char* name : {"large", "small", "later"})
        shown.FindDescendant(name)->GetComponent<Image>()->SetSprite(sprite);
    // Paints the two visible pictures while "later" is still hidden; only the frame after it is
    // switched on paints that one.
    Window::RunFrame();
    shown.FindDescendant("later")->SetActive(true);
    Window::RunFrame();
    const Screenshot shot = TakeScreenshot();
    // The middle of each picture and the quarter points of its height. "large" runs from x = 100
    // to 500 and y = 100 to 300, which gives 300, 150 and 250.
    for (const auto& [x, top, bottom] : {std::tuple{300, 150, 250}, {700, 125, 175}, {1000, 125, 175}}) {
        EXPECT_EQ(shot.At(x, top), 0x2040C0u) << x;
        EXPECT_EQ(shot.At(x, bottom), 0xC04020u) << x;
    }
}

TEST_F(RealWindow, AScreenMadeAheadInTheFramesSpareTimeIsTheScreenMadeOnTheSpot) {
    // The cell template has to exist before the screen that names it is shown.
    std::filesystem::create_directories(ScratchFolder() + "/cells");
    std::ofstream{ScratchFolder() + "/cells/Chip.qml"}
        << "import QtQuick\nimport Kit\nSwatch { width: 120; height: 30; color: \"#20C040\" }\n";
    // The numbers differ on purpose from the three cells of each kind that FillRows adds: four
    // chips made ahead leave one over, two rows fall one short. "madeAt" keeps the time at which
    // its row was made.
    Object& onTheSpot = ShowQml(R"(Overlay {
        Code.cellsAhead: ["cells/Chip"]
        Code.cellsAheadCount: 4
        Swatch { objectName: "plate"; x: 100; y: 100; width: 300; height: 200; color: "#2040C0" }
        Label { objectName: "caption"; x: 100; y: 320; width: 300; height: 40; text: "Ready" }
        Swatch { objectName: "hidden"; visible: false; width: 50; height: 50 }
        Column { objectName: "rows"; x: 500; y: 100; spacing: 10 }
        Prototype { madeAhead: 2; Label { objectName: "row"; width: 200; height: 40; text: "Row"
            Label { objectName: "madeAt"; visible: false; text: Date.now() } } } })");
    // Loaded by the path of the screen just shown, so the same template serves after this instance
    // is destroyed.
    const Template& screen = *Template::Load(onTheSpot.templatePath());
    FillRows(onTheSpot);
    Window::RunFrame();
    // The picture and the widget list that the later instances have to match.
    const Screenshot spotShot = TakeScreenshot();
    const auto spotWidgets = Shown();
    onTheSpot.Destroy();
    Window::RunFrame();

    // Asking twice must do no harm. No frame has run since, so nothing can be ready yet.
    screen.Prepare();
    screen.Prepare();
    EXPECT_FALSE(screen.isPrepared()) << "made in the frames' spare time";
    // Each frame builds and drops a chip, which keeps it busy; twenty such frames must not advance
    // the screen to prepared.
    for (int frame = 0; frame < 20; ++frame) {
        Instantiate("cells/Chip", &canvas)->Destroy();
        Window::RunFrame();
    }
    EXPECT_FALSE(screen.isPrepared()) << "a frame that builds something has no spare time";
    // The chips that the screen names are made ahead as well, so the wait covers both templates.
    const Template& chip = *Template::Load("cells/Chip");
    ASSERT_TRUE(RunUntil([&] { return screen.isPrepared() && chip.isPrepared(); }));
    // The first point is the middle of the plate, the second an empty part of the window. Equal
    // colours mean that the plate is not drawn.
    EXPECT_EQ(TakeScreenshot().At(250, 200), TakeScreenshot().At(1800, 1000)) << "unseen while it waits";
    // Time enough for the rows too, even under the sanitizers.
    for (int frame = 0; frame < 60; ++frame)
        Window::RunFrame();

    // Milliseconds since the epoch, the same measure as Date.now() in the template, so the two can
    // be compared directly.
    const auto beforeOpening =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Takes the prepared screen, after which the template has none left.
    Object& ahead = screen.Instantiate(&canvas);
    EXPECT_FALSE(screen.isPrepared());
    EXPECT_FALSE(ahead.FindDescendant("hidden")->active()) << "an item hidden in the template stays hidden";
    // Uses three of the four chips made ahead. The last one is taken two lines below, and then the
    // template has none.
    FillRows(ahead);
    EXPECT_TRUE(chip.isPrepared()) << "as many cells as the screen asks for were made";
    Instantiate("cells/Chip", &canvas)->Destroy();
    EXPECT_FALSE(chip.isPrepared()) << "and no more";
    // One entry for each cloned row: true if it was made before the screen was opened.
    std::vector<bool> madeAhead;
    // The stamps are in hidden labels, so hidden components have to be included.
    for (Text* madeAt : ahead.GetComponentsInChildren<Text>(Hidden::Include)) {
        // The label inside the prototype itself, whose parent is called "row", is skipped; only
        // the clones in the list count.
        if (madeAt->object().name() == "madeAt" && madeAt->object().parent()->name() != "row")
            madeAhead.push_back(std::stoll(madeAt->text()) < beforeOpening);
    }
    // The prototype asks for two, so the first two clones are older than the opening and the third
    // was made by FillRows.
    EXPECT_EQ(madeAhead, (std::vector{true, true, false})) << "as many of the list's cells as its prototype asks for";
    Window::RunFrame();
    // The widget list finds differences in path, text or area that the picture alone might not
    // show.
    EXPECT_EQ(Shown(), spotWidgets);
    EXPECT_TRUE(LooksAlike(TakeScreenshot(), spotShot));
    ahead.Destroy();
    Template::UnprepareAll();
    EXPECT_FALSE(chip.isPrepared());

    // Asked for before it is made, it is finished at once; let go of, it is made on the spot again.
    screen.Prepare();
    // No frame runs between the request and this call, so the screen has to be finished here.
    Object& hurried = screen.Instantiate(&canvas);
    EXPECT_FALSE(screen.isPrepared());
    FillRows(hurried);
    // Ten frames with nothing to build would give time for chips, if any were still asked for.
    for (int frame = 0; frame < 10; ++frame)
        Window::RunFrame();
    EXPECT_FALSE(chip.isPrepared()) << "a screen finished on the spot makes no cells ahead";
    EXPECT_TRUE(LooksAlike(TakeScreenshot(), spotShot));
    hurried.Destroy();
    // Let go of before any frame has worked on it; the request after it must still be carried out
    // in full.
    screen.Prepare();
    Template::UnprepareAll();
    EXPECT_FALSE(screen.isPrepared()) << "let go of half made";
    screen.Prepare();
    ASSERT_TRUE(RunUntil([&] { return screen.isPrepared(); }));
    Template::UnprepareAll();
    EXPECT_FALSE(screen.isPrepared());
    // Nothing is prepared any more, so this instance is built on the spot and must look like the
    // first.
    FillRows(screen.Instantiate(&canvas));
    Window::RunFrame();
    EXPECT_TRUE(LooksAlike(TakeScreenshot(), spotShot));
}

TEST_F(RealWindow, AScreenMadeAheadIsDrawnOnceUnseenAndUntouchedBeforeItOpensAndLooksTheSameWhenItDoes) {
    // Its plate and button lie over the button of the screen behind it; the hidden label keeps when it was first shown.
    constexpr int kSettlingFrames = 30;
    // The handler writes the time only while the text is empty, so a later showing does not
    // replace the first stamp.
    constexpr std::string_view kPage = R"(Overlay {
        Swatch { objectName: "plate"; x: 100; y: 100; width: 300; height: 200; color: "#E08020" }
        Button { objectName: "front"; x: 150; y: 150 }
        Label { id: firstShown; objectName: "firstShown"; visible: false; text: "" }
        onVisibleChanged: if (visible && !firstShown.text) firstShown.text = Date.now() })";
    // Stands at the same place as "front" on the page, so one pointer position tells which of the
    // two gets a click.
    ShowQml(R"(Overlay { Button { objectName: "behind"; x: 150; y: 150 } })");
    int behindClicks = 0;
    Get<Button>("behind").clicked.Add([&] { ++behindClicks; });
    // The pointer rests on the button throughout, and has clicked it once, so that every picture shows it alike.
    const Vec2 spot = CenterOf("behind");
    // Widget positions count y from the bottom and xdotool counts it from the top, hence the
    // subtraction.
    Do(fmt::format("mousemove {} {} click 1", spot.x, Window::kReferenceHeight - spot.y));
    ASSERT_TRUE(RunUntil([&] { return behindClicks == 1; }));
    // Gives the button time to come to rest after the click, so that the pictures compared do not
    // catch it in between.
    Step(kSettlingFrames);
    const Screenshot bare = TakeScreenshot();
    Object& onTheSpot = ShowQml(kPage);
    const Template& page = *Template::Load(onTheSpot.templatePath());
    Step(kSettlingFrames);
    const Screenshot spotShot = TakeScreenshot();
    // The point is on the plate but left of the button, which starts at x = 150. If the plate did
    // not show here, the comparisons with the bare picture below would prove nothing.
    ASSERT_NE(spotShot.At(120, 120), bare.At(120, 120));
    onTheSpot.Destroy();
    Window::RunFrame();

    page.Prepare();
    ASSERT_TRUE(RunUntil([&] { return page.isPrepared(); }));
    // The frames after it is made have time to spare: one of them draws it, and the next hides it again. Each frame is
    // clicked and looked at. The button under the pointer changes as it is clicked; the plate around it must not show.
    constexpr int kFramesLookedAt = 8;
    for (int frame = 1; frame <= kFramesLookedAt; ++frame) {
        Do("click 1");
        Window::RunFrame();
        const Screenshot shot = TakeScreenshot();
        // Ten pixels inside the corners of the plate, which spans 100 to 400 by 100 to 300, and so
        // clear of the button that changes under the pointer.
        for (const auto& [x, y] : {std::pair{110, 110}, std::pair{390, 290}, std::pair{110, 290}, std::pair{390, 110}})
            EXPECT_EQ(shot.At(x, y), bare.At(x, y)) << "frame " << frame << " at " << x << ", " << y;
    }
    // One click from the start and eight from the loop make nine. A page that caught even one of
    // them would leave the count short.
    ASSERT_TRUE(RunUntil([&] { return behindClicks == 1 + kFramesLookedAt; })) << "nothing of it is in the way";

    // The stamps are whole milliseconds and the comparison is strict, so the opening must fall in
    // a later millisecond than the drawing.
    std::this_thread::sleep_for(std::chrono::milliseconds{5});
    const auto beforeOpening =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Object& ahead = page.Instantiate(&canvas);
    ASSERT_FALSE(page.isPrepared());
    // Read right after the opening and before another frame, so the stamp can only come from the
    // earlier, unseen drawing.
    const std::string firstShown = Get<Text>("firstShown").text();
    ASSERT_FALSE(firstShown.empty());
    EXPECT_LT(std::stoll(firstShown), beforeOpening) << "drawn before it was opened";
    int frontClicks = 0;
    Get<Button>("front").clicked.Add([&] { ++frontClicks; });
    Step(kSettlingFrames);
    EXPECT_TRUE(LooksAlike(TakeScreenshot(), spotShot));
    // The pointer has not moved, but now the page is open: the click belongs to its button and the
    // count behind stays at nine.
    Do("click 1");
    ASSERT_TRUE(RunUntil([&] { return frontClicks == 1; }));
    EXPECT_EQ(behindClicks, 1 + kFramesLookedAt);
    ahead.Destroy();
    Template::UnprepareAll();
}

TEST_F(RealWindow, APopupThatAScreenNamesIsMadeOnceAheadWithIt) {
    std::filesystem::create_directories(ScratchFolder() + "/popups");
    std::ofstream{ScratchFolder() + "/popups/Ask.qml"}
        << "import QtQuick\nimport Kit\nSwatch { width: 200; height: 80; color: \"#C04020\" }\n";
    // The screen only names the popup and does not show it, so an instance of it can come only
    // from being made ahead.
    Object& shown = ShowQml(R"(Overlay { Code.popupsAhead: ["popups/Ask"]
        Swatch { x: 100; y: 100; width: 300; height: 200; color: "#2040C0" } })");
    const Template& screen = *Template::Load(shown.templatePath());
    shown.Destroy();
    const Template& popup = *Template::Load("popups/Ask");
    // A frame with time to spare, in which a popup would be started if showing a screen were
    // enough to ask for it.
    Window::RunFrame();
    EXPECT_FALSE(popup.isPrepared()) << "a screen built on the spot makes nothing ahead";

    screen.Prepare();
    ASSERT_TRUE(RunUntil([&] { return screen.isPrepared() && popup.isPrepared(); }));
    screen.Instantiate(&canvas);
    // Placed at the top left corner, 200 by 80, so its middle is at (100, 40), clear of the
    // screen's swatch, which starts at 100, 100.
    Instantiate("popups/Ask", &canvas);
    EXPECT_FALSE(popup.isPrepared()) << "one of it, taken by its first instance";
    Window::RunFrame();
    const Screenshot shot = TakeScreenshot();
    EXPECT_EQ(shot.At(250, 200), 0x2040C0u);
    EXPECT_EQ(shot.At(100, 40), 0xC04020u);
    Template::UnprepareAll();
}

TEST_F(RealWindow, EachFaceOfTheScreensDrawsTheLanguagesCharactersOnceUnseenAndAgainAfterAChange) {
    // Many lines of them, in faces that are only used unseen, so that any that reached the window would show; a few
    // hundred characters, which take a face several frames.
    constexpr int kFrames = 20;
    // U+00C0 up to but not including U+0300 makes 0x240, or 576 characters.
    std::string texts;
    for (char32_t character = U'\u00C0'; character < U'\u0300'; ++character)
        texts += EncodeUtf8(character);
    // The second function reads `texts` by reference, so changing the string and calling Refresh
    // is enough to change the language's characters.
    Translator::Connect([](int id, bool) { return std::to_string(id); }, [&] { return texts; });
    // Two labels are visible in different sizes; the heading and the paragraph are hidden, yet
    // their faces count among those to draw.
    ShowQml(R"(Overlay { Label { text: "Seen"; x: 100; y: 100 } Label { text: "Seen"; size: 40; x: 100; y: 200 }
        Heading { size: Theme.titleSize; visible: false } Item { visible: false; Paragraph { bold: true } } })");
    Window::RunFrame();
    const Screenshot shown = TakeScreenshot();
    // Returns how many faces were drawn over twenty frames, as the difference of a running
    // counter, and checks in every one of them that the window has not changed.
    const auto drawnInFrames = [&] {
        const int before = Stage::instance().glyphFacesDrawn();
        for (int frame = 1; frame <= kFrames; ++frame) {
            Window::RunFrame();
            EXPECT_TRUE(LooksAlike(TakeScreenshot(), shown)) << "frame " << frame;
        }
        return Stage::instance().glyphFacesDrawn() - before;
    };
    // The labels share one face whatever their sizes; the heading and the bold paragraph have one each.
    EXPECT_EQ(drawnInFrames(), 3);
    EXPECT_EQ(drawnInFrames(), 0) << "drawn once";

    // A face that code gives a text once it is shown.
    Object& later = ShowQml(R"(Overlay { Label { objectName: "later"; text: "Later"; x: 100; y: 300 } })");
    for (int frame = 0; frame < 3; ++frame)
        Window::RunFrame();
    // The text has been on screen for three frames in its first face, so the new one cannot be
    // found by looking at the template.
    Get<Text>("later").SetFont(Font::Load("Font/octin college rg"));
    Window::RunFrame();
    const Screenshot withLater = TakeScreenshot();
    // Counted from after the frame that shows the new face, so the one expected below is its
    // drawing of the language's characters.
    const int before = Stage::instance().glyphFacesDrawn();
    for (int frame = 1; frame <= kFrames; ++frame) {
        Window::RunFrame();
        EXPECT_TRUE(LooksAlike(TakeScreenshot(), withLater)) << "frame " << frame;
    }
    EXPECT_EQ(Stage::instance().glyphFacesDrawn() - before, 1) << "the face that code set";
    later.Destroy();
    Window::RunFrame();

    texts.clear();
    for (char32_t character = U'\u0400'; character < U'\u0500'; ++character)
        texts += EncodeUtf8(character);
    // Four faces now: the three of the first screen and the one set by code, which still counts
    // although its label is destroyed.
    Translator::Refresh();
    EXPECT_EQ(drawnInFrames(), 4) << "drawn again in the new language";
    // Replaces the functions that refer to `texts`, which ends with this test.
    Translator::Connect({});
}

TEST_F(RealWindow, TheTemplateAskedForLastIsMadeAheadFirst) {
    // Each takes a few frames' spare time to make, so that the order shows.
    std::string rows;
    for (int row = 0; row < 400; ++row)
        rows += "Label { text: \"Row\" }\n";
    // Shows the column once to get a template for it and destroys the instance. The address is
    // returned because a plain return would give the deduced type, a copy of the template.
    const auto templateOf = [&] {
        Object& shown = ShowQml("Column {\n" + rows + "}\n");
        const Template& source = *Template::Load(shown.templatePath());
        shown.Destroy();
        return &source;
    };
    const Template& first = *templateOf();
    const Template& second = *templateOf();
    Window::RunFrame();
    first.Prepare();
    second.Prepare();
    // Stops at the first template to be ready. Both are equally large, so only the order in which
    // they are taken up decides which it is.
    ASSERT_TRUE(RunUntil([&] { return first.isPrepared() || second.isPrepared(); }));
    EXPECT_TRUE(second.isPrepared());
    EXPECT_FALSE(first.isPrepared());
    // The earlier request is put off, not dropped.
    ASSERT_TRUE(RunUntil([&] { return first.isPrepared(); }));
    Template::UnprepareAll();
}

} // namespace
} // namespace corvane
