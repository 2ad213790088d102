#pragma once

// Character classes as Unicode has them.
namespace corvane {

/// A space, a line or paragraph separator, or one of the controls that separate: tab, line feed, vertical tab, form
/// feed, carriage return and next line.
bool IsWhiteSpace(char32_t character);

} // namespace corvane
