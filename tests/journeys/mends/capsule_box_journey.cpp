/*
 * Watches the capsule machine in the shop during a draw: the box shakes first, returns to its
 * resting rotation and only then plays its opening clip. The test compares rotations with the one
 * taken before the tap, and then repeats the start with the stronger shake draw.
 */
#include "engine/animation/clip_player.h"
#include "engine/core/world.h"
#include "items/capsule/capsule_box_animation.h"
#include "server/features/shop/goods.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

class CapsuleBox : public LobbyJourney {
protected:
    // The coupons are set before the login, so that the client enters the lobby with enough for
    // both draws.
    CapsuleBoxAnimation& OpenMachine() {
        server::CouponsOf(robin()).cash = 5;
        EnterLobby();
        Tap("bottomMenu/shopButton");
        Wait("LobbyShopUI");
        Run(0.7f);
        return *World::FindComponent<CapsuleBoxAnimation>();
    }

    // The angle in radians between the resting and the present rotation, 0 when they agree. The
    // limit of 0.01 used below is about 0.57 degrees.
    static float Tilt(const Object& box, Quat rest) { return glm::angle(glm::inverse(rest) * box.rotation()); }
};

TEST_F(CapsuleBox, ADrawShakesTheBoxAndThenOpensIt) {
    CapsuleBoxAnimation& box = OpenMachine();
    const Quat rest = box.object().rotation();
    const ClipPlayer& clips = *box.GetComponent<ClipPlayer>();

    Tap("drawButton");
    RunUntil([&] { return Tilt(box.object(), rest) > 0.01f; }, 1);
    Shot("capsule-shaking");
    EXPECT_EQ(box.originPosition, box.object().position());
    EXPECT_LT(glm::angle(glm::inverse(rest) * box.originRotation), 1e-3f);
    EXPECT_EQ(box.shake_intensity, 0.3f);
    EXPECT_EQ(box.shake_decay, 0.03f);
    EXPECT_FALSE(clips.isPlaying());

    RunUntil([&] { return clips.isPlaying(); }, 2);
    EXPECT_LT(Tilt(box.object(), rest), 1e-3f) << "it opens facing the camera again";
    EXPECT_LT(glm::angle(glm::inverse(Quat{glm::radians(Vec3{0, 180, 0})}) * box.object().rotation()), 1e-3f);
    EXPECT_LT(
        glm::angle(glm::inverse(Quat{glm::radians(Vec3{0, 18, 0})}) * box.object().FindDescendant("Body")->rotation()),
        1e-3f)
        << "showing its front a little from the side";
    Shot("capsule-opening");
    RunUntil([] { return IsShown("resultPopUp"); });
    // The result has to be closed before the second draw can be started.
    Tap("resultPopUp");
    Run(0.5f);

    Tap("shakeButton");
    RunUntil([&] { return Tilt(box.object(), rest) > 0.01f; }, 1);
    EXPECT_EQ(box.shake_intensity, 0.5f) << "a shake draw rattles harder";
    EXPECT_EQ(box.shake_decay, 0.02f);
}

} // namespace
} // namespace corvane
