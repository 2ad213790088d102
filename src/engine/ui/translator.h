#pragma once

#include "engine/core/event.h"

#include <string>

/// Turns the text ids of screen templates into texts. The engine has no language table; the game connects its own.
namespace corvane::Translator {

using Lookup = std::function<std::string(int id, bool capitals)>;

void Connect(Lookup lookup);
/// Call after a change of language: every caption that is given by id is looked up again, and drawn
/// `extraFontSize` larger than designed.
void Refresh(int extraFontSize = 0);
int extraFontSize();
std::string Translate(int id, bool capitals = false);
Event<>& refreshed();

} // namespace corvane::Translator
