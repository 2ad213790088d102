/*
 * Drives small behaviours that templates attach by component name, mostly by building a scene from
 * text, stepping frames and reading the result. The widget tests share the UiTest fixture, while
 * the scenery test builds its objects directly. The XML tests go from single values through one
 * document to the manager, which loads its tables over several frames and must finish even when
 * some are absent or broken.
 */
#include "engine/core/files.h"
#include "engine/core/template.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "foundation/lists/scroll_move.h"
#include "foundation/lists/scroller_item.h"
#include "foundation/lists/scroller_tack_tick.h"
#include "foundation/widgets/text_widgets.h"
#include "foundation/xml/xml_manager.h"
#include "support/frames.h"
#include "support/scratch_folder.h"
#include "support/ui_test.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;

using SmallWidgets = UiTest;

// A released strip settles on the nearest multiple of the interval: -290 is 1.45 intervals along
// and goes back to -200, while -310 is 1.55 and goes on to -400.
TEST_F(SmallWidgets, PagersSnapToStopsAndKeepToTheirEnds) {
    ShowQml(R"(Overlay {
        ScrollPane { objectName: "stops"; horizontal: true; width: 200; Code.component: "ScrollerTackTick"
            Code.fields: ({ interval: -200, MaxPositionCount: 3 }) }
        Item { objectName: "pages"; Code.component: "ScrollMove"; Code.fields: ({ count: 3 })
            Item { objectName: "content"; width: 900; height: 10 } } })");
    Rect& strip = Get<ScrollView>("stops").content();
    // The content must be wider than the 200 of the pane, or there would be nothing to scroll.
    strip.SetWidth(800);
    for (const auto& [released, stop] : {std::pair{-290.f, -200.f}, {-310.f, -400.f}}) {
        strip.SetPosition({released, 0});
        Get<ScrollerTackTick>("stops").TouchUpEvent();
        Step(4);
        EXPECT_EQ(strip.position().x, stop);
    }

    const float start = Get<Rect>("content").position().x;
    // Five presses are more than the pages allow. The 900 wide content holds three pages of 300,
    // so the last page lies 600 to the left and further presses change nothing.
    for (int press = 0; press < 5; ++press)
        Get<ScrollMove>("pages").Right();
    Step(200);
    EXPECT_NEAR(Get<Rect>("content").position().x, start - 600, 0.2);
}

TEST_F(SmallWidgets, TemplatesCanPulseScrollFitAndMask) {
    // The wedge's points are offsets from its centre and form the upper left half of the square,
    // with the slanted edge running through the centre. An offset of -50 both ways is inside and
    // +50 both ways is outside, though both lie within the rectangle.
    ShowQml(R"(Overlay {
        Label { objectName: "blink"; text: "go"; Code.components: ({ BlinkAnim: {}, upperText: {} }) }
        Item { objectName: "bounce"; Code.component: "BounceAnim"; Code.fields: ({ _size: 0.2, _upSizeTime: 0.5 }) }
        Item { objectName: "banner"; x: 1281; Code.component: "MoveText" }
        Item { objectName: "box"; width: 100; height: 50; Code.component: "changeTextBox"
            Code.fields: ({ rivision: 10, MInSizeX: true, conservationY: true, isAuto: true })
            Label { objectName: "my_Text"; width: 150 } Shine { objectName: "shine" } }
        Rectangle { objectName: "wedge"; x: 500; y: 500; width: 200; height: 200; Code.component: "RaycastMask"
            Code.fields: ({ points: [[-100, -100], [100, -100], [-100, 100]] }) } })");
    Step();
    EXPECT_EQ(Get<Rect>("banner").position().x, 1600);
    // The width follows the label, 150 plus the rivision of 10, while conservationY keeps the
    // height at 50.
    EXPECT_EQ(Get<Rect>("box").size(), Vec2(160, 50));
    EXPECT_EQ(Get<Text>("blink").text(), "GO");
    Step(15);
    // Fifteen more frames of a sixtieth make 0.25 s, in which the text loses a quarter of its
    // alpha.
    EXPECT_NEAR(Get<Text>("blink").alpha(), 0.75, 0.01);
    Step(15);
    EXPECT_NEAR(Named("bounce").localScale().x, 1.1, 0.005);
    EXPECT_NEAR(Get<Rect>("shine").property("_Timer").AsFloat(), 0.1, 0.001);
    EXPECT_TRUE(IsPointerOverWidget(CenterOf("wedge") - Vec2{50}));
    EXPECT_FALSE(IsPointerOverWidget(CenterOf("wedge") + Vec2{50}));
}

