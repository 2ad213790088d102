/*
 * Checks the rules and readers used around login: nicknames, the client manager file, the system
 * version, the nonce digest and the account notices. The first four turn a text into a result and
 * need no state. The notice tests build a packet from literal bytes or fields, hand it to an
 * AccountData reader and look at the LobbyUserData it filled; some call several readers on the
 * same user, because later steps use what earlier ones stored.
 */
#include "engine/platform/sign_in.h"
#include "foundation/texts/language_manager.h"
#include "network/bridges/java_plugin.h"
#include "network/login/nickname_rules.h"
#include "network/title/account_data.h"
#include "network/title/client_data.h"
#include "support/bytes.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;

TEST(Nickname, TheFirstBrokenRuleIsNamed) {
    const auto text = [](int id) { return TLanguageManager::GetText(TextId{id}); };
    // Some rows break two rules and so fix their order: a forbidden symbol is named before a
    // space, and a forbidden word before foreign letters. Words are found anywhere in the name
    // whatever their case, and are reported in capitals.
    const std::pair<const char*, std::string> faults[] = {
        {"Robin!", "!"},
        {"a 😀", "😀"},
        {"a b", text(2015)},
        {"a", text(2017)},
        {"abcdefghijklm", text(2017)},
        {"", text(2017)},
        {"로빈", text(2024)},
        {"로빈gm", "GM"},
        {"Mine", "INE"},
        {"Kingdom", "KING"},
        {"webmaster", "MASTER"},
    };
    for (const auto& [nickname, fault] : faults)
        EXPECT_EQ(FindNicknameFault(nickname), fault) << nickname;
    // With the faults above this sets the length limits: 2 and 12 letters pass, 1 and 13 do not.
    for (const char* nickname : {"Robin", "Player1", "Tiger", "ab", "abcdefghijkl"})
        EXPECT_EQ(FindNicknameFault(nickname), std::nullopt) << nickname;
}

TEST(ManagerFile, SkipsWhatItCannotUse) {
    // The empty line and the two-field line are skipped, and the first full Android line wins over
    // the later one, so the version is 16. The carriage return must not stick to the last field.
    // Access is granted by "isTrue", not by "true".
    const auto lines = ParseClientManagerFile("\nAndroid,15\nAndroid,16,url,isTrue,notice,time\r\n"
                                              "Android,17,,False,,\niOS,3,,true,,");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines.at("Android").Version, "16");
    EXPECT_EQ(lines.at("Android").InspectionTime, "time");
    EXPECT_TRUE(lines.at("Android").Access);
    EXPECT_FALSE(lines.at("iOS").Access);
}

TEST(Device, AVersionIsReadToItsSecondNumber) {
    // The third number is dropped, so 7.1.2 gives 7.1, and a text without a number gives -1.
    for (const auto& [text, number] : {std::pair{"11", 11.f}, {"7.1.2", 7.1f}, {"", -1.f}, {"abc", -1.f}})
        EXPECT_FLOAT_EQ(JavaPlugin::OsNumberBack(text), number) << text;
}

