// `emblem ID symbol= tier=` draws an emblem: a symbol struck in metal on a frame that grows grander with the tier.
// `titleplate ID symbol= tier= text= words=` draws a title: a plate with a small medallion and the title's words, once
// with `text` and once for each language with the line `words` of the texts' table.
//
// Tiers run from 1 (bronze medallion) through 2 (silver hexagon) and 3 (gold shield) to 4 (crimson in a golden star).

#include "art/core/maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace corvane::art {
namespace {

// Symbols and frames are drawn on a square of 120 units around (60, 60).
constexpr float kMiddle = 60;

struct Tier {
    std::string_view metal;
    std::string_view ground;
    std::string_view glow;
};

// Ordered by tier, so tier 1 is entry 0. TierOf takes its upper limit from the length of this
// table, but its message and the cases in Frame name tiers by number and have to follow a new row.
constexpr Tier kTiers[] = {
    {"#D89A5B", "#2E2119", "#6B4527"},
    {"#DCE5EE", "#1C2836", "#4A6784"},
    {"#FFC63A", "#2F2610", "#8A6414"},
    {"#FFD45E", "#5A1624", "#B8323F"},
};

// The point after `turns` full turns, where 0 is the top and the angle grows clockwise, because y
// runs downwards in SVG. A quarter turn at radius 10 lands 10 units right of the centre.
Vec2 OnCircle(Vec2 centre, float radius, float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    return centre + radius * Vec2{std::sin(angle), -std::cos(angle)};
}

// Lists tips and notches in turn for an SVG polygon, which closes itself. A notch lies half a step
// after its tip, at `radius * waist`: five points put tips at 0, 0.2 and 0.4 turns and so on, with
// notches at 0.1, 0.3 and 0.5.
std::string StarPoints(Vec2 centre, float radius, int points, float waist, float turn = 0) {
    std::string outline;
    for (int i = 0; i < points; ++i) {
        const float turns = turn + static_cast<float>(i) / static_cast<float>(points);
        const Vec2 tip = OnCircle(centre, radius, turns);
        const Vec2 notch = OnCircle(centre, radius * waist, turns + 0.5f / static_cast<float>(points));
        outline += fmt::format("{:.1f},{:.1f} {:.1f},{:.1f} ", tip.x, tip.y, notch.x, notch.y);
    }
    return outline;
}

// Draws the shape twice, the second time with x replaced by 120 - x, so a point at 18 shows up
// again at 102. The caller draws the left half only.
std::string Mirrored(std::string_view shape) {
    return fmt::format(R"~({0}<g transform="matrix(-1 0 0 1 120 0)">{0}</g>)~", shape);
}

/// The symbol, in the metal colour `metal` on the ground `ground`.
std::string Symbol(const Statement& badge, std::string_view metal, std::string_view ground) {
    const std::string symbol = badge.text("symbol");
    if (symbol == "crosshair") {
        return fmt::format(R"~(<g fill="none" stroke="{0}" stroke-width="6"><circle cx="60" cy="60" r="21"/>)~"
                           R"~(<path d="M60 29v16M60 75v16M29 60h16M75 60h16"/></g><circle cx="60" cy="60" r="5" )~"
                           R"~(fill="{0}"/>)~",
                           metal);
    }
    if (symbol == "burst") {
        return fmt::format(R"~(<polygon fill="{}" points="{}"/><circle cx="60" cy="60" r="9" fill="{}"/>)~", metal,
                           StarPoints({kMiddle, kMiddle}, 32, 8, 0.5f), ground);
    }
    if (symbol == "chevron") {
        return fmt::format(R"~(<path fill="{}" d="M60 30l30 15v11L60 41 30 56V45zM60 50l30 15v11L60 61 30 76V65z)~"
                           R"~(M60 70l30 15v11L60 81 30 96V85z"/>)~",
                           metal);
    }
    if (symbol == "shield") {
        return fmt::format(R"~(<path fill="{0}" d="M60 28l28 8v22c0 17-12 28-28 35-16-7-28-18-28-35V36z"/>)~"
                           R"~(<path fill="{1}" d="M60 38l18 5v15c0 11-8 19-18 24z"/>)~",
                           metal, ground);
    }
    if (symbol == "cross") {
        // The second path lays thin black over the right half, so the cross looks lit from the
        // left whatever the metal.
        return fmt::format(R"~(<path fill="{}" d="M51 30h18v21h21v18H69v21H51V69H30V51h21z"/>)~"
                           R"~(<path fill="#000" fill-opacity=".22" d="M60 30h9v21h21v9H60z"/>)~",
                           metal);
    }
    if (symbol == "eye") {
        return fmt::format(
            R"~(<path fill="{0}" d="M24 60c10-16 23-24 36-24s26 8 36 24c-10 16-23 24-36 24S34 76 24 60z"/>)~"
            R"~(<circle cx="60" cy="60" r="14" fill="{1}"/><circle cx="60" cy="60" r="6" fill="{0}"/>)~",
            metal, ground);
    }
    if (symbol == "bolt") {
        return fmt::format(R"~(<path fill="{}" d="M68 24L38 66h18l-8 30 34-44H64z"/>)~", metal);
    }
    if (symbol == "helmet") {
        return fmt::format(R"~(<path fill="{0}" d="M32 70c0-20 12-34 28-34s28 14 28 34z"/>)~"
                           R"~(<path fill="{0}" d="M24 72h72v9H24z"/><path fill="{1}" d="M58 38h4v30h-4z"/>)~",
                           metal, ground);
    }
    if (symbol == "blades") {
        // One upright blade, turned 40 degrees each way around the middle so that the two copies
        // cross.
        const std::string blade =
            fmt::format(R"~(<path fill="{}" d="M57 22h6l4 10v40H53V32zM47 72h26v6H47zM56 78h8v16h-8z"/>)~", metal);
        return fmt::format(R"~(<g transform="rotate(40 60 60)">{0}</g><g transform="rotate(-40 60 60)">{0}</g>)~",
                           blade);
    }
    if (symbol == "wings") {
        return Mirrored(fmt::format(R"~(<path fill="{}" d="M56 74C46 52 34 44 18 44c6 5 10 10 12 16-5-2-10-2-14 0 )~"
                                    R"~(8 3 15 8 19 14-4 0-8 1-10 4 12 2 22 0 31-4z"/>)~",
                                    metal)) +
               fmt::format(R"~(<circle cx="60" cy="62" r="8" fill="{}"/>)~", metal);
    }
    if (symbol == "crown") {
        return fmt::format(R"~(<path fill="{0}" d="M30 80l-4-38 17 14 17-24 17 24 17-14-4 38z"/>)~"
                           R"~(<path fill="{0}" d="M30 84h60v8H30z"/><circle cx="60" cy="66" r="5" fill="{1}"/>)~",
                           metal, ground);
    }
    // The star comes last, so that one test rejects unknown names and lets the star through to the
    // return below.
    if (symbol != "star") {
        badge.Fail(fmt::format("'{}' is no symbol", symbol));
    }
    return fmt::format(R"~(<polygon fill="{}" points="{}"/>)~", metal, StarPoints({kMiddle, kMiddle}, 32, 5, 0.42f));
}

