/*
 * Turns the text of one description file into a tree of statements. `Parse` walks the lines,
 * `ReadLine` cuts them into tokens that fill one statement, and `Outline` hangs it in the tree by
 * its indentation. The place is set before any token is read, so that every error can name it.
 */
#include "art/core/parser.h"

#include <fmt/format.h>

namespace corvane::art {
namespace {

void AddToken(Statement& statement, std::optional<std::string> key, std::string value) {
    if (key) {
        if (statement.has(*key)) {
            statement.Fail(fmt::format("'{}' is given twice", *key));
        }
        statement.options.emplace_back(std::move(*key), std::move(value));
    } else if (statement.keyword.empty()) {
        statement.keyword = std::move(value);
    } else {
        statement.words.push_back(std::move(value));
    }
}

/// Reads one token from the front of `line`.
void ReadToken(std::string_view& line, Statement& statement) {
    std::optional<std::string> key;
    std::string value;
    bool quoted = false;
    // Quotes are dropped and only take the meaning from spaces and `=`. The first bare `=` ends
    // the key and later ones belong to the value, so `a=b=c` gives `a` the value `b=c`.
    for (; !line.empty() && (quoted || line.front() != ' '); line.remove_prefix(1)) {
        if (line.front() == '"') {
            quoted = !quoted;
        } else if (line.front() == '=' && !quoted && !key) {
            key = std::exchange(value, {});
        } else {
            value += line.front();
        }
    }
    if (quoted) {
        statement.Fail("a quote is not closed");
    }
    AddToken(statement, std::move(key), std::move(value));
}

/// Adds the line's tokens to `statement`, and tells whether a backslash continues it on the next line.
bool ReadLine(std::string_view line, Statement& statement) {
    while (true) {
        // `ReadToken` takes nothing from a line that starts with a space, so without this step the
        // loop would not end.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        // A comment opens only where a token could start, so `a//b` is one word.
        if (line.empty() || line.starts_with("//")) {
            return false;
        }
        if (line == "\\") {
            return true;
        }
        ReadToken(line, statement);
    }
}

/// Hangs statements into a tree by their indentation.
class Outline {
public:
    // With levels 0, 2 and 4 open, an indent of 2 closes the last level and adds a sibling there.
    // An indent of 3 also closes it but then lies deeper than 2, which fails.
    void Add(Statement statement, std::size_t indent) {
        bool closed = false;
        for (; indent < indents_.back(); closed = true) {
            indents_.pop_back();
        }
        if (indent > indents_.back()) {
            if (closed || roots_.empty()) {
                statement.Fail("the indentation matches no line above");
            }
            indents_.push_back(indent);
        }
        std::vector<Statement>* siblings = &roots_;
        // A level opens only below an existing statement, so `back()` has an element at each step.
        for (std::size_t depth = 1; depth < indents_.size(); ++depth) {
            siblings = &siblings->back().children;
        }
        siblings->push_back(std::move(statement));
    }

    std::vector<Statement> Take() { return std::move(roots_); }

private:
    std::vector<Statement> roots_;
    // One entry for each open level, strictly rising. The 0 at the bottom is never popped, since
    // no indent is smaller.
    std::vector<std::size_t> indents_{0};
};

} // namespace

std::vector<Statement> Parse(std::string_view text, std::string_view fileName) {
    std::vector<std::string> lines = Split(text, '\n');
    for (std::string& line : lines) {
        std::erase(line, '\r');
    }
    Outline outline;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        Statement statement;
        statement.place = fmt::format("{}:{}", fileName, index + 1);
        if (lines[index].find('\t') != std::string::npos) {
            statement.Fail("use spaces, not tabs");
        }
        // Taken before continuation lines advance `index`, so a statement's first line decides its
        // depth.
        const std::size_t indent = lines[index].find_first_not_of(' ');
        while (ReadLine(lines[index], statement) && index + 1 < lines.size()) {
            ++index;
        }
        if (!statement.keyword.empty()) {
            outline.Add(std::move(statement), indent);
        } else if (!statement.options.empty()) {
            statement.Fail("a line starts with a keyword");
        }
    }
    return outline.Take();
}

} // namespace corvane::art
