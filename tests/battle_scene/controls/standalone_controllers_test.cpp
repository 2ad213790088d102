/*
 * Drives a walking figure and its following camera with simulated fingers. The fixture builds the
 * scene, wires the stick to the figure and to the look area, and steps two frames before a test
 * begins. One test follows the stick from touch to release, the other turns and zooms the camera
 * with one and two fingers. Expected distances depend on the simulated frame time, so the number
 * of steps and Finger calls matters.
 */
#include "battle_scene/controls/key_commands.h"
#include "battle_scene/controls/standalone_controllers.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/playground.h"
#include "engine/render/camera.h"
#include "support/ui_test.h"

namespace corvane {
namespace {

using enum TouchPhase;

/// A figure on a floor, a camera, and the drag stick and the look area over them: the scene that the two serve.
class StandaloneControllers : public UiTest {
protected:
    // The figure and the eye are made in the initializer list, so they exist before the QML brings
    // the controllers to life. The references between the objects are set by hand, and the two
    // frames afterwards let the controllers work with them.
    StandaloneControllers()
        : figure(playground::Make(R"({"name": "Figure"})", {0, 0.02f, 0})),
          eye(playground::Make(R"({"name": "Eye", "components": [{"type": "Camera"}]})", {0, 2, -5})) {
        playground::Floor();
        ShowQml(R"(
            Item {
                anchors.fill: parent
                Item {
                    objectName: "look"; anchors.fill: parent
                    Code.component: "CameraController"; Code.fields: ({ piovtY: 1.5 })
                    Picture { objectName: "firstPointerObj"; width: 40; height: 40 }
                    Picture { objectName: "secondPointerObj"; width: 40; height: 40 }
                }
                Item {
                    objectName: "stick"; x: 60; y: parent.height - 600; width: 540; height: 540
                    Code.component: "PlayerController"
                    Picture { objectName: "background"; anchors.centerIn: parent; width: 270; height: 270
                        Picture { objectName: "pointer"; anchors.centerIn: parent; width: 120; height: 120 } }
                }
            })");
        stick = Named("stick").GetComponent<PlayerController>();
        look = Named("look").GetComponent<CameraController>();
        stick->player = &figure;
        stick->cameraController = look.get();
        look->player = &figure;
        Step(2);
    }

    Object& figure;
    Object& eye;
    Ref<PlayerController> stick;
    Ref<CameraController> look;
};

TEST_F(StandaloneControllers, TheStickWalksTheFigureWhereItPointsAndTheCameraFollows) {
    EXPECT_FLOAT_EQ(Get<Rect>("stick").width(), 540);
    EXPECT_FLOAT_EQ(Get<Rect>("background").width(), 270);
    // The QML asks for 120; 121.5 is 0.45 of the ring's 270, so the knob was resized after
    // loading.
    EXPECT_NEAR(Get<Rect>("pointer").width(), 121.5f, 0.01f);
    // The figure's JSON lists no such component, nor does the eye's, so its presence shows that it
    // was added during setup. ASSERT stops the test before the next line dereferences it.
    ASSERT_NE(figure.GetComponent<CharacterController>(), nullptr);
    EXPECT_EQ(figure.GetComponent<CharacterController>()->center(), kUp) << "the body stands on its feet";
    ASSERT_NE(eye.GetComponent<CharacterController>(), nullptr);
    EXPECT_EQ(eye.GetComponent<CharacterController>()->center(), Vec3{0}) << "the camera's capsule is round the lens";
    EXPECT_FLOAT_EQ(eye.GetComponent<CharacterController>()->height(), 0.5f);
    EXPECT_FLOAT_EQ(stick->r, 135);

    const Vec2 middle = CenterOf("stick");
    Finger(0, Began, middle);
    Finger(0, Moved, middle + Vec2{50, 0});
    Finger(0, Moved, middle + Vec2{250, 0});
    Finger(0, Moved, middle + Vec2{300, 0});
    // The finger is 300 out, but the knob stops at r, half the ring's width of 270.
    EXPECT_EQ(stick->dragPos, Vec2(135, 0)) << "the knob keeps to its ring";
    const Vec3 start = figure.position();
    Step(30);
    EXPECT_NEAR(DeltaAngle(0, figure.eulerAngles().y), 90, 1) << "to the right, the camera looking ahead";
    // Thirty frames are half a second, and 4 times 0.5 is 2.
    EXPECT_NEAR(figure.position().x - start.x, 2, 0.2f) << "4 m a second";
    Finger(0, Ended, middle + Vec2{300, 0});
    EXPECT_LT(glm::distance(CenterOf("pointer"), CenterOf("background")), 1) << "the knob is back";
    const Vec3 stopped = figure.position();
    Step(10);
    EXPECT_LT(glm::distance(stopped, figure.position()), 0.01f);
    // The distance is measured from a point 1.5 above the figure, the height given in the QML's
    // fields.
    EXPECT_NEAR(glm::distance(eye.position(), figure.position() + Vec3{0, 1.5f, 0}), 5, 0.3f);
}

TEST_F(StandaloneControllers, OneFingerTurnsTheCameraAndTwoZoomIt) {
    Finger(1, Began, {1400, 500});
    EXPECT_TRUE(Named("firstPointerObj").active());
    Finger(1, Moved, {1410, 500});
    Finger(1, Moved, {1510, 520});
    // The first move only starts the drag, so the angle counts from 1410: 100 pixels at 0.3
    // degrees each are 30. Counting from 1400 would give 33 and fail.
    EXPECT_NEAR(look->targetX, 30, 0.5f) << "from where the drag began";
    EXPECT_NEAR(look->targetY, -6, 0.5f) << "pitch grows as the finger goes down";
    Finger(2, Began, {1000, 500});
    EXPECT_TRUE(Named("secondPointerObj").active());
    // The second finger moves left, away from the first at 1510, so the gap widens and the camera
    // comes closer.
    Finger(2, Moved, {990, 500});
    Finger(2, Moved, {900, 500});
    Finger(2, Moved, {800, 500});
    EXPECT_FLOAT_EQ(look->targetDistance, 4.8f) << "apart: nearer";
    Finger(2, Ended, {900, 500});
    Finger(1, Ended, {1510, 520});
    EXPECT_FALSE(Named("firstPointerObj").active() || Named("secondPointerObj").active());
    // The finger climbs by 8 a call, far more than the pitch can follow, so the value must stop at
    // its limit.
    for (int i = 0; i < 200; ++i)
        Finger(1, i == 0 ? Began : Moved, {1000.f + static_cast<float>(i), 100.f + static_cast<float>(i) * 8});
    EXPECT_FLOAT_EQ(look->targetY, -15) << "no lower than the limit";

    // The callback fails the test if it is called, so passing means that Execute left it alone.
    CommandFire{}.Execute([] { ADD_FAILURE() << "a key command does nothing yet"; });
}

} // namespace
} // namespace corvane