TEST(Nonce, ItsDigestIsSha256) {
    EXPECT_EQ(Nonce::Digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

template <class... Fields>
Packet Notice(const Fields&... fields) {
    // The readers are called directly, not dispatched, so the command number can be 0.
    return Packet{0, BodyOf(fields...)};
}

QV_ITEM Item(std::int32_t serial, const char* code) {
    QV_ITEM item;
    item.iasn = serial;
    item.itemcode = code;
    return item;
}

TEST(AccountNotices, TheUserDataIsReadFieldByField) {
    // The name fills 16 bytes and ends at its first zero. 0x41 becomes the letter A of nick_flag.
    // The 08 before the final 0B is not among the values checked below, but it has to be consumed
    // for nCode to come out as 11.
    Packet packet{609, Hex("526F62696E0000000000000000000000 01000000 02000000 03000000 41000000 04000000 05000000"
                           "06000000 07000000 08000000 09000000 0A000000 08000000 0B000000")};
    LobbyUserData user;
    AccountData::GameServer_UserdatainDB_Notice(packet, user);
    EXPECT_EQ(user.nick + user.nick_flag, "RobinA");
    EXPECT_THAT((std::array{user.rank, user.duration, user.fg_usn, user.cash, user.salary, user.s_point, user.user_type,
                            user.clan_coin, user.core_coin, user.normal_coin, user.nCode}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
}

TEST(AccountNotices, LoadoutsAndCharactersGetTheItemsThatExist) {
    LobbyUserData user;
    // Serial 7 comes twice: it is listed once, and the later code, A1, replaces "old".
    Packet items = Notice(U16(60000), U8(0), Item(7, "old"), Item(8, "B1"), Item(7, "A1"));
    AccountData::GameServer_ItemDataInDB_Notice(items, user);
    EXPECT_THAT(user.qv_itemKey, ElementsAre(7, 8));

    user.qv_ware.emplace_back().iware = {7, 9, 7};
    // The serial is in the low 32 bits: 0x500000008 finds item 8, while 9 matches nothing.
    user.qv_character.emplace_back().equip_status = {9, 0x500000008};
    AccountData::SetWareAndEquip(user);
    // The second call must not add the same items again.
    AccountData::SetWareAndEquip(user);
    // Checked before the lookup below, because operator[] on a map would add a missing entry.
    ASSERT_EQ(user.qv_ware[0].ware_info.size(), 1U);
    EXPECT_EQ(user.qv_ware[0].ware_info[7].itemcode, "A1");
    EXPECT_THAT(user.qv_character[0].character_equip_item, ElementsAre(testing::Field(&QV_ITEM::iasn, 8)));
}

TEST(AccountNotices, ListsKeepOnlyWhatCounts) {
    LobbyUserData user;
    Packet noEmblems = Notice(5, 0);
    AccountData::GameServer_Emblem_completeList_Notice(noEmblems, user);
    EXPECT_EQ(user.current_emblem_define_id, 0);

    Packet titles = Notice(5, 2'000'000'000, QV_TITLE{5, true, 0});
    // One title follows the 2,000,000,000, and one title is what the user ends up with.
    AccountData::GameServer_TitleComplete_Notice(titles, user);
    EXPECT_EQ(user.current_title_define_id, 5);
    EXPECT_EQ(user.qv_title.size(), 1U);

    Packet webItems = Notice(I16(2), QV_WEBITEM_DATA{1703, 0, 1}, QV_WEBITEM_DATA{1029, 0, 2}, true, 1, 2, 3);
    AccountData::GameServer_ClientItem_Notice(webItems, user);
    EXPECT_EQ(user.qv_webitem.size(), 1U);
    EXPECT_EQ(user.qv_webitem[1029].item_count, 2);
    EXPECT_EQ(user.recoilbox_gold_count, 3);
}

TEST(AccountNotices, ANamelessChannelUserEndsEarly) {
    LobbyUserData user;
    user.nick = "Ro";
    // The record of user 3 stops after its short texts, and user 4 follows at once. Reading room
    // and emblem fields for user 3 would eat into user 4's bytes.
    Packet packet{205,
                  Hex("0000 0200  0300 2400 00 00  0400 526F00 3700 00 0900 00000000 00000000 FFFFFFFF 00 00000000")};
    AccountData::ReadChannelUsers(packet, user, true);
    ASSERT_EQ(user.qv_channeluser.size(), 1U);
    EXPECT_EQ(user.qv_channeluser[4].room_id, 9);
    EXPECT_EQ(user.qv_channeluser[4].emblem_effect, 0);
    // User 4 has the player's own nickname, "Ro", so its number and colour are copied to the
    // player.
    EXPECT_EQ(user.id, 4);
    EXPECT_EQ(user.color_codename, "7");
}

} // namespace
} // namespace corvane
