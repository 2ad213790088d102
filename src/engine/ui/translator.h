#pragma once

#include "engine/core/event.h"

#include <string>

/// Turns the text ids of screen templates into texts. The engine has no language table; the game connects its own.
namespace corvane::Translator {

using Lookup = std::function<std::string(int id, bool capitals)>;
/// Every text of the current language, as it may be shown.
using AllTexts = std::function<std::string()>;

/// The window draws the glyphs of the characters that `texts` are written in ahead, in frames with time to spare, so
/// that a screen's first showing finds most of them drawn.
void Connect(Lookup lookup, AllTexts texts = {});
/// Call after a change of language: every caption that is given by id is looked up again, and drawn
/// `extraFontSize` larger than designed.
void Refresh(int extraFontSize = 0);
int extraFontSize();
std::string Translate(int id, bool capitals = false);
Event<>& refreshed();
/// Each character of the current language's texts once, by code point, with the printable ASCII ones, in which names
/// and numbers are written too; no C0 or C1 controls. Worked out when first asked for after a change.
const std::u32string& characters();

} // namespace corvane::Translator
