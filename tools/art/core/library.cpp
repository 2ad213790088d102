/*
 * Turns parsed statements into plain declarations, with parts, palettes, variables, loops and
 * conditions worked out. The constructor first shows each top-level statement to the expander and
 * then walks them all again, so a part may be used above the line that defines it. Expansion is
 * recursive: a line's text is substituted in the current scope, and its keyword then decides
 * whether it steers the expansion or goes to the output with its expanded children. Lookups return
 * pointers into the finished list, so they must not outlive the library.
 */
#include "art/core/library.h"

#include "art/core/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace corvane::art {
namespace {

// Uses may nest 32 deep and the 33rd fails. A part that uses itself passes if an `if` ends the
// recursion sooner, while an endless one gets an error in place of a stack overflow.
constexpr int kDeepestUse = 32;

using Variables = std::map<std::string, std::string, std::less<>>;

/// What a line sees where it stands.
struct Scope {
    Variables variables;
    std::vector<Statement> body; ///< The lines below the `use` that is being expanded.
    int depth = 0;
};

// The cast is needed because `isalnum` is undefined for negative values, which bytes above 127
// have wherever `char` is signed.
bool IsNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_' || letter == '.';
}

/// Resolves `part`, `palette`, `use`, `body`, `let`, `repeat`, `each`, `if` and `$variables`.
class Expander {
public:
    // Keeps a pointer to the part, so the parsed statements must outlive the expander. All
    // definitions have to be in before the first `Expand`, since `Use` looks parts up at once.
    void Define(const Statement& definition) {
        if (definition.keyword == "part") {
            const auto [earlier, added] = parts_.emplace(definition.name(), &definition);
            if (!added) {
                definition.Fail(fmt::format("this part already stands at {}", earlier->second->place));
            }
        } else if (definition.keyword == "palette") {
            DefinePalette(definition);
        }
    }

    // Takes the scope by value, so a `let` reaches the later lines of its own block and the blocks
    // below them, and ends with the block.
    void Expand(const std::vector<Statement>& lines, Scope scope, std::vector<Statement>& out) const {
        for (const Statement& line : lines) {
            if (line.keyword != "part" && line.keyword != "palette") {
                ExpandLine(line, scope, out);
            }
        }
    }

private:
    // Entries are filed as palette, dot, entry: the line `cloth #204060` below `palette forest`
    // becomes `forest.cloth`. Two blocks of the same palette merge as long as no entry repeats.
    // The value is stored as written, without substitution, because there is no scope yet.
    void DefinePalette(const Statement& palette) {
        for (const Statement& entry : palette.children) {
            if (!palettes_.emplace(palette.name() + '.' + entry.keyword, entry.word(0)).second) {
                entry.Fail("the palette already has this entry");
            }
        }
    }

    void ExpandLine(const Statement& line, Scope& scope, std::vector<Statement>& out) const {
        if (line.keyword == "let") {
            // Options are taken in order, so in `let a=2 b=$a` the second already sees the first
            // and becomes 2.
            for (const auto& [key, value] : line.options) {
                scope.variables[key] = Substitute(value, line, scope);
            }
            return;
        }
        // The keyword is substituted as well, so the tests below work on its final text and a
        // variable may supply it.
        Statement head = Substituted(line, scope);
        if (head.keyword == "use") {
            Use(head, line.children, scope, out);
        } else if (head.keyword == "body") {
            // `Use` has already expanded these lines, so they are copied as they are, and a part
            // may hold `body` more than once.
            out.insert(out.end(), scope.body.begin(), scope.body.end());
        } else if (head.keyword == "repeat" || head.keyword == "each") {
            Loop(head, line.children, scope, out);
        } else if (head.keyword == "if") {
            if (Holds(head)) {
                Expand(line.children, scope, out);
            }
        } else {
            Expand(line.children, scope, head.children);
            out.push_back(std::move(head));
        }
    }

    // Compares text, not numbers: a single word is false if it is empty, `0` or `no`, so `0.0`
    // counts as true. Without any word, `word(1)` fails.
    static bool Holds(const Statement& condition) {
        if (condition.words.size() == 1) {
            return !condition.name().empty() && condition.name() != "0" && condition.name() != "no";
        }
        const std::string& relation = condition.word(1);
        if (relation != "is" && relation != "not") {
            condition.Fail("write 'if VALUE', 'if VALUE is A B...' or 'if VALUE not A B...'");
        }
        // In `if oak not oak pine` the value is listed but the relation is not `is`, so the two
        // sides differ and the result is false. With nothing after the relation, `is` gives false
        // and `not` gives true.
        const bool listed = std::count(condition.words.begin() + 2, condition.words.end(), condition.name()) > 0;
        return listed == (relation == "is");
    }

