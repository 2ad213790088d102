/*
 * Checks texts, pictures, toggles, dropdowns, input fields and scroll views from outside: short
 * QML screens show them, C++ components or sent clicks, keys and fingers work them, and
 * properties, collected events or screenshot pixels give the verdict. Where events are collected,
 * the handlers are added before the input is sent. Pointer positions have y up from the bottom of
 * a screen 1080 units high, while screenshot pixels count down from the top left corner. The
 * scrolling tests share a fixture with a list of known size, so their offsets can be worked out by
 * hand.
 */
#include "support/ui_test.h"

#include "engine/ui/color_tags.h"
#include "support/scratch_folder.h"
#include "support/screenshot.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace corvane {
namespace {

using enum TouchPhase;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using Widgets = UiTest;

TEST(ColorTags, OnlyColoursSurviveAsMarkup) {
    // What is not a well-formed colour tag is escaped and so shows as typed, a surplus closing tag
    // included. Tags give the alpha last while Qt's colour names have it first, so #11223380 turns
    // into #80112233, and a hex colour without alpha gets FF. A leading space and the second of
    // two spaces become non-breaking, because markup would swallow them.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=#ff0000>a</color>b", R"(<font color="#FFFF0000">a</font>b)"},
        {"<color=#11223380>a", R"(<font color="#80112233">a)"},
        {"<color=red>a</color></color>", R"(<font color="red">a</font>&lt;/color&gt;)"},
        {R"(<color=red"><img src=x>)", R"(&lt;color=red"&gt;&lt;img src=x&gt;)"},
        {"<color=#ff0000", "&lt;color=#ff0000"},
        {" a  &lt;\nb", "&nbsp;a &nbsp;&amp;lt;<br>b"},
    };
    for (const auto& [text, markup] : cases)
        EXPECT_EQ(ColorTagsToMarkup(text), markup);
}

TEST_F(Widgets, AnImageTagIsShownAsItsCharacters) {
    ShowQml(R"(Item { Label { objectName: "line" } })");
    Text& line = Get<Text>("line");
    line.SetText(R"(<img src="http://127.0.0.1:1/x">)");
    const float plainWidth = line.preferredWidth();
    EXPECT_GT(plainWidth, 350);
    line.SetColorTags(true);
    EXPECT_NEAR(line.preferredWidth(), plainWidth, 1);
    line.SetText(R"(<color=#FF0000><img src="http://127.0.0.1:1/x"></color>)");
    EXPECT_NEAR(line.preferredWidth(), plainWidth, 1);
}

TEST_F(Widgets, CutTextsAreFoundNamedOrNotAndOnlyWhereAPlayerSeesThem) {
    // Labels without a name are reported under their nearest named holder, here box. The
    // unreported ones mark the limits: a text slightly taller than its box passes, and so do
    // hidden, fully transparent, clipped-away and empty texts. The third label leaves the screen
    // because 1880 + 200 is more than 1920.
    ShowQml(R"(Item { anchors.fill: parent; Item { objectName: "box"
        Label { x: 10; y: 10; width: 90; height: 40; text: "เริ่มการแข่งขันเริ่มการแข่งขัน" }
        Paragraph { x: 10; y: 60; width: 200; height: 40; bestFit: false; elide: Text.ElideNone; text: "word ".repeat(30) }
        Label { x: 1880; y: 110; width: 200; height: 40; text: "Off the edge" }
        Label { objectName: "fits"; x: 10; y: 160; width: 400; height: 30; size: 34; text: "One line, a little tall" }
        Item { visible: false; Label { width: 20; height: 40; text: "Hidden away" } }
        Label { opacity: 0; y: 200; width: 20; height: 40; text: "Faded away" }
        Item { clip: true; y: 250; width: 200; height: 50; Label { x: 400; width: 200; height: 40; text: "Scrolled" } }
        Label { x: 10; y: 310; width: 90; height: 40; text: "" }
        Touchable { objectName: "narrow"; x: 10; y: 360; width: 100; height: 88; Label { text: "A caption wider than its button" } }
        Touchable { objectName: "wide"; x: 10; y: 460; width: 400; height: 88; Label { text: "A caption that fits" } } } })");
    EXPECT_THAT(Window::CutTexts(),
                ElementsAre(EndsWith("/box \"เริ่มการแข่งขันเริ่มการแข่งขัน\" is cut short"),
                            AllOf(HasSubstr("/box \"word word"), EndsWith("\" is taller than its box")),
                            EndsWith("/box \"Off the edge\" runs off the screen"),
                            EndsWith("/narrow \"A caption wider than its button\" runs over the edge of its control")));
}

TEST_F(Widgets, ATextIsCoveredByATextOrAPictureOverItOrByTheWordsUnderIt) {
    // The overlaps that are not reported matter as much. The plain panel is opaque and hides the
    // label below it completely, so nothing disturbs its own text, whereas the gradient starts
    // transparent and counts. A lock in front of a text is reported and one behind a text is not,
    // while the title picture is reported even from behind.
    ShowQml(R"(Item { anchors.fill: parent; Item { objectName: "box"
        Label { x: 10; y: 10; width: 300; height: 40; text: "Under a text" }
        Label { x: 20; y: 15; width: 300; height: 40; text: "Over it" }
        Label { x: 10; y: 100; width: 300; height: 40; text: "Under a lock" }
        Picture { x: 40; y: 100; width: 40; height: 40; sprite: "Icons/lock" }
        Picture { x: 10; y: 200; width: 444; height: 60; sprite: "UI/Lobby/Image/TitleImage/title_390" }
        Label { x: 20; y: 210; width: 200; height: 40; text: "On a plate" }
        Picture { x: 10; y: 300; width: 200; height: 60; keepsAspect: false; sprite: "Icons/lock" }
        Label { x: 20; y: 310; width: 100; height: 40; text: "On a picture without words" }
        Label { x: 10; y: 400; width: 300; height: 40; text: "Under a panel" }
        Rectangle { x: 0; y: 390; width: 400; height: 60; color: "#17212C"
            Label { x: 10; y: 10; width: 300; height: 40; text: "On the panel" } }
        Label { x: 10; y: 500; width: 300; height: 40; text: "Under a fading band" }
        Rectangle { x: 0; y: 490; width: 400; height: 60
            gradient: Gradient { GradientStop { position: 0; color: "transparent" } GradientStop { position: 1; color: "#17212C" } }
            Label { x: 10; y: 10; width: 300; height: 40; text: "On the band" } } } })");
    EXPECT_THAT(Window::CoveredTexts(),
                ElementsAre(AllOf(HasSubstr("\"Over it\" is drawn over"), EndsWith("\"Under a text\"")),
                            AllOf(HasSubstr("picture Icons/lock is drawn over"), EndsWith("\"Under a lock\"")),
                            AllOf(HasSubstr("\"On a plate\" is drawn over"),
                                  EndsWith("picture UI/Lobby/Image/TitleImage/title_390")),
                            AllOf(HasSubstr("\"On the band\" is drawn over"), EndsWith("\"Under a fading band\""))));
}

