#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// One run of a simple page's text.
struct WebPageLine {
    enum class Kind { Heading, Paragraph, Link };

    Kind kind = Kind::Paragraph;
    std::string text;
    /// Where a link leads, as a whole address.
    std::string target;

    bool operator==(const WebPageLine&) const = default;
};

/// The headings, paragraphs and links of the HTML page at `address`. Nothing that the page refers to is loaded.
std::vector<WebPageLine> ReadWebPage(std::string_view html, std::string_view address);

} // namespace corvane
