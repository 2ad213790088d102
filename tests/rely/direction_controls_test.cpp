/*
 * Checks that invisible controls which reverse or embed the direction of text are taken out, first
 * by the string function alone and then in the text that labels and input fields keep.
 */
#include "engine/core/strings.h"
#include "engine/ui/input_field.h"
#include "support/ui_test.h"

namespace corvane {
namespace {

using DirectionControls = UiTest;

TEST(WithoutDirectionControls, TakesOutEachControlAndNothingElse) {
    // In UTF-8 these controls are E2 80 AA to AE and E2 81 A6 to A9. The last two bytes must be
    // judged together: A9 ends a control after 81 but a neighbour that stays after 80.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\u202Egnp.exe", "gnp.exe"},
        {"a\u202Ab\u202Bc\u202Cd\u202De\u202Ef", "abcdef"},
        {"\u2066x\u2067y\u2068z\u2069", "xyz"},
        // Their neighbours in the same blocks stay, and so do other scripts and a cut sequence at the end.
        {"\u2029\u202F\u2065\u206A", "\u2029\u202F\u2065\u206A"},
        {"한국어 ภาษาไทย 😀", "한국어 ภาษาไทย 😀"},
        {"end\xE2\x80", "end\xE2\x80"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(WithoutDirectionControls(text), shown) << text;
}

TEST_F(DirectionControls, NeitherALabelNorAFieldShowsThem) {
    ShowQml(R"(Overlay { Label { objectName: "line" } InputField { objectName: "field" } })");
    Get<Text>("line").SetText("\u202Egnp.exe");
    EXPECT_EQ(Get<Text>("line").text(), "gnp.exe");
    Get<Text>("line").SetColorTags(true);
    Get<Text>("line").SetText("<color=#FF0000>\u2067Robin\u2069</color>");
    EXPECT_EQ(Get<Text>("line").text(), "<color=#FF0000>Robin</color>");
    Get<InputField>("field").SetText("\u202Dname");
    EXPECT_EQ(Get<InputField>("field").text(), "name");
}

} // namespace
} // namespace corvane