TEST_F(Widgets, ALongTextShrinksAndThenElidesInsideItsBox) {
    ShowQml(R"(Item { Label { objectName: "line"; width: 200; height: 40 } })");
    const Rect& box = Get<Rect>("line");
    for (const auto& [text, isCut] :
         {std::pair{"Simulan ang laban", false}, {"เริ่มการแข่งขันเริ่มการแข่งขันเริ่มการแข่งขัน", true}}) {
        Get<Text>("line").SetText(text);
        EXPECT_LE(box.property("contentWidth").AsFloat(), 200);
        EXPECT_EQ(box.property("truncated").AsBool(), isCut);
    }
}

TEST_F(Widgets, AParagraphGrowsUnlessItHasAHeight) {
    // The two properties on the root are there for the test: they bring out the font size that
    // each paragraph really uses, as fontInfo gives it after fitting, to where a Rect can read it.
    ShowQml(R"(Item { property int freeSize: free.fontInfo.pixelSize; property int boxedSize: boxed.fontInfo.pixelSize
        Paragraph { id: free; objectName: "free"; width: 400; text: "word ".repeat(20) }
        Paragraph { id: boxed; objectName: "boxed"; width: 400; height: 90; text: free.text } })");
    const Rect& sample = Get<Rect>("Sample(Clone)");
    EXPECT_EQ(sample.property("freeSize").AsInt(), 28);
    EXPECT_LT(sample.property("boxedSize").AsInt(), 28);
    EXPECT_LE(Get<Rect>("boxed").property("contentHeight").AsFloat(), 90);
}

