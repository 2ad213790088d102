#pragma once

#include "art/core/maker.h"

namespace corvane::art {

struct BuildOptions {
    std::string assets;
    std::string output;
    /// If not empty, only the jobs whose "kind name maker" contains this text are run.
    std::string only;
    /// Stands for the makers' code: when it changes, everything is made again.
    std::uint64_t toolVersion = 0;
    std::vector<Maker> makers = RegisteredMakers();
};

struct FinishedJob {
    std::string name;
    double seconds = 0;
};

struct BuildReport {
    std::vector<FinishedJob> made;
    std::vector<std::string> errors;
};

/// Reads every `.art` file below `assets`/art; throws DescriptionError.
Library LoadLibrary(const std::string& assets);

/// Brings the output folder up to date with the descriptions.
BuildReport Build(const BuildOptions& options);

} // namespace corvane::art
