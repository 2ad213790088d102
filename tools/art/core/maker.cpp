/*
 * Gives a maker its access to the library and the assets, notes what it obtains and holds its
 * finished files in memory. The notes are short strings that `fingerprint` can resolve again
 * later, without running the maker, to hash what those inputs hold now. Makers themselves enter
 * one shared list through `RegisterMaker`.
 */
#include "art/core/maker.h"

#include "art/core/hash.h"
#include "engine/core/files.h"

#include <fmt/format.h>

namespace corvane::art {
namespace {

// An input is one of these letters and then what was asked for.
constexpr char kOneDeclaration = 'D';
constexpr char kWholeKind = 'K';
constexpr char kTableRows = 'R';
constexpr char kAssetFile = 'F';

// A static inside a function is built on first use, so the list is ready even if a registration in
// another source file runs before this file's globals are set up.
std::vector<Maker>& Makers() {
    static std::vector<Maker> makers;
    return makers;
}

std::vector<const Statement*> Resolve(const Library& library, char type, std::string_view subject) {
    if (type == kWholeKind) {
        return library.all(subject);
    }
    if (type == kTableRows) {
        return library.rows(subject);
    }
    // The input `Dmaterial oak` arrives here as `material oak` and is cut at the first space, so a
    // name may hold spaces but a kind may not.
    const std::size_t space = subject.find(' ');
    const Statement* found = library.find(subject.substr(0, space), subject.substr(space + 1));
    return found != nullptr ? std::vector{found} : std::vector<const Statement*>{};
}

} // namespace

const Statement& Job::Get(std::string_view kind, std::string_view name, const Statement& asker) {
    const Statement* found = library_.find(kind, name);
    if (found == nullptr) {
        asker.Fail(fmt::format("there is no {} '{}'", kind, name));
    }
    inputs_.insert(fmt::format("{}{} {}", kOneDeclaration, kind, name));
    return *found;
}

std::vector<const Statement*> Job::All(std::string_view kind) {
    // Noted even if nothing matches, so that the first declaration of this kind changes the
    // fingerprint later.
    inputs_.insert(fmt::format("{}{}", kWholeKind, kind));
    return library_.all(kind);
}

std::vector<const Statement*> Job::Rows(std::string_view table) {
    inputs_.insert(fmt::format("{}{}", kTableRows, table));
    return library_.rows(table);
}

std::string Job::ReadAsset(std::string_view path, const Statement& asker) {
    std::optional<std::string> bytes = Files::Read(fmt::format("{}/{}", assets_, path));
    if (!bytes) {
        asker.Fail(fmt::format("cannot read '{}'", path));
    }
    inputs_.insert(fmt::format("{}{}", kAssetFile, path));
    return std::move(*bytes);
}

void Job::Write(std::string path, std::string bytes) {
    if (!Files::StaysInside(path)) {
        throw std::runtime_error(fmt::format("'{}' lies outside the output folder", path));
    }
    // `path` is copied rather than moved because the message below still needs it.
    if (!outputs_.emplace(path, std::move(bytes)).second) {
        throw std::runtime_error(fmt::format("'{}' is written twice", path));
    }
}

std::uint64_t Job::fingerprint(const std::set<std::string>& inputs, std::uint64_t seed) const {
    // The set is sorted, so the order of a maker's requests has no influence. A declaration that
    // has since gone adds no hash of its own, and an unreadable file counts as empty.
    for (const std::string& input : inputs) {
        const std::string subject = input.substr(1);
        seed = Hash(input, seed);
        if (input.front() == kAssetFile) {
            seed = Hash(Files::Read(assets_ + '/' + subject).value_or(""), seed);
            continue;
        }
        for (const Statement* statement : Resolve(library_, input.front(), subject)) {
            seed = statement->hash(seed);
        }
    }
    return seed;
}

const std::vector<Maker>& RegisteredMakers() {
    return Makers();
}

bool RegisterMaker(Maker maker) {
    Makers().push_back(maker);
    return true;
}

} // namespace corvane::art