// White fades out by 55 percent of the height, then black grows towards the foot. Shapes refer to
// it by its id, so it must stand in the `defs` of each SVG that uses `url(#shine)`.
constexpr std::string_view kShine =
    R"~(<linearGradient id="shine" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF" stop-opacity=".2"/>)~"
    R"~(<stop offset=".55" stop-color="#FFF" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".3"/>)~"
    R"~(</linearGradient>)~";

/// The frame's shape, filled with the ground and the shine, and outlined in metal.
std::string Frame(int tier, const Tier& colours) {
    // Takes elements without their angle brackets, because the outer one is written three times:
    // ground, then shine, then outline, each painted over the last.
    auto shape = [&](std::string_view element, std::string_view inner) {
        return fmt::format(
            R"~(<{0} fill="{1}"/><{0} fill="url(#shine)"/><{0} fill="none" stroke="{2}" stroke-width="4" )~"
            R"~(stroke-linejoin="round"/><{3} fill="none" stroke="{2}" stroke-opacity=".45" )~"
            R"~(stroke-width="1.5"/>)~",
            element, colours.ground, colours.metal, inner);
    };
    switch (tier) {
    case 1: return shape(R"~(circle cx="60" cy="60" r="50")~", R"~(circle cx="60" cy="60" r="42")~");
    case 2:
        return shape(R"~(path d="M60 6l47 27v54l-47 27-47-27V33z")~",
                     R"~(path d="M60 15l39 22.5v45L60 105l-39-22.5v-45z")~");
    case 3:
        return shape(R"~(path d="M60 6l46 12v44c0 26-20 42-46 52C34 104 14 88 14 62V18z")~",
                     R"~(path d="M60 15l37 10v37c0 21-16 35-37 43-21-8-37-22-37-43V25z")~");
    // The star's notches lie at 58 * 0.8 = 46.4 units and the disc with half its outline reaches
    // 41 + 2 = 43, so a rim of star shows all round.
    default:
        return fmt::format(R"~(<polygon fill="{}" points="{}"/>)~", colours.metal,
                           StarPoints({kMiddle, kMiddle}, 58, 12, 0.8f)) +
               shape(R"~(circle cx="60" cy="60" r="41")~", R"~(circle cx="60" cy="60" r="35")~");
    }
}

// Checks the number before it becomes an index. Both callers ask for the colours before they draw,
// so Frame and Stripes need no check of their own.
const Tier& TierOf(const Statement& badge) {
    const int tier = badge.integer("tier");
    if (tier < 1 || tier > std::ssize(kTiers)) {
        badge.Fail("a tier is 1 to 4");
    }
    return kTiers[tier - 1];
}

/// A soft light behind the symbol, in rings that fade outwards.
std::string Glow(std::string_view colour) {
    std::string rings;
    // The radii are 36, 29, 22 and 15. The discs overlap, so the light builds up inwards: one
    // layer covers 22 percent at the rim, four cover 1 - 0.78^4, about 63 percent, at the centre.
    for (int i = 0; i < 4; ++i)
        rings += fmt::format(R"~(<circle cx="60" cy="60" r="{}" fill="{}" fill-opacity=".22"/>)~", 36 - 7 * i, colour);
    return rings;
}

void MakeEmblem(const Statement& emblem, Job& job) {
    emblem.Allow({"symbol", "tier"});
    const Tier& colours = TierOf(emblem);
    const int tier = emblem.integer("tier");
    // The symbol sits a little smaller inside the grander frames.
    const float scale = tier == 4 ? 0.78f : 0.92f;
    // SVG paints in order: frame, glow, then symbol. Moving the middle to the origin before
    // scaling keeps the symbol centred; at 0.78 a point at x = 24 goes to 60 - 36 * 0.78, about
    // 32. Scaling alone would pull it towards the top left corner.
    job.Write(fmt::format("UI/Lobby/Image/EmblemImage/emblem_{}.svg", emblem.name()),
              fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 120 120">)~"
                          R"~(<defs>{}</defs>{}{})~"
                          R"~(<g transform="translate(60 60) scale({}) translate(-60 -60)">{}</g></svg>)~",
                          kShine, Frame(tier, colours), Glow(colours.glow), scale,
                          Symbol(emblem, colours.metal, colours.ground)));
}

