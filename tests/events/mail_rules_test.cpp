/*
 * Holds the mailbox's two text readers to their shared rule that unreadable input yields 0.
 */
#include "events/mailbox/mail_rules.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace std::chrono;

TEST(MailRules, DaysLeftDropTheFractionAndAnUnreadableExpiryLeavesNone) {
    // Noon on 10 March 2026.
    const sys_seconds now = sys_days{year{2026} / 3 / 10} + hours{12};
    // The expiry's time of day is ignored: 9 April 23:59:59 counts from midnight, 29.5 days after
    // now, and gives 29. The fraction is cut toward zero, so 1 March, 9.5 days past, gives -9.
    const std::pair<const char*, int> cases[] = {
        {"2026-03-11 00:00:00", 0},
        {"2026-03-12", 1},
        {"2026-04-09 23:59:59", 29},
        {"2026-03-10", 0},
        {"2026-03-01", -9},
        {"2026-3-12", 0},
        {"2026-03", 0},
        {"", 0},
        {"2026-02-30", 0},
        {"abcd-ef-gh", 0},
        {"2026/03/12", 0},
    };
    for (const auto& [endDate, days] : cases)
        EXPECT_EQ(mail::DaysLeft(endDate, now), days) << endDate;
}

TEST(MailRules, OnlyAWholeDecimalNumberCounts) {
    const std::pair<const char*, int> cases[] = {{"3", 3}, {"0", 0}, {"-2", -2}, {"3a", 0}, {"", 0}, {" 3", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(mail::NumberOf(text), number) << text;
}

} // namespace
} // namespace corvane