    void Loop(const Statement& head, const std::vector<Statement>& lines, Scope scope,
              std::vector<Statement>& out) const {
        const std::string& variable = head.name();
        std::vector<std::string> values(head.words.begin() + 1, head.words.end());
        // `repeat i 3` runs with 0, 1 and 2. The count is rounded to the nearest whole number, and
        // zero or less gives no turns.
        if (head.keyword == "repeat") {
            values.clear();
            for (long index = 0, count = std::lround(head.toNumber(head.word(1))); index < count; ++index) {
                values.push_back(std::to_string(index));
            }
        }
        for (const std::string& value : values) {
            // Set in this loop's own copy of the scope, which `Expand` copies again, so a `let`
            // made in one turn is gone in the next.
            scope.variables[variable] = value;
            Expand(lines, scope, out);
        }
    }

    // Expands a part in a fresh scope that starts with just its parameters, so the caller's
    // variables are hidden from it while palettes stay visible.
    void Use(const Statement& use, const std::vector<Statement>& body, const Scope& caller,
             std::vector<Statement>& out) const {
        const auto found = parts_.find(use.name());
        if (found == parts_.end()) {
            use.Fail(fmt::format("there is no part '{}'", use.name()));
        }
        if (caller.depth >= kDeepestUse) {
            use.Fail(fmt::format("the part '{}' uses itself", use.name()));
        }
        const Statement& part = *found->second;
        Scope scope{Arguments(use, part), {}, caller.depth + 1};
        // The body belongs to the caller, so it is expanded with the caller's variables and depth,
        // and a `body` line within it means the caller's own body.
        Expand(body, caller, scope.body);

        // Placement that the part does not take itself applies to all of it.
        Statement group{"group", {}, {}, {}, use.place};
        // With `part lamp size=1`, the line `use lamp size=2 at=0,3,0` gives `size` to the part
        // and `at` to the group. The test reads `scope.variables`, so it must run before the scope
        // is moved away below.
        for (const auto& [key, value] : use.options) {
            if (scope.variables.contains(key)) {
                continue;
            }
            if (key != "at" && key != "rot" && key != "scale") {
                use.Fail(fmt::format("the part '{}' has no parameter '{}'", use.name(), key));
            }
            group.Set(key, value);
        }
        // Without placement there is no group, and the part's lines land directly in `out`.
        Expand(part.children, std::move(scope), group.options.empty() ? out : group.children);
        if (!group.options.empty()) {
            out.push_back(std::move(group));
        }
    }

    // The words after a part's name are required parameters and its options are parameters with
    // defaults. A default sees the parameters before it: for `part box w h=$w`, the line `use box
    // w=3` makes `h` 3 as well.
    Variables Arguments(const Statement& use, const Statement& part) const {
        Scope scope;
        for (std::size_t index = 1; index < part.words.size(); ++index) {
            scope.variables[part.words[index]] = use.text(part.words[index]);
        }
        for (const auto& [key, fallback] : part.options) {
            scope.variables[key] = use.has(key) ? use.text(key) : Substitute(fallback, part, scope);
        }
        // A member of a local is not moved implicitly, so a plain return would copy the map.
        return std::move(scope.variables);
    }

    // Leaves the children to the caller and keeps `place`, so that later errors name the source
    // line. Words are not split again, so a value with spaces stays one word.
    Statement Substituted(const Statement& line, const Scope& scope) const {
        Statement head{Substitute(line.keyword, line, scope), {}, {}, {}, line.place};
        for (const std::string& word : line.words) {
            head.words.push_back(Substitute(word, line, scope));
        }
        for (const auto& [key, value] : line.options) {
            head.options.emplace_back(Substitute(key, line, scope), Substitute(value, line, scope));
        }
        return head;
    }

