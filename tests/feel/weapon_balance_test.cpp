#include "battle/character/status.h"
#include "battle/weapons/hit_box.h"
#include "battle/weapons/recoil.h"
#include "battle/weapons/weapon.h"
#include "engine/core/random.h"
#include "foundation/tables/csv_manager.h"
#include "items/shop/item_facts.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

namespace corvane {
namespace {

using Group = Weapon::Group;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr float kDistances[] = {5, 15, 30};
constexpr float kFrame = 1.f / 60;
// A figure's chest, which a shot at its middle should hit: half its width and half its height, in metres.
constexpr float kChestHalfWidth = 0.2f;
constexpr float kChestHalfHeight = 0.25f;
// A shotgun's pellets leave within this much of the aim each way, and the recoil's deviation is in hundredths.
constexpr int kPellets = 10;
constexpr float kPelletScatter = 0.05f;
constexpr float kDeviationPerImpact = 0.01f;
// A week's rent is a quarter of what the weapon costs for good.
constexpr int kRentsForGood = 4;
// The shop's place of the finishes sold at events, which are priced as finishes.
constexpr int kFinishSort = 3;

/// The share of shots that land on the chest, when each strays evenly up to `reach` (per metre) in both ways.
float OnChest(float reach, float metres) {
    const auto share = [&](float half) { return reach * metres <= half ? 1 : half / (reach * metres); };
    return share(kChestHalfWidth) * share(kChestHalfHeight);
}

struct Gun {
    std::string name;
    Group group{};
    int damage = 0;
    int rate = 0;
    /// Rounds a minute of the whole weapon, the two guns of a pair together.
    int cadence = 0;
    int accuracy = 0;
    int kick = 0;
    int rounds = 0;
    Recoil::Data recoil;

