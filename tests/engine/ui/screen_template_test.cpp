/*
 * Builds objects from QML templates and checks what C++ sees of them: names and active flags,
 * widgets bound to a component, sizes and positions, translated captions, fonts and warnings.
 * SampleScreen makes its bindings in Created, and its clicks all end in one method whose argument
 * the tests read back. Several tests change an object and read a size or position straight away,
 * without a step, so the layout has to be settled by the time of the read.
 */
#include "support/ui_test.h"

#include "engine/core/template.h"
#include "engine/ui/translator.h"
#include "support/warnings.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Binds as a game's screen does.
class SampleScreen final : public WidgetOwner {
public:
    Ref<Text> title;
    std::array<Ref<Button>, 3> slotList;
    int chosen = -1;

private:
    void Created() override {
        Bind(title, "title");
        Bind(slotList, "slotList");
        // Choose gets the clicked button's place in the list from this binding, and the fixed 9
        // from the next.
        BindClicks("slotList", &SampleScreen::Choose);
        BindClick("resetButton", &SampleScreen::Choose, 9);
    }
    void Choose(int index) { chosen = index; }
};

REGISTER_COMPONENT(SampleScreen);

std::vector<std::string> ChildNames(const Object& object) {
    std::vector<std::string> names;
    for (const Object* child : object.children())
        names.push_back(child->name());
    return names;
}

using ScreenTemplate = UiTest;

TEST_F(ScreenTemplate, NamedItemsBecomeObjectsWithTheirOwnFlags) {
    const Object& screen = ShowQml(R"(Overlay {
        Item { Item { objectName: "box"; visible: false
            Label { objectName: "shown" }
            Item { Label { objectName: "hidden"; visible: false } } } }
        Rectangle { objectName: "last" } })");
    // Items without an objectName leave no object behind. Their named children go to the nearest
    // named holder, so hidden sits directly in box.
    EXPECT_THAT(ChildNames(screen), ElementsAre("box", "last"));
    EXPECT_THAT(ChildNames(Named("box")), ElementsAre("shown", "hidden"));
    EXPECT_FALSE(Named("box").active());
    EXPECT_TRUE(Named("shown").active());
    Named("box").SetActive(true);
    // In QML, visible also depends on the parents, so it is read only once box is on.
    EXPECT_TRUE(Get<Rect>("shown").property("visible").AsBool());
    EXPECT_FALSE(Named("hidden").active());
    EXPECT_FALSE(Get<Rect>("hidden").property("visible").AsBool());
}

TEST_F(ScreenTemplate, AScreenBindsWidgetsListsAndFields) {
    const auto& screen = *ShowQml(R"(Page {
        Code.component: "SampleScreen"
        Code.fields: ({ title: heading, speed: 2.5, tint: Theme.accent })
        Heading { id: heading; objectName: "heading" }
        Row { objectName: "slotList"; y: 200; Repeater { model: 3; Button { objectName: "slot" + index } } }
        Button { objectName: "resetButton"; y: 400 } })")
                              .GetComponent<SampleScreen>();
    // No item is named title here: the reference comes from the title field, which points at the
    // heading by its id.
    EXPECT_EQ(screen.title->object().name(), "heading");
    EXPECT_EQ(screen.fields()["speed"].AsFloat(), 2.5f);
    EXPECT_EQ(screen.fields()["tint"].AsColor().ToHex(), "#FFB020FF");
    Click("slot2");
    EXPECT_EQ(screen.chosen, 2);
    Click("resetButton");
    EXPECT_EQ(screen.chosen, 9);
}

TEST_F(ScreenTemplate, MistakesAreReportedWithTheTemplatesName) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(Item { Code.component: "SampleScreen"; Icon { objectName: "title" } })", "no Text named \"title\""},
        {R"(Item { Code.component: "NoSuchClass" })", "NoSuchClass"},
        {R"(Item { Item { Code.component: "SampleScreen" } })", "no objectName"},
        {R"(Item { Button { text: "nobody can bind me" } })", "no objectName"},
        {R"(Item { width: missing.width })", "missing is not defined"},
    };
    for (const auto& [qml, complaint] : cases) {
        ShowQml(qml);
        EXPECT_THAT(TakeWarnings(), AllOf(HasSubstr("Sample"), HasSubstr(complaint)));
    }
}

TEST_F(ScreenTemplate, AnItemThatQmlTakesAwayIsReportedAndHarmless) {
    ShowQml(R"(Item { property int pips: 1
        Repeater { model: pips; Item { objectName: "pip" } } })")
        .GetComponent<Rect>()
        ->SetProperty("pips", 0);
    Application::ProcessEvents();
    EXPECT_THAT(TakeWarnings(), HasSubstr("pip"));
    // The object outlives its QML item, so it is still found by name and must put up with being
    // resized.
    Get<Rect>("pip").SetSize({1, 1});
}

TEST_F(ScreenTemplate, ClonedCellsAreLaidOutAtOnceInSiblingOrderWithoutTheHidden) {
    ShowQml(R"(Overlay { Column { objectName: "list"; spacing: 10; width: 300
        Prototype { ListRow { objectName: "row"; implicitHeight: 100; Label { objectName: "nick"; text: "?" } } } } })");
    Object& list = Named("list");
    Object& first = CloneCell(Named("row"), list);
    Object& second = CloneCell(Named("row"), list);
    Object& third = CloneCell(Named("row"), list);
    const auto top = [](const Object& cell) { return cell.GetComponent<Rect>()->screenArea().max.y; };
    EXPECT_EQ(first.name(), "row(Clone)");
    // Three rows of 100 and two gaps of 10; the prototype takes no room.
    EXPECT_EQ(Get<Rect>("list").size(), Vec2(300, 320));
    third.SetLocalPosition({0, 0, 0});
    // The column's order wins over the position just written: the top of the third row is at 1080
    // - 2 * 110 = 860.
    EXPECT_EQ(top(third), 860);
    third.SetAsFirstSibling();
    first.SetActive(false);
    EXPECT_EQ(top(third), 1080);
    EXPECT_EQ(top(second), 970);

    list.DestroyChildren();
    Step();
    // The prototype survives DestroyChildren, so the emptied list can be filled again, and a new
    // copy starts with the prototype's text.
    EXPECT_EQ(CloneCell(Named("row"), list).GetComponentInChildren<Text>()->text(), "?");
    EXPECT_EQ(Get<Rect>("list").height(), 100);
}