    // Goes from left to right and does not rescan what it inserts. The name is itself substituted
    // first: with `theme` as `forest`, `${$theme.cloth}` looks up `forest.cloth`.
    std::string Substitute(std::string_view text, const Statement& line, const Scope& scope) const {
        std::string result;
        for (std::size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$')) {
            result += text.substr(0, at);
            text.remove_prefix(at + 1);
            const bool braced = text.starts_with('{');
            const std::size_t length = braced ? BracedLength(text, line) : NameLength(text, scope);
            const std::string_view name = braced ? text.substr(1, length - 2) : text.substr(0, length);
            result += Value(Substitute(name, line, scope), line, scope);
            text.remove_prefix(length);
        }
        return result += text;
    }

    // Needs text that starts with `{`. Counts nested braces and returns the length including the
    // outer pair: 14 for `{$theme.cloth}`, from which the caller cuts the 12 characters between.
    static std::size_t BracedLength(std::string_view text, const Statement& line) {
        int depth = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            depth += (text[at] == '{' ? 1 : 0) - (text[at] == '}' ? 1 : 0);
            if (depth == 0) {
                return at + 1;
            }
        }
        line.Fail("a '${' is not closed");
    }

    /// A dot is part of the name if that names a palette's entry; in `${$theme.cloth}` it ends a variable.
    std::size_t NameLength(std::string_view text, const Scope& scope) const {
        const std::string_view name(text.begin(), std::ranges::find_if_not(text, IsNameLetter));
        const std::string_view first = name.substr(0, name.find('.'));
        // If `size` is 2 and no palette entry is called `size.5`, `$size.5` takes four letters as
        // the name and leaves `.5`, which gives `2.5`.
        return !palettes_.contains(name) && scope.variables.contains(first) ? first.size() : name.size();
    }

    // The scope is searched first, so a variable hides a palette entry of the same name. Only a
    // name found in neither is evaluated as a number.
    std::string Value(const std::string& name, const Statement& line, const Scope& scope) const {
        for (const Variables* variables : {&scope.variables, &palettes_}) {
            if (const auto found = variables->find(name); found != variables->end()) {
                // Just palette entries can trip this, because variables are substituted before
                // they are stored.
                if (found->second.find('$') != std::string::npos) {
                    line.Fail(fmt::format("the palette entry '{}' may not hold a variable", name));
                }
                return found->second;
            }
        }
        if (const std::optional<double> number = Evaluate(name)) {
            // Ten significant digits drop rounding noise: 0.30000000000000004 becomes `0.3`.
            return fmt::format("{:.10g}", *number);
        }
        line.Fail(fmt::format("'${}' is not defined", name));
    }

    std::map<std::string, const Statement*> parts_;
    Variables palettes_;
};

} // namespace

Library::Library(const std::vector<Statement>& parsed) {
    Expander expander;
    for (const Statement& statement : parsed) {
        expander.Define(statement);
    }
    expander.Expand(parsed, {}, declarations_);

    // Holds pointers into `declarations_`, so it is filled only once that list has stopped
    // growing. The key joins kind and name, so two kinds may share a name.
    std::map<std::string, const Statement*> seen;
    for (const Statement& declaration : declarations_) {
        const auto [earlier, added] = seen.emplace(declaration.keyword + ' ' + declaration.name(), &declaration);
        if (!added) {
            declaration.Fail(fmt::format("'{}' already stands at {}", earlier->first, earlier->second->place));
        }
    }
}

// Null if nothing matches. The constructor rejects a repeated kind and name, so the first match is
// the only one.
const Statement* Library::find(std::string_view kind, std::string_view name) const {
    const auto found = std::ranges::find_if(
        declarations_, [&](const Statement& each) { return each.keyword == kind && each.name() == name; });
    return found == declarations_.end() ? nullptr : &*found;
}

std::vector<const Statement*> Library::all(std::string_view kind) const {
    std::vector<const Statement*> found;
    for (const Statement& declaration : declarations_) {
        if (declaration.keyword == kind) {
            found.push_back(&declaration);
        }
    }
    return found;
}

// One table may be spread over several declarations; its rows come out in declaration order, then
// line order.
std::vector<const Statement*> Library::rows(std::string_view table) const {
    std::vector<const Statement*> found;
    for (const Statement& declaration : declarations_) {
        for (const Statement& line : declaration.children) {
            if (line.keyword == "row" && line.name() == table) {
                found.push_back(&line);
            }
        }
    }
    return found;
}

} // namespace corvane::art