TEST_F(Widgets, ImagesAreTintedFilledAndFaded) {
    ShowQml(R"(Rectangle { anchors.fill: parent; color: "black"; Row {
        Swatch { objectName: "bar"; width: 100; height: 100 }
        Icon { objectName: "pie"; icon: "circle"; size: 100; fill: Picture.Clockwise }
        Icon { objectName: "off"; icon: "circle"; size: 100 } } })");
    Get<Image>("bar").SetFillAmount(0.5f);
    Get<Image>("bar").SetColor(Color::FromRgb(0x00FF00).WithAlpha(0.2f));
    Get<Image>("pie").SetFillAmount(0.25f);
    Get<Image>("pie").SetColor(Color::FromRgb(0xFF0000));
    Get<Image>("off").SetEnabled(false);
    const Screenshot shot = TakeScreenshot();
    // Green at alpha 0.2 over black gives 0.2 * 255 = 51, which is 33 in hex. The bar is filled up
    // to x = 50, so the pixel at 60 stays black.
    EXPECT_EQ(shot.At(40, 50), 0x003300u);
    EXPECT_EQ(shot.At(60, 50), 0u);
    // The pie spans x from 100 to 200, and a quarter filled clockwise from the top is its upper
    // right part.
    EXPECT_EQ(shot.At(170, 30), 0xFF0000u);
    EXPECT_EQ(shot.At(130, 30) | shot.At(170, 70) | shot.At(250, 50), 0u);
}

TEST_F(Widgets, PicturesShowTheirOwnTintWhetherPaintedTogetherOrFirstShownLater) {
    ShowQml(R"(Rectangle { anchors.fill: parent; color: "black"; Row {
        Icon { objectName: "red"; icon: "circle"; size: 100; color: "#FF0000" }
        Icon { objectName: "green"; icon: "circle"; size: 100; color: "#00FF00" }
        Icon { objectName: "blue"; icon: "circle"; size: 100; color: "#0000FF" }
        Item { objectName: "box"; visible: false; width: 100; height: 100
            Icon { objectName: "late"; icon: "circle"; size: 100; color: "#FFFFFF" } } } })");
    const Screenshot first = TakeScreenshot();
    EXPECT_EQ(first.At(50, 50), 0xFF0000u);
    EXPECT_EQ(first.At(150, 50), 0x00FF00u);
    EXPECT_EQ(first.At(250, 50), 0x0000FFu);
    EXPECT_EQ(first.At(350, 50), 0u);

    // Changed while its holder is hidden, and then shown; and two changed in one frame.
    Get<Image>("late").SetColor(Color::FromRgb(0xFFFF00));
    // This frame is painted while the picture is still hidden, so its new colour has to outlast a
    // frame in which it is not drawn.
    TakeScreenshot();
    Named("box").SetActive(true);
    Get<Image>("red").SetColor(Color::FromRgb(0x00FFFF));
    Get<Image>("blue").SetColor(Color::FromRgb(0xFF00FF));
    const Screenshot shown = TakeScreenshot();
    EXPECT_EQ(shown.At(50, 50), 0x00FFFFu);
    EXPECT_EQ(shown.At(150, 50), 0x00FF00u);
    EXPECT_EQ(shown.At(250, 50), 0xFF00FFu);
    EXPECT_EQ(shown.At(350, 50), 0xFFFF00u);
}

