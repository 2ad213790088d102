#pragma once

#include <string>
#include <string_view>

/// Small values that outlive the run. A change reaches the disk by the end of its frame, and a value that was stored
/// as another kind reads as missing.
namespace corvane::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void Delete(std::string_view key);

/// Writes any change now.
void Save();

} // namespace corvane::Preferences