/// Marks at the right end of the plate, one for each tier.
std::string Stripes(int tier, std::string_view metal) {
    std::string stripes;
    for (int i = 0; i < tier; ++i) {
        // The first mark is the rightmost and later ones step left, so tier 3 has them at 404, 391
        // and 378.
        const float x = 404 - 13 * static_cast<float>(i);
        stripes += fmt::format(R"~(<path d="M{:.0f} 10h7l-11 40h-7z"/>)~", x);
    }
    return fmt::format(R"~(<g fill="{}" fill-opacity=".8">{}</g>)~", metal, stripes);
}

/// The fields of one line of the texts' table; a field in double quotes may hold commas and doubled quotes.
std::vector<std::string> CsvFields(std::string_view line) {
    // Starts with one empty field, so an empty line yields one field and n commas outside quotes
    // yield n + 1.
    std::vector<std::string> fields(1);
    bool isQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A doubled quote inside a quoted field stands for one quote. It has to be tested before
        // the single quote, which would end the quoting: `"a ""b"", c"` is one field that reads `a
        // "b", c`.
        if (c == '"' && isQuoted && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            isQuoted = !isQuoted;
        } else if (c == ',' && !isQuoted) {
            fields.emplace_back();
        } else if (c != '\r') {
            // Carriage returns are dropped, so a table with Windows line ends leaves none on the
            // last field.
            fields.back() += c;
        }
    }
    return fields;
}

