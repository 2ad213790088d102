/*
 * Evaluates arithmetic text in one pass from left to right. Sum, Product and Factor each handle
 * one level of precedence and eat what they have read from the front of a shared rest; Evaluate
 * accepts the value only if nothing is left over, so a space also makes the text invalid.
 */
#include "art/core/expression.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace corvane::art {
namespace {

constexpr double kInvalid = std::numeric_limits<double>::quiet_NaN();
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// Recursive descent in which any fault turns the result into NaN.
struct Calculator {
    std::string_view rest;

    bool Take(std::string_view token) {
        const bool found = rest.starts_with(token);
        rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    double Sum() {
        double value = Product();
        while (rest.starts_with('+') || rest.starts_with('-')) {
            // In 1-2*3 the next product reads -2*3 as -6, which gives -5.
            value += Product(); // The sign is read as part of the next factor.
        }
        return value;
    }

    double Product() {
        double value = Factor();
        while (true) {
            if (Take("*")) {
                value *= Factor();
            } else if (Take("/")) {
                value /= Factor();
            } else if (Take("%")) {
                // The result takes the sign of the left side: -7%3 is -1.
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Bracket() {
        const double value = Sum();
        return Take(")") ? value : kInvalid;
    }

    double Factor() {
        if (Take("-")) {
            return -Factor();
        }
        if (Take("+")) {
            return Factor();
        }
        if (Take("(")) {
            return Bracket();
        }
        // The token includes the opening bracket, so Bracket() only has to find the closing one.
        if (Take("sin(")) {
            return std::sin(Bracket() * kRadiansPerDegree);
        }
        if (Take("cos(")) {
            return std::cos(Bracket() * kRadiansPerDegree);
        }
        // If no number can be read, from_chars leaves the NaN in place.
        double value = kInvalid;
        const char* end = std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return value;
    }
};

} // namespace

std::optional<double> Evaluate(std::string_view text) {
    Calculator calculator{text};
    const double value = calculator.Sum();
    return calculator.rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace corvane::art
