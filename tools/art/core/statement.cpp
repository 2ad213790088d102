/*
 * Reads a statement's words, options and children as typed values. The option getters share
 * `Read`, which finds the text and hands it to a converter, or returns the caller's fallback. A
 * required piece that is missing, or text that does not convert, ends in `Fail`, which throws an
 * error beginning with the statement's place, so the code after such a call may rely on the value.
 */
#include "art/core/statement.h"

#include "art/core/expression.h"
#include "art/core/hash.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace corvane::art {
namespace {

const std::string* FindOption(const Statement& statement, std::string_view key) {
    for (const auto& [name, value] : statement.options) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

// The fallback counts only if the option is absent; a malformed value fails even when there is
// one. An empty fallback makes the option required.
template <typename Value, typename Convert>
auto Read(const Statement& statement, std::string_view key, const std::optional<Value>& fallback, Convert convert) {
    if (const std::string* value = FindOption(statement, key)) {
        return Value(convert(*value));
    }
    if (!fallback) {
        statement.Fail(fmt::format("'{}' needs {}=", statement.keyword, key));
    }
    return *fallback;
}

template <typename Vector>
Vector ToVector(const Statement& statement, std::string_view value) {
    const std::vector<float> numbers = statement.toNumbers(value);
    // One number fills all components, so `2` becomes 2,2,2 in a `Vec3`, while `1,2` fails there.
    // The list is never empty, because `Split` returns at least one piece, so `front()` is valid.
    if (numbers.size() != 1 && std::ssize(numbers) != Vector::length()) {
        statement.Fail(fmt::format("'{}' should be {} numbers", value, Vector::length()));
    }
    Vector vector(numbers.front());
    std::ranges::copy(numbers, &vector[0]);
    return vector;
}

} // namespace

// Keeps empty pieces: `1,,2` gives three and an empty text gives one. The parser depends on this,
// since dropping blank lines would shift its line numbers.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

void Statement::Fail(std::string_view message) const {
    throw DescriptionError(fmt::format("{}: {}", place, message));
}

// A key passes if either list has it. The first key in neither fails, so a misspelled option is
// reported instead of being passed over.
void Statement::Allow(std::initializer_list<std::string_view> keys,
                      std::initializer_list<std::string_view> moreKeys) const {
    for (const auto& [key, value] : options) {
        if (std::ranges::count(keys, key) == 0 && std::ranges::count(moreKeys, key) == 0) {
            Fail(fmt::format("'{}' has no option '{}'", keyword, key));
        }
    }
}

const std::string& Statement::word(std::size_t index) const {
    if (index >= words.size()) {
        Fail(fmt::format("'{}' needs at least {} word(s) after it", keyword, index + 1));
    }
    return words[index];
}

bool Statement::hasWord(std::string_view text) const {
    return std::ranges::find(words, text) != words.end();
}

bool Statement::has(std::string_view key) const {
    return FindOption(*this, key) != nullptr;
}

std::string Statement::text(std::string_view key, std::optional<std::string_view> fallback) const {
    // The converter returns a view into the stored option, so the text is copied into a string of
    // its own.
    return std::string(Read(*this, key, fallback, [](std::string_view value) { return value; }));
}

float Statement::number(std::string_view key, std::optional<float> fallback) const {
    return Read(*this, key, fallback, [this](std::string_view value) { return toNumber(value); });
}

int Statement::integer(std::string_view key, std::optional<int> fallback) const {
    return Read(*this, key, fallback, [this](std::string_view value) {
        // Stays in `double`, because a `float` cannot hold every whole number above 16777216. The
        // tests come before the cast, which is undefined for values outside `int`; they also turn
        // away infinity, and NaN because it differs from itself.
        const std::optional<double> result = Evaluate(value);
        if (!result || *result != std::round(*result) || std::abs(*result) > std::numeric_limits<int>::max()) {
            Fail(fmt::format("'{}' is not a whole number", value));
        }
        return static_cast<int>(*result);
    });
}

Vec2 Statement::vec2(std::string_view key, std::optional<Vec2> fallback) const {
    return Read(*this, key, fallback, [this](std::string_view value) { return toVec2(value); });
}

Vec3 Statement::vec3(std::string_view key, std::optional<Vec3> fallback) const {
    return Read(*this, key, fallback, [this](std::string_view value) { return toVec3(value); });
}

Color Statement::color(std::string_view key, std::optional<Color> fallback) const {
    return Read(*this, key, fallback, [this](std::string_view value) { return toColor(value); });
}

float Statement::toNumber(std::string_view value) const {
    const std::optional<double> result = Evaluate(value);
    if (!result) {
        Fail(fmt::format("'{}' is not a number", value));
    }
    return static_cast<float>(*result);
}

std::vector<float> Statement::toNumbers(std::string_view value) const {
    std::vector<float> numbers;
    for (const std::string& piece : Split(value, ',')) {
        numbers.push_back(toNumber(piece));
    }
    return numbers;
}

Vec2 Statement::toVec2(std::string_view value) const {
    return ToVector<Vec2>(*this, value);
}

Vec3 Statement::toVec3(std::string_view value) const {
    return ToVector<Vec3>(*this, value);
}

// Accepts six or eight hex digits after `#`, then optionally `*` and a shade. `#ff8000*0.5` reads
// 1, 0.502 and 0 and halves them to 0.5, 0.251 and 0; alpha stays 1 because the result starts out
// white.
Color Statement::toColor(std::string_view value) const {
    constexpr std::size_t kOpaqueLength = 7;
    constexpr std::size_t kTranslucentLength = 9;
    const std::string_view code = value.substr(0, value.find('*'));
    bool valid = code.starts_with('#') && (code.size() == kOpaqueLength || code.size() == kTranslucentLength);
    Color result = kWhite;
    for (std::size_t at = 1; valid && at < code.size(); at += 2) {
        std::uint8_t byte = 0;
        // Both digits must be consumed: in `1g` the conversion stops after the first, so the
        // colour is rejected. The length test above guarantees that digits come in pairs.
        valid = std::from_chars(&code[at], &code[at] + 2, byte, 16).ptr == &code[at] + 2;
        // `at` runs over 1, 3, 5 and 7, which halve to the components 0 to 3.
        result[static_cast<int>(at / 2)] = static_cast<float>(byte) / 255;
    }
    if (!valid) {
        Fail(fmt::format("'{}' is not a colour", value));
    }
    // The code is shorter than the value only if there is a `*`, and the 1 skips that sign. A
    // shade above 1 brightens until the clamp holds a component at 1; alpha is not shaded.
    const float shade = code.size() < value.size() ? toNumber(value.substr(code.size() + 1)) : 1;
    return {glm::clamp(Vec3(result) * shade, 0.0F, 1.0F), result.a};
}

// Returns the first match or null. The pointer leads into `children`, so adding to that list may
// invalidate it.
const Statement* Statement::find(std::string_view childKeyword) const {
    const auto found = std::ranges::find(children, childKeyword, &Statement::keyword);
    return found == children.end() ? nullptr : &*found;
}

const Statement& Statement::child(std::string_view childKeyword) const {
    const Statement* found = find(childKeyword);
    if (found == nullptr) {
        Fail(fmt::format("'{}' needs a '{}' line", keyword, childKeyword));
    }
    return *found;
}

std::vector<const Statement*> Statement::all(std::string_view childKeyword) const {
    std::vector<const Statement*> found;
    for (const Statement& each : children) {
        if (each.keyword == childKeyword) {
            found.push_back(&each);
        }
    }
    return found;
}

// Replaces the value where the option stands or appends a new one, so a key is not added twice.
// The position matters, because `hash` takes options in order.
void Statement::Set(std::string_view key, std::string value) {
    for (auto& option : options) {
        if (option.first == key) {
            option.second = std::move(value);
            return;
        }
    }
    options.emplace_back(key, std::move(value));
}

// Covers the content but not `place`, so moving a declaration to another line leaves its hash
// alone.
std::uint64_t Statement::hash(std::uint64_t seed) const {
    seed = Hash(keyword, seed);
    for (const std::string& each : words) {
        seed = Hash(each, seed);
    }
    for (const auto& [key, value] : options) {
        seed = Hash(value, Hash("=", Hash(key, seed)));
    }
    // The braces feed the nesting into the hash: `b` and `c` side by side add `b{}c{}`, while `c`
    // below `b` adds `b{c{}}`.
    seed = Hash("{", seed);
    for (const Statement& each : children) {
        seed = each.hash(seed);
    }
    return Hash("}", seed);
}

} // namespace corvane::art
