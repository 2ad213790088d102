#pragma once

#include "art/core/library.h"

#include <map>
#include <set>

namespace corvane::art {

/// A maker's only way to the outside. It records what was read, so that the job is redone exactly when that changes.
class Job {
public:
    Job(const Library& library, std::string assets) : library_(library), assets_(std::move(assets)) {}

    /// Another declaration, which must exist; `asker` is the line that takes the blame if it does not.
    const Statement& Get(std::string_view kind, std::string_view name, const Statement& asker);
    std::vector<const Statement*> All(std::string_view kind);
    std::vector<const Statement*> Rows(std::string_view table);
    /// A file below the assets folder, which must exist.
    std::string ReadAsset(std::string_view path, const Statement& asker);
    /// `path` is relative to the output folder and has its extension.
    void Write(std::string path, std::string bytes);

    const std::set<std::string>& inputs() const { return inputs_; }
    const std::map<std::string, std::string>& outputs() const { return outputs_; }
    /// The present state of inputs that an earlier job recorded.
    std::uint64_t fingerprint(const std::set<std::string>& inputs, std::uint64_t seed) const;

private:
    const Library& library_;
    std::string assets_;
    std::set<std::string> inputs_;
    std::map<std::string, std::string> outputs_;
};

/// Turns one declaration into files. Makers run side by side, so they share no state.
struct Maker {
    std::string_view kind;
    std::string_view name;
    void (*make)(const Statement& declaration, Job& job);
};

const std::vector<Maker>& RegisteredMakers();
bool RegisterMaker(Maker maker);

} // namespace corvane::art

/// A kind may have several makers; each declaration is one job for each of them.
#define REGISTER_MAKER(kind, function)                                                                                 \
    [[maybe_unused]] static const bool kRegistered##function =                                                         \
        ::corvane::art::RegisterMaker({kind, #function, function})

/// A kind that makes nothing itself and is only read by other makers.
#define REGISTER_KIND(kind)                                                                                            \
    [[maybe_unused]] static const bool kRegistered_##kind = ::corvane::art::RegisterMaker({#kind, "", nullptr})