TEST(SceneryEffects, FaceTheCameraAndSwitchOffFarFromWhoeverIsThePlayer) {
    Object::Create("eye").AddComponent<Camera>().object().SetPosition({10, 5, 0});
    Object& map = Object::Create("map");
    BuildFromDescription(map, std::make_shared<const Data>(Data::Parse(R"({
        "children": [{"name": "flare", "components": ["Billboard", {"type": "SimpleBillboard", "eBillBoardType": "Y_AXIS"}]}],
        "components": [{"type": "MapEffectManager", "myParticleObj": [{"objMapObject": "flare", "fCheckDistance": 20}]}]})")
                                                               .value()));
    const Object& flare = *map.Find("flare");
    // The limit is 20, so 30 is too far and 10 is near enough. Each round makes a new player and
    // destroys it afterwards, so the manager must find whoever carries the tag now. The near round
    // comes last, which leaves the flare switched on for the check of its direction.
    for (const auto& [distance, isShown] : {std::pair{30.f, false}, {10.f, true}}) {
        Object& player = Object::Create("player");
        player.SetTag("Player");
        player.SetPosition({0, 0, distance});
        StepFrames(70);
        EXPECT_EQ(flare.GetComponent<Billboard>()->enabled(), isShown);
        player.Destroy();
    }
    // Turning about the Y axis ignores the camera's height of 5. A full turn toward it would give
    // an x of only 10 / sqrt(125), about 0.89.
    EXPECT_NEAR(flare.forward().x, 1, 1e-4);
}

TEST(XmlTables, ValuesAndFaultyDocuments) {
    // One unreadable part empties the whole float list, while the string list keeps all three
    // parts.
    EXPECT_THAT(XmlElement{"1.5;2;abc"}.GetFloatValues(), ElementsAre());
    EXPECT_EQ(XmlElement{"1.5;2;abc"}.GetStringValues().size(), 3u);
    EXPECT_EQ(XmlElement{"-2.7"}.GetInt(), -2);
    // A number beyond the range of int reads as 0 and is not clamped.
    EXPECT_EQ(XmlElement{"1e12"}.GetInt(), 0);
    EXPECT_FALSE(XmlElement{"FALSE"}.GetBool() || XmlElement{""}.GetBool());

    XmlDocument document;
    // The repeated ID 4 does not replace the first, although that one sits deeper in the tree, and
    // a lookup that finds nothing gives an empty value.
    EXPECT_FALSE(document.Process_Parse("<a><Node><ID>0</ID></Node><b><Node><ID>4</ID><x>first</x></Node></b>"
                                        "<Node><ID>4</ID><x>second</x></Node><Node><ID>5</ID></Node></a>"));
    EXPECT_EQ(document.GetList.size(), 1u);
    EXPECT_EQ(document.Get(4, "x").GetString(), "first");
    EXPECT_EQ(document.Get(5, "x").GetString(), "");
}

TEST(XmlTables, TheManagerCompletesWhateverTablesAreMissingOrBroken) {
    Resources::AddRoot(ScratchFolder());
    ASSERT_TRUE(Files::Write(ScratchFolder() + "/XML/WeaponTable.xml",
                             "<t><Node><ID>7</ID><name>Pike</name><fireAngle>2.5</fireAngle></Node></t>"));
    // The tags are left open so that this table exists but cannot be parsed; the tables not
    // written here stand for the missing ones.
    ASSERT_TRUE(Files::Write(ScratchFolder() + "/XML/EmblemTable.xml", "<t><Node>"));
    EXPECT_FALSE(XmlDocument{}.Load("EmblemTable"));

    XmlManager::instance().Initialize(Object::Create("runner").AddComponent<recycleCcrollItem>());
    // Loading advances with the frames, so the tables may be read only after this loop.
    while (!XmlManager::instance().IsComplete())
        StepFrames();
    LoadFromXMLTable items;
    items.LoadEmblemFromXMLTable();
    ASSERT_EQ(items.LoadWeaponFromXMLTable().size(), 1u);
    // The key is a running number from 1, not the node's ID of 7. The sprite path is built from
    // the name, and fireVelocity is filled from the fireAngle element.
    const LobbyItemInfo pike = items.LoadWeaponFromXMLTable().at(1);
    EXPECT_EQ(pike.spritePath, "Graphic/UI/image/Pike");
    EXPECT_EQ(pike.fireVelocity, 2.5f);
}

} // namespace
} // namespace corvane
