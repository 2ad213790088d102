#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace corvane {

/// The experience at which each rank is left behind. The game server promotes by it, and the client draws its bar.
inline constexpr std::array<std::int32_t, 75> rankMaxPoint{
    1000,     2004,      3010,      4018,      5104,      6247,      7408,      8605,      9821,     11042,    12352,
    13793,    15378,     17121,     19039,     21149,     23469,     26022,     28829,     31918,    35315,    39392,
    44284,    50155,     57200,     65654,     75798,     87972,     102580,    120110,    141145,   166388,   196680,
    233029,   276649,    328993,    391805,    467180,    557630,    666169,    796417,    952714,   1140271,  1365339,
    1635420,  1959518,   2348436,   2815137,   3375178,   4047228,   4853687,   5821438,   6982739,  8376301,  10048575,
    12055304, 14463379,  17353068,  20820696,  24981849,  29975232,  35967292,  43157765,  51786331, 62140611, 74565747,
    88233397, 103267812, 119805668, 137997309, 158008115, 180020002, 204233077, 230867460, 300000000};

inline constexpr int kHighestRank = static_cast<int>(rankMaxPoint.size()) - 1;

/// A rank outside the table counts as the nearest one in it.
constexpr std::int32_t ExperienceLimit(int rank) {
    return rankMaxPoint[std::clamp(rank, 0, kHighestRank)];
}

} // namespace corvane
