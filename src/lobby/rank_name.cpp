/*
 * Turns a rank number into text in the current language: a low rank has a text of its own, while a
 * higher one joins a class text and a grade text.
 */
#include "lobby/rank_name.h"

#include "foundation/texts/language_manager.h"
#include "network/wire/ranks.h"

namespace corvane {
namespace {

constexpr int kFirstRankText = 51;
constexpr int kFirstClassText = 56;
constexpr int kFirstGradeText = 2300;
constexpr int kUngradedRanks = 5;
constexpr int kGradesPerClass = 5;

} // namespace

std::string RankName(int rank) {
    rank = std::clamp(rank, 0, kHighestRank);
    if (rank < kUngradedRanks)
        return TLanguageManager::GetText(TextId{kFirstRankText + rank});
    // A graded value of 7 gives class text 57 and grade text 2302.
    const int graded = rank - kUngradedRanks;
    return TLanguageManager::GetText(TextId{kFirstClassText + graded / kGradesPerClass}) + " " +
           TLanguageManager::GetText(TextId{kFirstGradeText + graded % kGradesPerClass});
}

} // namespace corvane