TEST_F(Widgets, OnlyPlainPicturesAreTakenFromBytes) {
    Window::Resize(64, 36);
    const SpritePtr sprite = Sprite::FromBytes(TakeScreenshot().png);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size(), Vec2(64, 36));
    // Forty bytes hold the PNG signature (8) and the header chunk (25), so the size is there but
    // the picture data is cut off. That must give no sprite.
    EXPECT_FALSE(Sprite::FromBytes(TakeScreenshot().png.substr(0, 40)));
    EXPECT_FALSE(Sprite::FromBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"));
}

TEST_F(Widgets, AVectorPictureMeasuresWhatItsRootElementSaysInEveryForm) {
    struct Case {
        const char* name;
        const char* root;
        Vec2 size;
    };
    // Usable width and height win over the viewBox and are cut to whole numbers: 24.9 gives 24. If
    // one is absent or zero, both sides come from the viewBox, rounded: 30.6 gives 31 and 12.5
    // gives 13. A percentage is a share of the viewBox, so 50% of 40 is 20. Millimetres count at
    // 90 units to the inch: 10 / 25.4 * 90 = 35.4, cut to 35.
    const Case cases[] = {
        {"plain",
         R"(<?xml version="1.0"?><!-- before --><svg width="128" height="96" viewBox="0 0 10 10">)",
         {128, 96}},
        {"pixels", R"(<svg width=" 40px" height="24.9px">)", {40, 24}},
        {"boxOnly", R"(<svg viewBox="0 0 30 20">)", {30, 20}},
        {"boxRounded", R"(<svg viewBox=" -4,2.5  30.6,20.4 ">)", {31, 20}},
        {"boxHalves", R"(<svg viewBox="0 0 12.5 7.5">)", {13, 8}},
        {"heightOnly", R"(<svg height="12" viewBox="0 0 30 20">)", {30, 20}},
        {"boxBroken", R"(<svg viewBox="0 0 30">)", {1, 1}},
        {"boxHuge", R"(<svg viewBox="0 0 3e9 20">)", {0, 0}},
        {"boxEndless", R"(<svg viewBox="0 0 inf 20">)", {0, 20}},
        {"boxTiny", R"(<svg viewBox="0 0 1e-50 1e-50">)", {1, 1}},
        {"millimetres", R"(<svg width="10mm" height="5mm">)", {35, 17}},
        {"shares", R"(<svg width="100%" height="50%" viewBox="0 0 60 40">)", {60, 20}},
        {"noWidth", R"(<svg width="0" height="8" viewBox="0 0 60 40">)", {60, 40}},
    };
    const std::string folder = ScratchFolder() + "/pictures";
    std::filesystem::create_directories(folder);
    Resources::AddRoot(folder);
    for (const Case& one : cases) {
        std::string document = one.root;
        document.insert(document.find("<svg") + 4, R"( xmlns="http://www.w3.org/2000/svg")");
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before Load reads it.
        std::ofstream{folder + "/" + one.name + ".svg"} << document << R"(<rect width="1" height="1"/></svg>)";
        const SpritePtr sprite = Sprite::Load(one.name);
        ASSERT_TRUE(sprite) << one.name;
        EXPECT_EQ(sprite->size(), one.size) << one.name;
    }
}

TEST_F(Widgets, AGroupKeepsOneToggleOn) {
    ShowQml(R"(Overlay { ToggleGroup { objectName: "tabs"
        TabToggle { objectName: "a"; checked: true } TabToggle { objectName: "b" } } })");
    std::vector<std::string> heard;
    for (const std::string name : {"a", "b"})
        Get<Toggle>(name).changed.Add([&, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
    Click("b");
    Click("b");
    Get<Toggle>("a").SetOn(true, Notify::No);
    // The second click on b changes nothing, since the group keeps one toggle on. Turning a on
    // silently turns b off just as silently.
    EXPECT_THAT(heard, ElementsAre("a-", "b+"));
    EXPECT_FALSE(Get<Toggle>("b").isOn());
}

TEST_F(Widgets, ADropdownOpensOverItsClippingAndReportsEveryChoice) {
    ShowQml(
        R"(Overlay { ScrollList { height: 90; objectName: "form"; Dropdown { objectName: "mode"; options: ["Solo", "Team", "Bomb"] } } })");
    Dropdown& mode = Get<Dropdown>("mode");
    std::vector<int> changes, choices;
    mode.changed.Add([&](int value) { changes.push_back(value); });
    mode.itemChosen.Add([&](int value) { choices.push_back(value); });
    for (int i = 0; i < 2; ++i) {
        Click("mode");
        Click("Item 2: Bomb");
    }
    EXPECT_EQ(Get<Text>("Label").text(), "Bomb");
    Click("mode");
    Click(Vec2{1500, 100});
    EXPECT_FALSE(mode.isOpen());
    mode.SetValue(-4, Notify::No);
    EXPECT_EQ(Get<Text>("Label").text(), "Solo");
    // Choosing Bomb twice changes the value once but counts as two choices. The -4 is raised to 0
    // and, with Notify::No, reported by neither event.
    EXPECT_THAT(changes, ElementsAre(2));
    EXPECT_THAT(choices, ElementsAre(2, 2));

    Click("mode");
    Named("form").SetActive(false);
    // An open dropdown takes a press even at this distant spot, as the closing click above shows,
    // and hiding its form must end that too.
    EXPECT_FALSE(IsPointerOverWidget({1500, 100}));
}

TEST_F(Widgets, AFocusedFieldTakesTheKeysUpToItsLimit) {
    ShowQml(R"(Overlay { InputField { objectName: "nick"; limit: 4 } })");
    InputField& nick = Get<InputField>("nick");
    std::vector<std::string> heard;
    nick.changed.Add([&](const std::string& text) { heard.push_back(text); });
    nick.submitted.Add([&](const std::string& text) { heard.push_back("sent " + text); });
    Window::SendText("lost");
    Click("nick");
    Window::SendKey(Key::W, true);
    Window::SendText("한글입력");
    Window::SendKey(Key::Backspace, true);
    Window::SendKey(Key::Enter, true);
    Step();
    // After the w the limit of 4 leaves room for three of the four characters sent. The text sent
    // before the click is absent, because the field had no focus yet.
    EXPECT_THAT(heard, ElementsAre("w", "w한글입", "w한글", "sent w한글"));
    EXPECT_FALSE(Input::IsHeld(Key::W) || Input::IsHeld(Key::Enter));
    EXPECT_FALSE(nick.isFocused());

    // The emoji is two UTF-16 units, which would make 5 where 4 are allowed, so it is left out
    // whole and not split.
    nick.SetText("abc😀");
    EXPECT_EQ(nick.text(), "abc");
    nick.SetMasked(true);
    EXPECT_THAT(Window::ShownWidgets(), testing::Contains(testing::Field(&WidgetInfo::text, "***")));
}

TEST_F(Widgets, AFieldLosesTheFocusToAPressBesideItAndWhenHidden) {
    Object& screen = ShowQml(R"(Overlay { InputField { objectName: "count"; digitsOnly: true } })");
    InputField& count = Get<InputField>("count");
    std::vector<std::string> ended;
    count.editingEnded.Add([&](const std::string& text) { ended.push_back(text); });
    count.Focus();
    for (const Key key : {Key::Digit4, Key::X, Key::Digit2})
        Window::SendKey(key, true);
    Click(Vec2{900, 500});
    count.Focus();
    // Hiding the field drops the focus without reporting an end of editing: the one entry comes
    // from the click beside it, and the X was refused as no digit.
    screen.SetActive(false);
    EXPECT_THAT(ended, ElementsAre("42"));
    EXPECT_FALSE(InputField::focused());
}

/// Ten rows of 100 in a view of 400 at the top left corner.
class Scrolling : public UiTest {
protected:
    void SetUp() override {
        // Content of 1000 in a view of 400 leaves 600 to scroll. On the screen the view spans y
        // from 680 to 1080.
        ShowQml(R"(Overlay { ScrollList { objectName: "list"; width: 400; height: 400; spacing: 0
            Repeater { model: 10; ListRow { objectName: "row" + index; implicitHeight: 100 } } } })");
        list = Get<ScrollView>("list");
        for (Button* row : list->object().GetComponentsInChildren<Button>())
            row->clicked.Add([this, row] { clicked.push_back(row->object().name()); });
        Step();
    }

    Ref<ScrollView> list;
    std::vector<std::string> clicked;
};

