#pragma once

#include <string>

namespace corvane {

/// In the current language: one of the five first ranks, or a class with its grade.
std::string RankName(int rank);

} // namespace corvane
