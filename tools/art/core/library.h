#pragma once

#include "art/core/statement.h"

namespace corvane::art {

/// Every declaration of every description file, with parts, palettes, variables and loops expanded.
class Library {
public:
    explicit Library(const std::vector<Statement>& parsed);

    /// In the order of their files and lines.
    const std::vector<Statement>& declarations() const { return declarations_; }
    const Statement* find(std::string_view kind, std::string_view name) const;
    std::vector<const Statement*> all(std::string_view kind) const;
    /// The `row TABLE ...` lines directly below any declaration.
    std::vector<const Statement*> rows(std::string_view table) const;

private:
    std::vector<Statement> declarations_;
};

} // namespace corvane::art
