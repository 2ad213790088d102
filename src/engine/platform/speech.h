#pragma once

#include "engine/core/event.h"

#include <string>
#include <string_view>

/// The device's text-to-speech engine. Where there is none, or no display, nothing is heard.
namespace corvane::Speech {

/// Speaks with the first voice whose name contains `voiceName`, or else the default one, and returns at once.
void Say(const std::string& text, std::string_view voiceName);

/// Raised for every text, heard or not.
Event<const std::string&>& onSaid();

} // namespace corvane::Speech
