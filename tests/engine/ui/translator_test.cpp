/*
 * Checks the set of characters that the translator gathers from the connected texts: sorted by
 * code point, without repeats or controls, and with printable ASCII added.
 */
#include "engine/ui/translator.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Translator, TheCharactersOfTheTextsComeOnceEachByCodePointWithPrintableAsciiAndNoControls) {
    std::string texts = "ba\n\t\x7F\u0085"
                        "ข ก€กb";
    Translator::Connect([](int id, bool) { return std::to_string(id); }, [&] { return texts; });
    std::u32string expected;
    for (char32_t character = U' '; character <= U'~'; ++character)
        expected += character;
    expected += U"กข€";
    EXPECT_EQ(Translator::characters(), expected);

    texts = "Ω";
    EXPECT_EQ(Translator::characters(), expected) << "until the language changes";
    Translator::Refresh();
    // The 95 printable ASCII characters and the omega, which counts only now because the set is
    // kept until Refresh.
    EXPECT_EQ(Translator::characters().size(), 96u);
    EXPECT_EQ(Translator::characters().back(), U'Ω');

    // Also lets go of the callbacks, one of which refers to the local texts.
    Translator::Connect({});
    EXPECT_EQ(Translator::characters().size(), 95u) << "without texts, names and numbers";
}

} // namespace
} // namespace corvane
