/*
 * Checks the player records and the small helpers around them, mostly by comparing plain return
 * values. The records are changed through MyAccount and MyRoom and then reset with Init, which
 * clears some fields and keeps others. The helpers are asked both before and after the records or
 * the battle they read from are set up, so the order of statements matters there. The delay timer
 * is the one piece that needs the world to be stepped.
 */
#include "engine/core/world.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/sort_lobby_ui_item.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

TEST(PlayerRecords, ResetsForgetTheAccountAndRoomButNotTheSignIn) {
    LobbyUserData& account = MyAccount();
    account.platform_id = "ana@example.com";
    // Both coins start at 3, so the checks after Init tell the kept balance from the cleared one.
    account.cash_coin = account.sp_coin = 3;
    account.weaponType = 1;
    account.nowViewWeaponType = 3;
    account.nick = "Ana";
    account.qv_item.Set(1, {});
    account.Init();
    EXPECT_EQ(account.platform_id, "ana@example.com");
    EXPECT_EQ(account.cash_coin, 3u);
    EXPECT_EQ(account.sp_coin, 0u);
    // The loadout last shown is the one in use at the next sign-in.
    EXPECT_EQ(account.nowViewWeaponType, 3);
    EXPECT_EQ(account.weaponType, 3);
    EXPECT_TRUE(account.nick.empty() && account.qv_item.empty());
    EXPECT_EQ(account.clan_in_grade, GradeInClan::GRADE_NOCLAN);

    // Both fields get 16, but Init keeps the first and sets the second back to 0.
    MyRoom().max_user_count = MyRoom().room_id = 16;
    MyRoom().room_userdata.Set(1, {});
    MyRoom().Init();
    EXPECT_EQ(MyRoom().max_user_count, 16);
    EXPECT_TRUE(MyRoom().room_id == 0 && MyRoom().room_userdata.empty());
}

TEST(Util, AnswersWithoutRecordsOrBattle) {
    // These two checks have to precede UserInfo's Init, because after it the server and the
    // channel both count as normal.
    EXPECT_EQ(Util::GetGameServerType(), eGameServerType::Unknown);
    EXPECT_FALSE(Util::IsNormalChannelType());
    UserInfo::instance().Init();
    EXPECT_TRUE(Util::IsNormalGameServerType() && Util::IsNormalChannelType());

    // Entry 0 is marked as captain, yet the answer stays false until battleSource is filled in
    // with a tutorial and the number 0.
    MyRoom().room_userdata[0].captain = true;
    EXPECT_FALSE(Util::IsCaptain() || Util::IsCaptain(7) || Util::IsEventMode() || Util::IsTraining() ||
                 Util::IsIngame());
    Util::battleSource() = {[] { return EGameModeType::MODETYPE_TUTORIAL; }, [] { return std::uint16_t{0}; }};
    EXPECT_TRUE(Util::IsCaptain() && Util::IsTraining());
}

TEST(Util, LabelsClanChannelsFromOne) {
    // The label is the channel number less 11, so 12 becomes 1 and 13 becomes 2. The flag selects
    // the short form.
    EXPECT_EQ(Util::ChangeClanChannelText(12, true), "CLAN.1");
    EXPECT_EQ(Util::ChangeClanChannelText(13, false), "CLAN Channel 2");
}

TEST(Util, WrapsAnglesByOneTurnAtMost) {
    // Each axis is handled by itself: 190 - 360 = -170, -190 + 360 = 170 and 540 - 360 = 180.
    EXPECT_EQ(Util::AngleCheck(Vec3{190, -190, 540}), Vec3(-170, 170, 180));
}

TEST(Util, SmoothsALineThroughItsPoints) {
    // A step of 0.5 adds one point per stretch, and the given points stay in the result. The
    // expected values fit (-a + 9b + 9c - d) / 16 over four neighbours, with the line extended by
    // mirroring at its ends: the first x is (1 + 0 + 9 - 1) / 16 = 0.5625.
    const std::vector<Vec3> corner{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    EXPECT_THAT(Util::SmoothLine(corner, 0.5f), testing::ElementsAre(corner[0], Vec3(0.5625f, -0.0625f, 0), corner[1],
                                                                     Vec3(1.0625f, 0.4375f, 0), corner[2]));
}

TEST(Util, StepsThroughAnEnumerationWithGaps) {
    EXPECT_EQ(Util::EnumNext(PlatformType::PC), PlatformType::Google);
    // The last enumerator wraps round to the first.
    EXPECT_EQ(Util::EnumNext(PlatformType::Facebook), PlatformType::PC);
    EXPECT_EQ(Util::GetEnumCount<eGameServerType>(), 3);
    EXPECT_EQ(Extensions::ToEnum<PlatformType>("aPPle"), PlatformType::Apple);
    EXPECT_EQ(Extensions::ToEnum<PlatformType>("Pear"), std::nullopt);
    // An empty list has nothing to pick from and gives the default value of the type.
    EXPECT_EQ(Extensions::GetRandomValue(std::vector<int>{}), 0);
}

TEST(Util, ClonesARecordThatSharesNothingAndRefusesNone) {
    LobbyUserData original;
    original.nick = "Ana";
    original.qv_item.Set(7, {});
    LobbyUserData clone = Util::DeepClone(&original);
    clone.nick = "Bo";
    clone.qv_item.Set(8, {});
    EXPECT_EQ(original.nick, "Ana");
    EXPECT_FALSE(original.qv_item.contains(8));
    EXPECT_EQ(clone.qv_item.size(), 2u);
    // The two results for key 7 have to differ, so the entry itself was copied and is not shared
    // between the containers.
    EXPECT_NE(clone.qv_item.Find(7), original.qv_item.Find(7));
    EXPECT_THROW(Util::DeepClone<LobbyUserData>(nullptr), std::invalid_argument);
}

TEST(ItemKinds, FollowTheTablesCodes) {
    // The first code alone does not decide: 113 is an assault rifle with 0 and a secondary weapon
    // with 1. Codes without a kind give None.
    EXPECT_EQ(Sort_LobbyUIItem::GetWeaponType(113, 0), weaponType::AssaultRifle);
    EXPECT_EQ(Sort_LobbyUIItem::GetWeaponType(113, 1), weaponType::SecondaryWeapon);
    EXPECT_EQ(Sort_LobbyUIItem::GetWeaponType(122, 3), weaponType::ThrowingWeapon);
    EXPECT_EQ(Sort_LobbyUIItem::GetWeaponType(118, 0), weaponType::None);
    EXPECT_EQ(Sort_LobbyUIItem::GetEquitType(255), equipType::Leg);
    EXPECT_EQ(Sort_LobbyUIItem::GetEquitType(18), equipType::None);
}

TEST(DelayTimer, ShowsOnlyWhatItHeldBack) {
    Object& blast = Object::Create("Blast");
    Object& smoke = Object::Create("Smoke", &blast);
    Object& spare = Object::Create("Spare", &blast);
    // Switched off before the timer is added, so the timer has not hidden it and may not show it
    // later.
    spare.SetActive(false);
    blast.AddComponent("DelayTimer", std::make_shared<const Data>(*Data::Parse(R"({"delayTime": 0.3})")));
    // The two steps reach 0.2 and then 0.4 seconds, on either side of the 0.3 second delay.
    World::Step(0.2f);
    EXPECT_FALSE(smoke.active());
    World::Step(0.2f);
    EXPECT_TRUE(smoke.active());
    EXPECT_FALSE(spare.active());
}

} // namespace
} // namespace corvane
