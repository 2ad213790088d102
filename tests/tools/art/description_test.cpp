/*
 * Tests the description language in stages: parsing and expansion into plain statements, reading
 * options as typed values, and building a model. The tables pair a source text with its expected
 * outcome. Expanded statements are compared as one line of text, faults by the start of their
 * message.
 */
#include "art/core/fields.h"
#include "art/core/library.h"
#include "art/core/parser.h"
#include "art/model/model_builder.h"

#include <gmock/gmock.h>

namespace corvane::art {
namespace {

// Brackets mark where a word or value ends, so "b c" as one word gives [b c] and as two gives [b]
// [c]. Children follow in braces, by recursion.
std::string Written(const std::vector<Statement>& lines) {
    std::string text;
    for (const Statement& line : lines) {
        text += (text.empty() ? "" : "; ") + line.keyword;
        for (const std::string& word : line.words)
            text += " [" + word + "]";
        for (const auto& [key, value] : line.options)
            text += " " + key + "=[" + value + "]";
        if (!line.children.empty())
            text += " {" + Written(line.children) + "}";
    }
    return text;
}

// This parses without a Library, so nothing is expanded. The text must hold at least one
// statement, as front() needs one.
Statement Line(std::string_view text) {
    return Parse(text, "t.art").front();
}

TEST(ArtDescription, ExpandsToPlainStatements) {
    // Substitution is textual: size=$n*3 with n=2 gives 2*3, and only ${} works out a sum. In the
    // repeat, i runs from 0 to 2 and `if $i` drops the 0, leaving 102 and 104. A part without an
    // `at` parameter is wrapped in a group at that place, while one that declares it gets the
    // value. Lines under `use` replace `body` and keep the caller's variables, hence [outer].
    const std::pair<const char*, const char*> cases[] = {
        {"a \"b c\" d=\"e = f\" \\\n   g=h // no\n\n  i\r\n    j\n  k", "a [b c] d=[e = f] g=[h] {i {j}; k}"},
        {"m x\n use p n=2\npart p n size=$n*3\n box $size", "m [x] {box [2*3]}"},
        {"part p\n box\nm x\n use p at=1,2,3", "m [x] {group at=[1,2,3] {box}}"},
        {"part p at=0\n box $at\nm x\n use p at=1", "m [x] {box [1]}"},
        {"part p n\n m $n\n  body\nlet n=outer\nuse p n=inner\n say $n", "m [inner] {say [outer]}"},
        {"repeat i 3\n if $i\n  m ${100+$i*2}", "m [102]; m [104]"},
        {"each k a b c\n if $k not b\n  m $k\n   if $k is c d\n    last", "m [a]; m [c] {last}"},
        {"palette sea\n deep #001122\nlet t=sea e=deep\nm $sea.deep ${$t.deep} ${sea.$e}",
         "m [#001122] [#001122] [#001122]"},
        {"let a=x b=_y\nm $a$b ${a}z $a.png", "m [x_y] [xz] [x.png]"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Written(Library(Parse(text, "t.art")).declarations()), expected) << text;
}

TEST(ArtDescription, ReadsSumsVectorsAndColours) {
    // n is 1 - 2*2/8 - 1 = -0.5. s is 2*0.5 + 3 = 4, so sin takes degrees. The id is 2^24 + 1, the
    // first whole number that a float can't hold, so integer() must not go through one. A single
    // number fills all three parts of a vector. Scaling a colour halves red, green and blue but
    // leaves alpha at 51/255 = 0.2.
    const Statement line = Line("x n=1-2*(3+-1)/8-1 s=2*sin(30)+7%4 v=2 w=1,1/2,-3 c=#FF800033*0.5 id=16777217");
    EXPECT_FLOAT_EQ(line.number("n"), -0.5F);
    EXPECT_FLOAT_EQ(line.number("s"), 4);
    EXPECT_EQ(line.integer("id"), 16777217);
    EXPECT_EQ(line.vec3("v"), Vec3(2, 2, 2));
    EXPECT_EQ(line.vec3("w"), Vec3(1, 0.5F, -3));
    EXPECT_LT(glm::distance(line.color("c"), Color(0.5F, 0.251F, 0, 0.2F)), 0.001F);
    EXPECT_EQ(line.number("absent", 9), 9);
}

TEST(ArtDescription, ComponentFieldsKeepTheirTypes) {
    // The trailing comma in "Mine," makes a list of one. Sums become numbers, so 1/4 is 0.25,
    // while a path with a slash and a colour stay text. A child statement becomes a nested object.
    EXPECT_EQ(
        ComponentFields(Line("component Light on=true range=1/4 layers=Mine, at=1,2 path=A/b\n glow c=#102030")).json(),
        R"({"at": [1, 2], "glow": {"c": "#102030"}, "layers": ["Mine"], "on": true, "path": "A/b", "range": 0.25, )"
        R"("type": "Light"})");
}

TEST(ArtDescription, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"model a\n  box \"1", "t.art:2: a quote is not closed"},
        {"model a\n    group\n  box 1", "t.art:3: the indentation"},
        {"model a\n\tbox 1", "t.art:2: use spaces"},
        {"model a\nmodel a", "t.art:2: 'model a' already stands at t.art:1"},
        {"model a\n  use nothing", "t.art:2: there is no part 'nothing'"},
        {"part p\n  use p\nmodel a\n  use p", "t.art:2: the part 'p' uses itself"},
        {"part p n\nmodel a\n  use p", "t.art:3: 'use' needs n="},
        {"part p\nmodel a\n  use p n=1", "t.art:3: the part 'p' has no parameter 'n'"},
        {"part p\n  box $n\nmodel a\n  let n=1\n  use p", "t.art:2: '$n' is not defined"},
        {"model a\n  box ${1", "t.art:2: a '${' is not closed"},
        {"model a\n  box 1 \\\n    bevel=0\n  box 1,2", "t.art:4: '1,2' should be 3 numbers"},
        {"model a\n  box 1/0", "t.art:2: '1/0' is not a number"},
        {"model a\n  box 1 color=#12345G", "t.art:2: '#12345G' is not a colour"},
        {"model a\n  box 1 colour=#123456", "t.art:2: 'box' has no option 'colour'"},
        {"model a\n  box 1 mat=gold", "t.art:2: there is no material 'gold'"},
        {"model a\n  sphere 1 sides=2", "t.art:2: a round shape needs three sides"},
        {"model a\n  blob 1", "t.art:2: 'blob' means nothing"},
    };
    for (const auto& [text, expected] : cases) {
        // All three stages run inside the lambda because the faults arise in different ones. Parts
        // leave no declaration behind, so front() is the model even where a part comes first.
        const auto build = [source = text] {
            const Library library(Parse(source, "t.art"));
            Job job(library, "");
            BuildModel(library.declarations().front(), "a", job);
        };
        EXPECT_THAT(build, testing::ThrowsMessage<DescriptionError>(testing::StartsWith(expected))) << text;
    }
}

} // namespace
} // namespace corvane::art
