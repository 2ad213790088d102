#include "community/chat/word_filter.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(WordFilter, IgnoresTheCaseOfEveryScript) {
    const WordFilter filter{"дурак/αβγ/Ǆ"};
    EXPECT_EQ(filter.Mask("xДУРАКx"), "x*****x");
    EXPECT_EQ(filter.Mask("ΑΒΓ αβγ ΑβΓ"), "*** *** ***");
    // The title case of a letter pair is folded as well.
    EXPECT_EQ(filter.Mask("ǅ ǆ"), "* *");
}

} // namespace
} // namespace corvane