TEST_F(ScreenTemplate, SizesSettleThroughNestedLayoutsEvenWhileHidden) {
    Object& dialog = ShowQml(R"(Dialog { ColumnLayout { objectName: "lines"; spacing: 0
        Paragraph { objectName: "body" } Swatch { objectName: "mark"; implicitWidth: 10; implicitHeight: 10 } } })");
    dialog.SetActive(false);
    Get<Text>("body").SetText("word");
    const float oneLine = Get<Text>("body").preferredHeight();
    Get<Text>("body").SetText(std::string(100, 'm'));
    Get<Rect>("mark").SetSize({50, 70});
    // The long text must wrap to about three lines: with no spacing, two lines and the mark's 70
    // would stay below this bound.
    EXPECT_GT(Get<Rect>("lines").height(), 2.5f * oneLine + 70);
    EXPECT_EQ(Get<Rect>("mark").size(), Vec2(50, 70));
}

TEST_F(ScreenTemplate, PositionsRunFromCentreToCentreWithYUp) {
    ShowQml(R"(Overlay { Swatch { objectName: "mark"; width: 100; height: 40; anchors.right: parent.right } 
        Swatch { objectName: "free"; width: 20; height: 20 } })");
    // The mark's centre is at (1920 - 50, 1080 - 20) = (1870, 1060) on the screen. Less the
    // parent's centre of (960, 540), that is (910, 520).
    EXPECT_EQ(Named("mark").localPosition(), Vec3(910, 520, 0));
    Named("mark").SetLocalEulerAngles({0, 0, 90});
    EXPECT_NEAR(Get<Rect>("mark").screenArea().size().y, 100, 0.01f);
    // The turn is about the centre, so it changes the extents and leaves the position alone.
    EXPECT_EQ(Get<Rect>("mark").screenPosition(), Vec2(1870, 1060));
    Window::Resize(1440, 1080);
    EXPECT_EQ(Get<Rect>("mark").screenPosition(), Vec2(1390, 1060));

    // Zero is also where an object that was never placed believes itself to be.
    Named("free").SetLocalPosition({0, 0, 0});
    // Once placed, the object grows about its centre, which stays at (720, 540), the middle of the
    // window that is now 1440 wide.
    Get<Rect>("free").SetSize({300, 300});
    EXPECT_EQ(CenterOf("free"), Vec2(720, 540));
    Get<Rect>("free").SetScreenPosition({700, 600});
    EXPECT_EQ(Get<Rect>("free").position(), Vec2(-20, 60));
}

TEST_F(ScreenTemplate, CaptionsFollowTheLanguageUntilCodeWritesThem) {
    std::string language = "en";
    Translator::Connect([&](int id, bool) { return language + std::to_string(id); });
    ShowQml(R"(Item { Button { objectName: "ok"; textId: 15 } Label { objectName: "taken"; textId: 1 }
        Label { objectName: "byId" } Dropdown { objectName: "mode"; options: [7, "Plain"] } })");
    // Written text cuts the link to textId 1, so the refresh must leave it as it is.
    Get<Text>("taken").SetText("mine");
    Get<Text>("byId").SetTextId(3);
    language = "th";
    Translator::Refresh();
    EXPECT_EQ(Get<Button>("ok").caption()->text(), "th15");
    EXPECT_EQ(Get<Rect>("taken").property("text").AsString(), "mine");
    EXPECT_EQ(Get<Text>("byId").text(), "th3");
    // This is the dropdown's caption. A number among its options is a text id, so 7 becomes th7.
    EXPECT_EQ(Get<Text>("Label").text(), "th7");
    // The callback refers to the local language string, so it must not stay connected after the
    // test.
    Translator::Connect({});
}

TEST_F(ScreenTemplate, RestylingAScreenLeavesItsHeadings) {
    Object& screen = ShowQml(R"(Item { Heading { objectName: "title" } Label { objectName: "body" } })");
    for (Text* text : screen.GetComponentsInChildren<Text>())
        text->SetFont(Font::Load("Font/octin college rg"));
    EXPECT_EQ(Get<Rect>("title").property("face").AsString(), "Bebas Neue");
    EXPECT_EQ(Get<Rect>("body").property("face").AsString(), "Inter Display");
}

TEST_F(ScreenTemplate, TheGalleryStaysOnTheScreenAtEveryShape) {
    Show("UI/Gallery");
    // At a height of 1080 these are 4:3, 16:9 and 21:9.
    for (const int width : {1440, 1920, 2520}) {
        Window::Resize(width, 1080);
        Step();
        for (const WidgetInfo& widget : Window::ShownWidgets()) {
            // Content of a scroll view may rightly reach past the screen, since scrolling brings
            // it in.
            if (widget.object->GetComponentInParent<ScrollView>())
                continue;
            EXPECT_TRUE(widget.area.min.x >= 0 && widget.area.min.y >= 0 && widget.area.max.x <= width &&
                        widget.area.max.y <= 1080)
                << widget.path << " at " << width;
        }
    }
}

} // namespace
} // namespace corvane
