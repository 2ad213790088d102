/*
 * Turns JSON text into `Data` and back, and reads values so that a missing member or a wrong kind
 * yields a fallback. Both conversions recurse through lists and records; parsing limits how deep
 * the nesting may go. A value fills only the storage that its kind uses, so the lookups can search
 * members or items without checking the kind first.
 */
#include "engine/core/data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;

// Deeper than any file of ours, and shallow enough that text from outside cannot exhaust the stack.
constexpr int kDeepestNesting = 64;

// One shared null lets the lookups return a reference even on a miss, and so be chained:
// `data["a"]["b"]` is null when "a" is absent.
const Data& NullData() {
    static const Data null;
    return null;
}

Data FromJson(const Json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_array()) {
        std::vector<Data> items;
        std::ranges::transform(json, std::back_inserter(items), FromJson);
        return items;
    }
    if (json.is_object()) {
        std::vector<Data::Member> members;
        for (const auto& [name, value] : json.items())
            members.push_back({name, FromJson(value)});
        return members;
    }
    return {};
}

Json AsJson(const Data& data) {
    Json json;
    switch (data.kind()) {
    case Data::Kind::Null: break;
    case Data::Kind::Bool: json = data.AsBool(); break;
    // Whole numbers that fit an int are written without a fraction: 3.0 becomes 3. For 2.5 `AsInt`
    // gives 2, and for 3e9 its fallback 0; neither equals the number, so both are written as
    // doubles.
    case Data::Kind::Number: json = data.AsInt() == data.AsDouble() ? Json(data.AsInt()) : Json(data.AsDouble()); break;
    case Data::Kind::String: json = data.AsString(); break;
    case Data::Kind::List:
        json = Json::array();
        std::ranges::transform(data.items(), std::back_inserter(json), AsJson);
        break;
    case Data::Kind::Record:
        json = Json::object();
        for (const auto& [name, value] : data.members())
            json[name] = AsJson(value);
        break;
    }
    return json;
}

} // namespace

Data::Data() = default;
Data::Data(bool value) : kind_(Kind::Bool), number_(value) {}
Data::Data(int value) : kind_(Kind::Number), number_(value) {}
Data::Data(double value) : kind_(Kind::Number), number_(value) {}
Data::Data(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
Data::Data(const char* value) : Data(std::string{value}) {}
Data::Data(std::vector<Data> items) : kind_(Kind::List), items_(std::move(items)) {}
Data::Data(std::vector<Member> members) : kind_(Kind::Record), members_(std::move(members)) {}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data& Data::operator=(const Data&) = default;
Data& Data::operator=(Data&&) noexcept = default;
Data::~Data() = default;

std::optional<Data> Data::Parse(std::string_view json, std::string* error) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Thrown rather than returned as false, which would make the parser drop the value and
        // carry on. The catch below turns it into an ordinary failure.
        if (depth > kDeepestNesting)
            throw std::length_error{"nested too deeply"};
        return true;
    };
    try {
        // The last two arguments let the parser throw on bad text and skip comments.
        return FromJson(Json::parse(json, limitDepth, true, true));
    } catch (const std::exception& failure) {
        if (error)
            *error = failure.what();
        return std::nullopt;
    }
}

std::string Data::ToJson() const {
    // Compact output on one line. Invalid UTF-8 is replaced, where the library's default handler
    // would throw.
    return AsJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Data::AsBool(bool fallback) const {
    return kind_ == Kind::Bool ? number_ != 0 : fallback;
}

int Data::AsInt(int fallback) const {
    // The range is checked first because casting a double that does not fit an int is undefined.
    // NaN fails the comparisons and gives the fallback; a fraction is cut towards zero, so -2.9
    // gives -2.
    return isNumber() && number_ >= INT_MIN && number_ <= INT_MAX ? static_cast<int>(number_) : fallback;
}

float Data::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}

double Data::AsDouble(double fallback) const {
    return isNumber() ? number_ : fallback;
}

std::string Data::AsString(std::string_view fallback) const {
    return isString() ? string_ : std::string{fallback};
}

Vec2 Data::AsVec2(Vec2 fallback) const {
    return AsVec3({fallback, 0});
}

Vec3 Data::AsVec3(Vec3 fallback) const {
    if (isNumber())
        return Vec3{AsFloat()};
    const Data& list = *this;
    // Each axis falls back by itself: the list [1, 2] with a fallback of (0, 0, 5) gives (1, 2,
    // 5). A value that is no list has no items and gives the whole fallback.
    return {list[0].AsFloat(fallback.x), list[1].AsFloat(fallback.y), list[2].AsFloat(fallback.z)};
}

Color Data::AsColor(Color fallback) const {
    if (items_.size() < 3)
        return Color::Parse(string_).value_or(fallback);
    const Vec3 rgb = AsVec3();
    // A list of three channels gets alpha 1, whatever alpha `fallback` has.
    return {rgb.r, rgb.g, rgb.b, (*this)[3].AsFloat(1)};
}

const Data& Data::operator[](std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &Member::name);
    return found == members_.end() ? NullData() : found->value;
}

const Data& Data::operator[](std::size_t index) const {
    return index < items_.size() ? items_[index] : NullData();
}

void Data::Set(std::string_view name, Data value) {
    // Whatever a value of another kind held is lost here. In a record, a replaced member keeps its
    // place and a new one goes to the end.
    if (!isRecord())
        *this = std::vector<Member>{};
    const auto found = std::ranges::find(members_, name, &Member::name);
    if (found == members_.end())
        members_.push_back({std::string{name}, std::move(value)});
    else
        found->value = std::move(value);
}

} // namespace corvane