TEST_F(Scrolling, ADragScrollsInsteadOfClickingAndClippedRowsAreOutOfReach) {
    // Row 5 starts 500 down, below the 400 of the view, so this click reaches no row. Once
    // scrolled by 250 it lies between 250 and 350 and can be clicked.
    Click("row5");
    Finger(1, Began, {200, 700});
    Finger(1, Moved, {200, 950});
    // Resting before the release lets the speed die down, so that the list stays at 250 and does
    // not coast on.
    Step(40);
    Finger(1, Ended, {200, 950});
    Step(40);
    EXPECT_EQ(list->offset(), 250);
    EXPECT_THAT(clicked, IsEmpty());
    Click("row5");
    EXPECT_THAT(clicked, ElementsAre("row5"));
}

TEST_F(Scrolling, AFlingCoastsAndAPullPastTheEndSpringsBack) {
    Finger(1, Began, {200, 900});
    Finger(1, Moved, {200, 700});
    EXPECT_THAT(list->offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    Finger(1, Ended, {200, 700});
    Step(90);
    EXPECT_EQ(list->offset(), 0);

    Finger(1, Began, {200, 700});
    // Several moves in a row give the list the speed that carries it on after the release, from
    // about 250 to the end at 600.
    for (int i = 1; i <= 5; ++i)
        Finger(1, Moved, {200, 700 + 50 * i});
    Finger(1, Ended, {200, 950});
    Step(180);
    EXPECT_EQ(list->offset(), 600);
}

TEST_F(Scrolling, PositionBarAndWheelAgree) {
    int moves = 0;
    list->scrolled.Add([&] { ++moves; });
    EXPECT_EQ(list->position(), 1);
    list->scrollbar().SetValue(0.25f);
    // Position runs from 1 at the top to 0 at the bottom, so 0.25 means (1 - 0.25) * 600 = 450.
    EXPECT_EQ(list->offset(), 450);
    EXPECT_EQ(list->content().position().y, 450);
    Window::SendMouseMove({200, 900});
    Window::SendWheel(1);
    Step(3);
    // One notch of the wheel is worth 120. By now the bar's change and the wheel's have together
    // been reported once.
    EXPECT_EQ(list->offset(), 330);
    EXPECT_EQ(moves, 1);
    // This is just right of the 400 wide view and 5 above its lower edge, so it presses the bar
    // near its bottom end.
    Click(Vec2{405, 685});
    EXPECT_EQ(list->position(), 0);

    for (int i = 3; i < 10; ++i)
        Named("row" + std::to_string(i)).SetActive(false);
    Step();
    // The three rows left make 300, less than the view's 400, so there is nothing to scroll and
    // the bar goes away.
    EXPECT_EQ(list->offset(), 0);
    EXPECT_FALSE(list->scrollbar().object().active());
}

} // namespace
} // namespace corvane
