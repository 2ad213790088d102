/*
 * Turns clan numbers and result codes into texts and checks the name of a new clan, without
 * touching a screen or keeping state. Results depend on the arguments, the constants and the
 * language texts. Numbers outside the known ranges are caught before a table is indexed, so
 * callers may pass on values as they were received.
 */
#include "community/clan/clan_rules.h"

#include "engine/core/strings.h"
#include "network/wire/clan_names.h"

#include <algorithm>
#include <array>

namespace corvane::clan {
namespace {

// The limit grades 0 to 4, then the clan grades 0 to 3.
constexpr std::array<TextId, 9> kGradeTexts{TextId{51},   TextId{56},   TextId{59},   TextId{63},  TextId{66},
                                            TextId{1560}, TextId{1555}, TextId{1554}, TextId{1504}};
// Where the clan grades begin in kGradeTexts. Adding a limit grade to the table means raising this
// number as well, or both lookups shift.
constexpr int kFirstClanGrade = 5;

constexpr TextId kNotEnoughSp{1574};
constexpr TextId kHasClanAlready{1575};
constexpr TextId kNameIsEmpty{1576};
constexpr TextId kNameTooLong{1577};
constexpr TextId kNameTooShort{1578};
constexpr TextId kNoHangul{1579};
constexpr TextId kRefusedPart{1583};

std::string TextOf(std::size_t index) {
    return TLanguageManager::GetText(kGradeTexts[index]);
}

} // namespace

std::string SetLimitGrade(int grade) {
    return grade < 0 || grade >= kFirstClanGrade ? "" : TextOf(static_cast<std::size_t>(grade));
}

// Clan grades sit behind the five limit grades, so grade 2 reads index 2 + 5 = 7, which is text
// 1554.
std::string SetGradeInClan(int grade) {
    constexpr int kHighest = static_cast<int>(GradeInClan::GRADE_ADMIN);
    return grade < 0 || grade > kHighest ? "" : TextOf(static_cast<std::size_t>(grade + kFirstClanGrade));
}

std::string SetClanJoinKind(int joinKind) {
    return joinKind == 0 ? "Y" : joinKind == 1 ? "N" : "";
}

// Maps a button position to a grading code, not to a GradeInClan: button 0 gives 3, button 2 gives
// 1 and button 3 gives 4.
std::uint16_t GetGradeInClan(int grading) {
    constexpr std::array<std::uint16_t, 4> kTargets{3, 2, 1, 4};
    constexpr std::uint16_t kNone = 5;
    return grading < 0 || grading > 3 ? kNone : kTargets[static_cast<std::size_t>(grading)];
}

// Stops at the first rule broken, so the order decides which message the player sees. A salary of
// exactly kCreationPrice is enough.
std::optional<NameRefusal> CheckNewClan(std::int32_t salary, bool hasClan, std::string_view name) {
    if (salary < kCreationPrice)
        return NameRefusal{kNotEnoughSp};
    if (hasClan)
        return NameRefusal{kHasClanAlready};
    if (name.empty())
        return NameRefusal{kNameIsEmpty};
    // Counts UTF-16 units and not bytes, so a Hangul syllable counts as one although it takes
    // three bytes in UTF-8.
    const int length = Utf16Length(name);
    if (length > clan_names::MAX_CLAN_NAME_LENGTH)
        return NameRefusal{kNameTooLong};
    if (length < clan_names::MIN_CLAN_NAME_LENGTH)
        return NameRefusal{kNameTooShort};
    // Only part is filled and text keeps its 0, which is how a caller tells this refusal from one
    // with a fixed message.
    if (std::string special = clan_names::ContainSpecialText(name); !special.empty())
        return NameRefusal{.part = std::move(special)};
    if (clan_names::ContainsHangul(name))
        return NameRefusal{kNoHangul};
    if (std::string word = clan_names::ReservedWordIn(name); !word.empty())
        return NameRefusal{.part = std::move(word)};
    return std::nullopt;
}

std::string failed_text(std::string_view text) {
    return Format("{0} \n\n <color=#ff0000>[{1}]</color>", TLanguageManager::GetText(kRefusedPart), text);
}

std::optional<TextId> CreationRefusal(std::int8_t result) {
    switch (result) {
    case ERR_CLAN_CREATE_USERRANK: return TextId{1581};
    case ERR_CLAN_CREATE_SP: return TextId{1580};
    case ERR_CLAN_CREATE_NAMESIZE: return TextId{1582};
    case ERR_CLAN_CREATE_OVERLAP: return TextId{1584};
    case ERR_CLAN_CREATE_SPECIALCHAR: return TextId{1583};
    default: return std::nullopt;
    }
}

// Codes not listed also give nothing, so the caller treats them like a successful application.
std::optional<TextId> JoinRefusal(std::int32_t result) {
    switch (result) {
    case ERR_CLAN_JOIN_LIMITGRADE: return TextId{1569};
    case ERR_CLAN_JOIN_OVERLAPJOIN: return TextId{1570};
    case ERR_CLAN_JOIN_MEMBERCOUNT: return TextId{1571};
    case ERR_CLAN_JOIN_LIMITCOUNT: return TextId{1572};
    default: return std::nullopt;
    }
}

std::string ApplyDateText(std::int32_t date) {
    std::string text = std::to_string(date);
    // Only a number long enough to hold a year, a month and a day is a date.
    constexpr std::size_t kDigits = 6;
    if (text.size() < kDigits)
        return text;
    // The second position already counts the first dot: 20240115 becomes 2024.0115 and then
    // 2024.01.15. The length check above keeps both positions inside the text.
    text.insert(4, ".");
    text.insert(7, ".");
    return text;
}

// Without deaths the sum itself is shown, which avoids dividing by zero. For example, 10 kills, 2
// assists and 4 deaths give 12 / 4 = "3.00".
std::string KdaText(std::uint32_t kill, std::uint32_t death, std::uint32_t assist) {
    const float scored = static_cast<float>(kill + assist);
    return Format("{0:0.00}", death == 0 ? scored : scored / static_cast<float>(death));
}

// Decides from the size of the page just received. Recruit and member lists end at a page with
// fewer than two rows, while applicants go on until a page is empty.
bool AsksNextPage(ClanList list, std::size_t rows, std::size_t held, std::uint16_t page) {
    switch (list) {
    case ClanList::Recruit:
    case ClanList::Members: return rows >= 2;
    // The ranking also stops at 100 held clans or at page 10, whichever comes first: a full page 9
    // with 90 held asks again, page 10 does not.
    case ClanList::Ranking: return rows >= 2 && held < kMostRankedClans && page < kLastRankingPage;
    case ClanList::Applicants: return rows >= 1;
    case ClanList::Count: break;
    }
    return false;
}

} // namespace corvane::clan