    /// Every gun's fresh victim has no protection, and nothing assists the shooter.
    int BodyHits() const {
        const int hit = DamageOfHit(damage, HitBox::Part::Body, 0, false);
        return (StatusCharacter{}.HP + hit - 1) / hit;
    }
    int HeadHits() const {
        const int hit = DamageOfHit(damage * (group == Group::Sniper ? 2 : 1), HitBox::Part::Head, 0, false);
        return (StatusCharacter{}.HP + hit - 1) / hit;
    }
    /// How many rounds a held trigger, aimed at the middle of the chest, fires until the body hits have landed; the
    /// player holds the view down against the kick, and the gun fires on the next whole frame.
    /// Frames from one round to the next: the cooldown runs down by each frame's time, in single precision.
    int FramesBetween() const {
        int frames = 0;
        for (float cooldown = 1 / (static_cast<float>(cadence) / 60); cooldown > 0; cooldown -= kFrame)
            ++frames;
        return frames;
    }
    int ShotsToDrop(float metres) const {
        Random::Seed(1);
        Recoil state;
        state.Current = recoil;
        const int framesBetween = FramesBetween();
        const bool isShotgun = group == Group::ShotGun;
        const int needed = BodyHits();
        float landed = 0;
        for (int shots = 1; shots < 200; ++shots) {
            const float reach = std::abs(state.Impact.current) * kDeviationPerImpact;
            landed += isShotgun ? kPellets * OnChest(reach + kPelletScatter, metres) : OnChest(reach, metres);
            if (landed >= static_cast<float>(needed) - 1e-3f)
                return shots;
            state.Fire(rate);
            for (int frame = 0; frame < framesBetween; ++frame)
                state.Advance(kFrame, {});
        }
        return 200;
    }
    /// Where a held trigger has lifted the view when the last of so many rounds leaves, in degrees, the most that it
    /// lifts it, and how long the view takes to come back after that round.
    struct Climb {
        float risen = 0;
        float highest = 0;
        float secondsBack = 0;
    };
    Climb Fire(int rounds) const {
        Random::Seed(1);
        Recoil state;
        state.Current = recoil;
        const int framesBetween = FramesBetween();
        Climb climb;
        const auto advance = [&] {
            state.Advance(kFrame, {});
            climb.highest = std::max(climb.highest, -state.GetRot().y);
        };
        for (int round = 1; round < rounds; ++round) {
            state.Fire(rate);
            for (int frame = 0; frame < framesBetween; ++frame)
                advance();
        }
        climb.risen = -state.GetRot().y;
        state.Fire(rate);
        int frames = 0;
        for (; frames < 600 && (frames == 0 || state.GetRot() != Vec2{0}); ++frames)
            advance();
        climb.secondsBack = static_cast<float>(frames) * kFrame;
        return climb;
    }
    float SecondsToDrop(float metres) const {
        return static_cast<float>((ShotsToDrop(metres) - 1) * FramesBetween()) * kFrame;
    }
};

std::vector<Gun> Guns() {
    CSVManager::ReadAllCsv();
    std::vector<Gun> guns;
    for (const CsvRow& row : CSVManager::Rows(CSVList::Weapon)) {
        const Weapon::Data data = Weapon::GetData(row.Text("NAME"));
        if (row.Int("RECOIL_INFO", 0) == 0 || data._Group == static_cast<Group>(116))
            continue;
        // The shop's speed is a twelfth of the cadence.
        const int cadence = std::max(data.FireDelay, 12 * row.Int("FIRE_DELAY", 0));
        guns.push_back({row.Text("NAME"), data._Group, data.Damage, data.FireDelay, cadence,
                        row.Int("ACCURACY_INFO", 0), row.Int("RECOIL_INFO", 0), data.Magazine,
                        Weapon::GetRecoil(data.Recoil)});
    }
    return guns;
}

TEST(WeaponBalance, EachClassDropsAFreshPlayerInItsNumberOfHits) {
    const std::vector<Gun> guns = Guns();
    ASSERT_GT(guns.size(), 15u);
    for (const Gun& gun : guns) {
        SCOPED_TRACE(gun.name);
        const int hits = gun.BodyHits();
        std::array<int, 3> shots{};
        for (std::size_t i = 0; i < shots.size(); ++i)
            shots[i] = gun.ShotsToDrop(kDistances[i]);
        fmt::print("{:<24} {} body hits, {} to the head; rounds fired at 5, 15, 30 m: {} {} {}\n", gun.name, hits,
                   gun.HeadHits(), shots[0], shots[1], shots[2]);
        switch (gun.group) {
        case Group::Rifle:
            EXPECT_THAT(hits, AllOf(Ge(4), Le(6)));
            EXPECT_EQ(shots[0], hits);
            EXPECT_LE(shots[1], hits + 2) << "at mid range";
            EXPECT_LE(shots[2], 2 * hits);
            break;
        case Group::SMG:
            EXPECT_THAT(hits, AllOf(Ge(5), Le(8)));
            EXPECT_EQ(shots[0], hits);
            EXPECT_LE(shots[1], hits + 3) << "at mid range";
            break;
        case Group::Pistol:
            EXPECT_THAT(hits, AllOf(Ge(2), Le(6)));
            EXPECT_LE(shots[1], hits + 2) << "at mid range";
            break;
        case Group::Sniper:
            EXPECT_EQ(gun.HeadHits(), 1);
            EXPECT_LE(hits, 2);
            EXPECT_EQ(shots[2], hits) << "a scope's first round goes where it is aimed";
            break;
        case Group::ShotGun:
            EXPECT_LE(shots[0], 2) << "up close";
            EXPECT_GT(shots[1], shots[0]);
            EXPECT_GT(shots[2], shots[1]);
            break;
        default: ADD_FAILURE() << "a gun of another group";
        }
    }
}

TEST(WeaponBalance, ABurstClimbsAndSettlesAndALoneRoundBarelyMovesTheAim) {
    // From a recoil bar of 3.8 on, ten rounds lift the aim; a long belt is held down by the player.
    constexpr int kClimbingKick = 38;
    constexpr int kMagazine = 30;
    for (const Gun& gun : Guns()) {
        SCOPED_TRACE(gun.name);
        const Gun::Climb lone = gun.Fire(1);
        const Gun::Climb burst = gun.Fire(10);
        const Gun::Climb magazine = gun.Fire(std::min(gun.rounds, kMagazine));
        fmt::print(
            "{:<24} a round lifts the view {:.1f} degrees for {:.2f} s; the 10th round leaves {:.1f} higher, the "
            "last of {} {:.1f}, and the view is back {:.2f} s after\n",
            gun.name, lone.highest, lone.secondsBack, burst.risen, std::min(gun.rounds, kMagazine), magazine.risen,
            magazine.secondsBack);
        EXPECT_LE(lone.secondsBack, 0.35f);
        if (gun.group != Group::Rifle && gun.group != Group::SMG)
            continue;
        EXPECT_LE(lone.highest, 2.2f) << "a battle rifle's lone round lifts the view by two degrees at most";
        EXPECT_LE(burst.risen, 5) << "ten rounds";
        if (gun.kick >= kClimbingKick) {
            EXPECT_GE(burst.risen, 1) << "ten rounds";
        }
        EXPECT_LE(std::max(burst.risen, magazine.risen), 12) << "a whole magazine";
        EXPECT_LE(magazine.secondsBack, 2) << "and back from it";
    }
}

struct Offer {
    const Gun* gun = nullptr;
    int tab = 0;
    std::string currency;
    int forGood = 0;
};

/// Whether `a` is worse than `b` in one way and better in none.
bool IsOutdone(const Gun& a, const Gun& b) {
    bool isWorse = a.accuracy < b.accuracy;
    for (const float metres : kDistances) {
        const float slower = a.SecondsToDrop(metres) - b.SecondsToDrop(metres);
        if (slower < -1e-3f)
            return false;
        isWorse = isWorse || slower > 1e-3f;
    }
    return a.accuracy <= b.accuracy && isWorse;
}

TEST(WeaponBalance, NoGunCostsMoreThanOneThatDoesBetterInEveryWay) {
    const std::vector<Gun> guns = Guns();
    std::vector<Offer> offers;
    for (const CsvRow& row : CSVManager::Rows(CSVList::WeaponShopList)) {
        const CsvRow* weapon = CSVManager::FindRow(CSVList::Weapon, "ITEMCODE", row.Text("ITEMCODE"));
        const auto gun = std::ranges::find(guns, weapon ? weapon->Text("NAME") : "", &Gun::name);
        const int days = row.Int("DURATION", 0);
        if (gun == guns.end() || row.Int("EXPOSURE", 0) == 0 || days == 30 || row.Int("SORT", 0) == kFinishSort)
            continue;
        const int price = row.Int("PRICE", 0) * (days == 7 ? kRentsForGood : 1);
        offers.push_back({&*gun, row.Int("TYPE", 0), row.Text("PRICE_TYPE"), price});
    }
    ASSERT_GT(offers.size(), 10u);
    for (const Offer& dearer : offers) {
        for (const Offer& cheaper : offers) {
            if (dearer.tab == cheaper.tab && dearer.currency == cheaper.currency && dearer.forGood > cheaper.forGood) {
                EXPECT_FALSE(IsOutdone(*dearer.gun, *cheaper.gun))
                    << dearer.gun->name << " costs " << dearer.forGood << " " << dearer.currency << ", "
                    << cheaper.gun->name << " " << cheaper.forGood;
            }
        }
    }
}

TEST(WeaponBalance, TheShopsBarsTellWhatTheGunsDo) {
    const std::vector<Gun> guns = Guns();
    const auto bars = [](const Gun& gun) {
        const CsvRow& row = *CSVManager::FindRow(CSVList::Weapon, "NAME", gun.name);
        return WeaponStatsOf(row, TypeOfWeapon(row));
    };
    for (const Gun& a : guns) {
        for (const Gun& b : guns) {
            SCOPED_TRACE(a.name + " against " + b.name);
            const std::vector<WeaponStat> ofA = bars(a);
            const std::vector<WeaponStat> ofB = bars(b);
            ASSERT_EQ(ofA.size(), 5u);
            // A pellet's damage is not a shot's, so shotguns stand apart.
            if ((a.group == Group::ShotGun) == (b.group == Group::ShotGun) && ofA[0].value > ofB[0].value) {
                EXPECT_LE(a.BodyHits(), b.BodyHits()) << "a fuller damage bar";
            }
            if (ofA[1].value > ofB[1].value) {
                EXPECT_LE(a.recoil.ImpactMax, b.recoil.ImpactMax) << "a fuller accuracy bar";
                EXPECT_LE(a.recoil.ImpactDefault, b.recoil.ImpactDefault) << "a fuller accuracy bar";
            }
            if (ofA[2].value > ofB[2].value && a.rate == b.rate && a.group == b.group) {
                EXPECT_GE(a.recoil.Incline, b.recoil.Incline) << "a fuller recoil bar";
            }
        }
    }
}

} // namespace
} // namespace corvane
