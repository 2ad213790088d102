/*
 * Turns a small table description into CSV text and checks the gathered rows, the column order and
 * the refusals.
 */
#include "art/catalogue/table.h"
#include "art/core/library.h"
#include "art/core/parser.h"

#include <gmock/gmock.h>

namespace corvane::art {
namespace {

std::string Csv(const std::string& rows) {
    const Library library(Parse("table T ID NAME NOTE unique=ID\nitem a\n  row T NAME=One ID=1\n" + rows, "t.art"));
    return TableText(*library.find("table", "T"), library.rows("T"));
}

TEST(Table, GathersItsRowsFromEveryDeclarationInColumnOrder) {
    EXPECT_EQ(Csv("  row Other ID=1\nitem b\n  row T ID=2 NOTE=\"a b\""), "ID,NAME,NOTE\n1,One,\n2,,a b\n");
}

TEST(Table, RefusesARowThatTheGameWouldMisread) {
    // In turn: a repeated unique ID, an unknown column and a comma inside a value.
    for (const std::string row : {"ID=1", "ID=2 NAMES=Two", "ID=2 NAME=a,b"}) {
        EXPECT_THAT([&] { Csv("  row T " + row); },
                    testing::ThrowsMessage<DescriptionError>(testing::StartsWith("t.art:4: ")))
            << row;
    }
}

} // namespace
} // namespace corvane::art