/// The line of the texts' table with that id: Korean, English, Thai and Filipino after the id.
std::vector<std::string> TextLine(int id, const Statement& asker, Job& job) {
    const std::string table = job.ReadAsset("CSV/Language.csv", asker);
    // The comma is part of the key: without it, 12 would also match a line that starts with 123.
    const std::string start = fmt::format("{},", id);
    for (std::size_t at = 0; at < table.size();) {
        // Without a line break at the end of the table, `find` gives npos, which the minimum
        // brings down to the table's size. Lines are cut before quotes are read, so an entry must
        // stand on one line.
        const std::size_t end = std::min(table.find('\n', at), table.size());
        if (table.compare(at, start.size(), start) == 0) {
            std::vector<std::string> fields = CsvFields(std::string_view{table}.substr(at, end - at));
            // A line with the right id but another number of fields is passed over and the search
            // goes on, because the caller reads fields 1 to 4 unchecked.
            if (fields.size() == 5)
                return fields;
        }
        at = end + 1;
    }
    asker.Fail(fmt::format("text {} is not in the texts' table", id));
    return {};
}

// Changes ASCII letters only. The UTF-8 bytes of Hangul and Thai lie outside that range and pass
// through whole, and an accented letter keeps its case.
std::string Capitals(std::string words) {
    for (char& c : words) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return words;
}

/// How wide the words run, in em: Hangul is square, Thai marks above and below take no room, the display face is
/// condensed.
float WidthInEm(std::string_view words) {
    float width = 0;
    for (std::size_t i = 0; i < words.size();) {
        const auto byte = static_cast<unsigned char>(words[i]);
        // The lead byte tells how many bytes the UTF-8 character takes, and the mask then keeps
        // its payload bits. EA B0 80 has length 3 and builds up as 0x0A, 0x2B0, 0xAC00, the first
        // Hangul syllable.
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + k < words.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(words[i + k]) & 0x3F);
        i += length;
        const bool isThaiMark =
            point == 0x0E31 || (point >= 0x0E34 && point <= 0x0E3A) || (point >= 0x0E47 && point <= 0x0E4E);
        // The widths are estimates, summed per character: `AB C` comes to 3 * 0.45 + 0.25 = 1.6
        // em.
        if (point == ' ')
            width += 0.25f;
        else if (point >= 0xAC00 && point <= 0xD7A3)
            width += 0.95f;
        else if (point >= 0x0E00 && point <= 0x0E7F)
            width += isThaiMark ? 0 : 0.55f;
        else
            width += 0.45f;
    }
    return width;
}

