/*
 * Checks four small helpers: the cleaning of typed text, the XML tables, the menus of the weapon
 * classes and the stored options. The tests that read files write them into a scratch folder and
 * add it as a resource root before the tables are read, so the values expected are the ones
 * written here.
 */
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "foundation/options/stored_table.h"
#include "foundation/windows/popup_inquire.h"
#include "foundation/xml/xml_manager.h"
#include "items/inventory/inventory_ui.h"
#include "support/frames.h"
#include "support/scratch_folder.h"
#include "support/ui_test.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;

/// Runs the loader's routines.
class Runner final : public Component {};

TEST(InquiryText, KeepsEveryKindOfWhiteSpaceAndDropsOtherLettersOutsideAscii) {
    // The zero-width characters do not count as white space and go. Korean letters go too while
    // the spaces around them stay, which leaves two before `#12!`. ASCII is not kept whole either:
    // quotes, braces, `~`, `|` and the backtick are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"a\u00A0b", "a\u00A0b"},
        {"line\u2028next\u2029end", "line\u2028next\u2029end"},
        {"wide\u3000gap\u205F\u202F\u2003", "wide\u3000gap\u205F\u202F\u2003"},
        {"next\u0085line\t\v\f\r\n", "next\u0085line\t\v\f\r\n"},
        {"\u200Bzero\uFEFFwidth", "zerowidth"},
        {"환불 요청 #12!", "  #12!"},
        {"\"quoted\" ~{x}|`", "quoted x"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(Popup_Inquire::CleanInput(typed), kept) << typed;
}

TEST(XmlTables, GivesEachKindOfValueByTableIdAndLabel) {
    Resources::AddRoot(ScratchFolder());
    ASSERT_TRUE(Files::Write(ScratchFolder() + "/XML/WeaponTable.xml",
                             "<t><Node><ID>7</ID><angle>-2.7</angle><parts>1.5;2</parts><mixed>x;1</mixed>"
                             "<on>FALSE</on><name>Pike</name></Node></t>"));
    XmlManager::instance().Initialize(Object::Create("runner").AddComponent<Runner>());
    // Loading is spread over frames, so the test has to step them until the tables are complete.
    while (!XmlManager::instance().IsComplete())
        StepFrames();
    // The fraction is cut off towards zero: -2.7 gives -2, not -3.
    EXPECT_EQ(XML::GetInt(eType::WeaponTable, 7, "angle"), -2);
    EXPECT_EQ(XML::GetFloat(eType::WeaponTable, 7, "angle"), -2.7f);
    EXPECT_FALSE(XML::GetBool(eType::WeaponTable, 7, "on"));
    // The text `x;1` is not a number, yet it reads as true.
    EXPECT_TRUE(XML::GetBool(eType::WeaponTable, 7, "mixed"));
    EXPECT_EQ(XML::GetString(eType::WeaponTable, 7, "name"), "Pike");
    EXPECT_THAT(XML::GetFloatValues(eType::WeaponTable, 7, "parts"), ElementsAre(1.5f, 2.0f));
    // One part that is no number empties the whole list, so the 1 is not returned alone; as
    // strings both parts remain.
    EXPECT_THAT(XML::GetFloatValues(eType::WeaponTable, 7, "mixed"), ElementsAre());
    EXPECT_THAT(XML::GetStringValues(eType::WeaponTable, 7, "mixed"), ElementsAre("x", "1"));
    // A missing row reads as an empty string, and a table this test wrote no file for as 0, so
    // neither differs from a stored empty or zero value.
    EXPECT_EQ(XML::GetString(eType::WeaponTable, 8, "name"), "");
    EXPECT_EQ(XML::GetInt(eType::EmblemTable, 7, "angle"), 0);
}

TEST(InventoryMenus, GiveEachWeaponClassItsMenu) {
    using enum weaponType;
    // The three kinds of long gun share menu 1, and `None` gives 0.
    const std::pair<weaponType, int> cases[] = {
        {AssaultRifle, 1}, {SniperRifle, 1},    {MachineGun, 1}, {SecondaryWeapon, 2},
        {MeleeWeapon, 3},  {ThrowingWeapon, 4}, {None, 0}};
    for (const auto& [kind, menu] : cases)
        EXPECT_EQ(InventoryUI::WeaponMenu(kind), menu) << static_cast<int>(kind);
}

TEST(StoredOptions, ReadNumbersByRowAndByKeyAndMarkWhatIsNone) {
    ASSERT_TRUE(Files::Write(ScratchFolder() + "/CSV/GameOption.csv", "Name,AutoFire,gameSound\nfirst,1,0.5\n"));
    Resources::AddRoot(ScratchFolder());
    // Same table, other values: the reads below must give this file's 3 and not the 1 written
    // under `CSV`.
    ASSERT_TRUE(Files::Write(ScratchFolder() + "/data/Option/GameOption.csv", "Name,AutoFire,gameSound\nfirst,3,x\n"));
    const StoredTable stored{CSVList::GameOption};
    EXPECT_EQ(stored.GetIntItemByPath(0, "AutoFire"), 3);
    // The stored `x` is no number and reads as NaN; the 0.5 of the other file does not step in.
    // NaN equals nothing, itself included, so `isnan` has to test for it.
    EXPECT_TRUE(std::isnan(stored.GeFloatItemByPath(0, "gameSound")));
    EXPECT_EQ(stored.GetIntItemByPath("Name", CsvKey{"first"}, "AutoFire"), 3);
    // No row has this key, which gives the same `kNoInt` as the cell below that holds no number.
    EXPECT_EQ(stored.GetIntItemByPath("Name", CsvKey{"second"}, "AutoFire"), kNoInt);
    EXPECT_EQ(stored.GetIntItemByPath(0, "gameSound"), kNoInt);
    EXPECT_TRUE(std::isnan(stored.GetFloatItemByPath("Name", CsvKey{"first"}, "gameSound")));
}

} // namespace
} // namespace corvane
