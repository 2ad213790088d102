// `insignia RANK mark= count= [grade=] metal= ground=` draws a rank as a shield with its marks and a pip for each
// grade.

#include "art/core/maker.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace corvane::art {
namespace {

// Everything is drawn on a square of 120 units.
constexpr float kMiddle = 60;
constexpr std::string_view kShield = "M60 5L108 17V80Q108 90 99 95L60 116L21 95Q12 90 12 80V17Z";
// Follows the right side of `kShield` down to its foot and closes along the middle line. The two
// outlines have to change together, or the shade will leave the shield's edge.
constexpr std::string_view kShadedHalf = "M60 5L108 17V80Q108 90 99 95L60 116Z";

/// Where the marks stand, and how large they are.
struct Arrangement {
    // Distance from a star's centre to its tips; it shrinks as the marks grow in number, so that
    // they fit the shield.
    float radius;
    // Offsets from the middle of the group, with y downwards. The number of places is the number
    // of marks drawn.
    std::vector<Vec2> places;
};

/// For one to five marks that stand side by side.
const Arrangement kArrangements[] = {
    {30, {{0, 0}}},
    {20, {{-20, 0}, {20, 0}}},
    {18, {{0, -14}, {-19, 13}, {19, 13}}},
    {15.5f, {{-17, -14}, {17, -14}, {-17, 15}, {17, 15}}},
    {13.5f, {{-15, -13}, {15, -13}, {-27, 13}, {0, 13}, {27, 13}}},
};

// Zero turns is the top and the angle grows clockwise, since y runs downwards.
Vec2 OnCircle(Vec2 centre, float radius, float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    return centre + radius * Vec2{std::sin(angle), -std::cos(angle)};
}

/// Each point has a lit and a shaded side, which makes it stand out like struck metal.
std::string Star(Vec2 centre, float radius, int points, float waist) {
    std::string outline;
    std::string shade;
    for (int i = 0; i < points; ++i) {
        const float turns = static_cast<float>(i) / static_cast<float>(points);
        const Vec2 tip = OnCircle(centre, radius, turns);
        const Vec2 notch = OnCircle(centre, radius * waist, turns + 0.5f / static_cast<float>(points));
        const std::string edge = fmt::format("{:.1f} {:.1f} {:.1f} {:.1f} ", tip.x, tip.y, notch.x, notch.y);
        outline += edge;
        // A triangle from the tip to the notch that follows it and back to the centre. It darkens
        // the clockwise half of the point and leaves the other half lit. `edge` ends in a space,
        // so the centre can follow directly.
        shade += fmt::format("M{}{:.1f} {:.1f}Z", edge, centre.x, centre.y);
    }
    return fmt::format(R"(<polygon points="{}"/><path fill="#000" fill-opacity=".27" d="{}"/>)", outline, shade);
}

std::string Stack(std::string_view shape, int count, float pitch, float middleY) {
    std::string marks;
    for (int i = 0; i < count; ++i) {
        // Spreads the marks evenly around `middleY`: three marks with a pitch of 16 around 50
        // stand at 34, 50 and 66. The shape has to start with a relative move, as it continues
        // from this point.
        const float y = middleY + pitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        marks += fmt::format(R"(<path d="M{} {:.1f}{}"/>)", kMiddle, y, shape);
    }
    return marks;
}

std::string Stars(int count, float middleY, int points, float waist) {
    // Relies on Marks having checked that the count is one to five.
    const Arrangement& arrangement = kArrangements[count - 1];
    std::string marks;
    for (const Vec2& place : arrangement.places) {
        marks += Star(Vec2{kMiddle, middleY} + place, arrangement.radius, points, waist);
    }
    return marks;
}

std::string Marks(const Statement& insignia, float middleY) {
    const std::string mark = insignia.text("mark");
    const int count = insignia.integer("count");
    // The limit comes from the table for stars, but it holds for stacked marks too.
    if (count < 1 || count > std::ssize(kArrangements)) {
        insignia.Fail("an insignia has one to five marks");
    }
    if (mark == "ring") {
        // The outer circle and the inner one run in opposite directions, so the default fill rule
        // leaves the middle open.
        return Stack("m0-22a22 22 0 0 0 0 44a22 22 0 0 0 0-44zm0 10a12 12 0 0 1 0 24a12 12 0 0 1 0-24z", count, 0,
                     middleY);
    }
    if (mark == "bar") {
        return Stack("m-29-5.5h58v11h-58z", count, 16, middleY);
    }
    if (mark == "chevron") {
        return Stack("m0-14l32 16v12l-32-16l-32 16v-12z", count, 17, middleY);
    }
    if (mark == "diamond") {
        return Stars(count, middleY, 4, 0.58f);
    }
    if (mark == "burst") {
        return Stars(count, middleY, 8, 0.6f);
    }
    if (mark != "star") {
        insignia.Fail(fmt::format("'{}' is no mark", mark));
    }
    return Stars(count, middleY, 5, 0.42f);
}

std::string Pips(int grade) {
    constexpr float kPitch = 12;
    std::string pips;
    for (int i = 0; i < grade; ++i) {
        // Centres the row: two pips stand at 54 and 66, three at 48, 60 and 72. Grade 0 draws
        // none.
        const float x = kMiddle + kPitch * (static_cast<float>(i) - static_cast<float>(grade - 1) / 2);
        pips += fmt::format(R"(<circle cx="{:.1f}" cy="90" r="4.6"/>)", x);
    }
    return pips;
}

std::string Svg(const Statement& insignia, int size) {
    const int grade = insignia.integer("grade", 0);
    // The view box stays at 120 units, so `size` scales the finished picture without moving
    // anything. The shade is painted before the outline, which keeps its full colour. With pips at
    // the foot, the marks move up from 57 to 50.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 120 120">)"
                       R"(<path fill="{1}" d="{3}"/><path fill="#000" fill-opacity=".2" d="{4}"/>)"
                       R"(<path fill="none" stroke="{2}" stroke-width="4" stroke-linejoin="round" d="{3}"/>)"
                       R"(<g fill="{2}">{5}{6}</g></svg>)",
                       size, insignia.text("ground"), insignia.text("metal"), kShield, kShadedHalf,
                       Marks(insignia, grade > 0 ? 50 : 57), Pips(grade));
}

void MakeInsignia(const Statement& insignia, Job& job) {
    insignia.Allow({"mark", "count", "grade", "metal", "ground"});
    job.Write(fmt::format("UI/Lobby/Image/RankImage/66x66/s_rank_{}.svg", insignia.name()), Svg(insignia, 66));
    job.Write(fmt::format("UI/Lobby/Image/RankImage/120x120/rank_{}.svg", insignia.name()), Svg(insignia, 120));
}

} // namespace

REGISTER_MAKER("insignia", MakeInsignia);

} // namespace corvane::art
