#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// Masks the listed words in what the player types.
class WordFilter {
public:
    /// The words are separated by '/'; spaces do not count.
    explicit WordFilter(std::string_view list = {});

    /// With the shipped list, of which it leaves a copy in the persistent folder. Without one it masks nothing.
    static WordFilter Load();

    /// One asterisk for each character, whatever its case. Each word sees what the earlier ones have left.
    std::string Mask(std::string_view line) const;

private:
    std::vector<std::u32string> words_;
};

} // namespace corvane
