/*
 * Turns a reference to a text, an id with arguments, into words in the current language, and picks
 * random texts from fixed lists of ids. The first characters of a source choose one of two
 * parsers; both yield a TextCsvJson, whose Text looks up the id and fills the placeholders. A
 * source that yields no id above 0 counts as plain text.
 */
#include "foundation/texts/ui_util.h"

#include "engine/core/data.h"
#include "foundation/helpers/extensions.h"

namespace corvane {
namespace {

constexpr std::string_view kReferenceMark = "$$";
constexpr TextId kRoomNames[] = {TextId{1980}, TextId{1981}, TextId{1982}, TextId{1983}, TextId{1984}};
constexpr TextId kInvitations[] = {TextId{1983}, TextId{1986}, TextId{1987}, TextId{1988}, TextId{1989}};

FormatArgument ArgumentFrom(const Data& value) {
    if (!value.isNumber())
        return value.isString() ? value.AsString() : value.ToJson();
    // Whole numbers become integers whichever way they were written: 3.0 is passed on as 3, while
    // 2.5 stays a float.
    return value.AsDouble() == value.AsInt() ? FormatArgument{value.AsInt()} : FormatArgument{value.AsFloat()};
}

TextCsvJson ParseMarkedReference(std::string_view source) {
    std::vector<FormatArgument> pieces;
    while (!source.empty()) {
        const std::string_view piece = source.substr(0, source.find(kReferenceMark));
        // The leading mark yields an empty piece, which is skipped, so "$$1980$$word" gives "1980"
        // and "word". An empty argument is dropped too, and those after it move up one
        // placeholder.
        if (!piece.empty())
            pieces.emplace_back(piece);
        // The last piece has no mark behind it; the minimum keeps the removal within the source.
        source.remove_prefix(std::min(source.size(), piece.size() + kReferenceMark.size()));
    }
    if (pieces.empty())
        return {};
    // An id that is not a number becomes 0, which makes GetLanguageText return the source
    // unchanged.
    return {TextId{ParseInt(pieces.front().text).value_or(0)}, {pieces.begin() + 1, pieces.end()}};
}

} // namespace

TextCsvJson TextCsvJson::From(const Data& json) {
    TextCsvJson reference{.index = TextId{json["index"].AsInt()}};
    for (const Data& argument : json["args"].items())
        reference.args.push_back(ArgumentFrom(argument));
    return reference;
}

std::string UIUtil::GetLanguageText(std::string_view source) {
    TextCsvJson reference;
    if (source.starts_with('{'))
        reference = TextCsvJson::From(Data::Parse(source).value_or(Data{}));
    else if (source.starts_with(kReferenceMark))
        reference = ParseMarkedReference(source);
    return reference.index.value > 0 ? reference.Text() : std::string{source};
}

std::string UIUtil::GetRandomMessage(std::span<const TextId> ids) {
    return TLanguageManager::GetText(Extensions::GetRandomValue(ids));
}

std::string UIUtil::GetRandomRoomNameMessage() {
    return GetRandomMessage(kRoomNames);
}

std::string UIUtil::GetRandomInviteMessage() {
    return GetRandomMessage(kInvitations);
}

} // namespace corvane