std::string TitlePlate(const Statement& plate, std::string_view words) {
    // The words go into the SVG unescaped, so a `<` or `&` would be read as markup.
    for (const char c : words) {
        if (c == '<' || c == '&' || c == '"') {
            plate.Fail("a title's words are plain");
        }
    }
    const Tier& colours = TierOf(plate);
    const int tier = plate.integer("tier");
    // Between the medallion and the stripes there is room for about 290 units of words.
    constexpr float kRoom = 290;
    // Up to about 8 em the words keep the full size of 36; 10 em come down to 290 / 10 = 29. The
    // lower limit of 1 em keeps empty words from dividing by zero.
    const float size = std::min(36.0f, kRoom / std::max(WidthInEm(words), 1.0f));
    // Text stands on its baseline, which is set a third of the size below the plate's middle at 30
    // to centre capitals roughly: size 36 gives 42.
    const float baseline = 30 + size / 3;
    // The words are drawn twice: first as a half-clear black shadow, 1.5 units right and down,
    // then in their colour on top. The symbol's square is shrunk by 0.47 and moved, so that its
    // middle falls near (46, 30).
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="444" height="60" viewBox="0 0 444 60"><defs>{0})~"
        R"~(<linearGradient id="plate" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{2}"/>)~"
        R"~(<stop offset=".5" stop-color="{1}"/><stop offset="1" stop-color="{2}"/></linearGradient></defs>)~"
        R"~(<path fill="url(#plate)" d="M20 3h421l-17 54H3z"/><path fill="url(#shine)" d="M20 3h421l-17 54H3z"/>)~"
        R"~(<path fill="none" stroke="{3}" stroke-width="2.5" stroke-linejoin="round" d="M20 3h421l-17 54H3z"/>)~"
        R"~(<path fill="none" stroke="{3}" stroke-opacity=".4" d="M25 8h409l-13 44H10z"/>{4})~"
        R"~(<g transform="translate(18 2) scale(.47)"><circle cx="60" cy="60" r="52" fill="{1}" stroke="{3}" )~"
        R"~(stroke-width="6"/>{5}</g>)~"
        R"~(<text x="229.5" y="{9:.1f}" text-anchor="middle" font-family="Bebas Neue" font-size="{8:.1f}" font-weight="bold" fill="#000" )~"
        R"~(fill-opacity=".55">{7}</text><text x="228" y="{10:.1f}" text-anchor="middle" font-family="Bebas Neue" )~"
        R"~(font-size="{8:.1f}" font-weight="bold" fill="{6}">{7}</text>)~"
        R"~(</svg>)~",
        kShine, colours.ground, colours.glow, colours.metal, Stripes(tier, colours.metal),
        Symbol(plate, colours.metal, colours.ground), tier == 4 ? colours.metal : "#F2F5F8", words, size,
        baseline + 1.5f, baseline);
}

void MakeTitlePlate(const Statement& plate, Job& job) {
    plate.Allow({"symbol", "tier", "text", "words"});
    job.Write(fmt::format("UI/Lobby/Image/TitleImage/title_{}.svg", plate.name()),
              TitlePlate(plate, plate.text("text")));
    // Each language reads its own words on the plate; the game looks for them in the language's folder first.
    constexpr const char* kFolders[] = {"ko", "en", "th", "fil"};
    const std::vector<std::string> line = TextLine(plate.integer("words"), plate, job);
    // Field 0 is the id, so the words for folder n are in field n + 1. The folders must stay in
    // the order of the table's columns.
    for (std::size_t language = 0; language < std::size(kFolders); ++language)
        job.Write(fmt::format("UI/Lobby/Image/TitleImage/{}/title_{}.svg", kFolders[language], plate.name()),
                  TitlePlate(plate, Capitals(line[language + 1])));
}

} // namespace

REGISTER_MAKER("emblem", MakeEmblem);
REGISTER_MAKER("titleplate", MakeTitlePlate);

} // namespace corvane::art
