/*
 * Loads each listed map and checks its shape with raycasts and a walking controller. The fixture
 * loads the scene first, since the spawn lists, ladders and mission objects are all looked up in
 * it by name. The walking test shows the mission objects and then builds a Survey, whose
 * constructor does the whole walk; the survey's const methods afterwards only read the places,
 * links and ladders that the walk left behind.
 */
#include "engine/assets/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <set>

namespace corvane {
namespace {

constexpr Vec3 kEye{0, 1.6f, 0};
// The order matters to NobodyCanJumpOrFallOut, which reads reach[0] to reach[3] as +x, -x, +z and
// -z.
constexpr std::array kCompass{Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}};

struct MapCase {
    std::string scene;
    int number;
    std::vector<std::string> missionObjects;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in MapCase's namespace.
void PrintTo(const MapCase& map, std::ostream* out) {
    *out << map.scene;
}

LayerMask Solid() {
    return Layers::Mask({"Ground", "Wood", "Metal", "Stone", "Glass"});
}

std::string Text(Vec3 point) {
    return fmt::format("{:.1f},{:.1f},{:.1f}", point.x, point.y, point.z);
}

std::vector<Vec3> Spawns(std::string_view list) {
    std::vector<Vec3> points;
    for (const Object* point : World::Find(list)->children())
        points.push_back(point->position());
    return points;
}

std::vector<Vec3> AllSpawns() {
    std::vector<Vec3> points;
    for (const char* list : {"RedTeamSpawnPosition", "BlueTeamSpawnPosition", "IndividualSpawnPosition"})
        std::ranges::copy(Spawns(list), std::back_inserter(points));
    return points;
}

/// Walks a real controller from one place to every other that it can get to, a metre at a time and without jumping.
class Survey {
public:
    using Cell = std::tuple<long, long, long>;

    // A breadth-first flood: a cell is queued once, when it is first entered, so the walk ends
    // when no step leads anywhere new. The ladders are gathered before the first step because
    // Climb searches them.
    explicit Survey(Vec3 start) : walker_(Object::Create("Walker").AddComponent<CharacterController>()) {
        walker_.object().SetLayer(Layers::Number("CharacterController"));
        for (Collider* collider : World::Find("Map")->GetComponentsInChildren<Collider>()) {
            if (collider->object().name() == "Ladder")
                unclimbed_.push_back(collider->object().position());
        }
        start_ = CellOf(start);
        places_[start_] = start;
        for (pending_ = {start}; !pending_.empty(); pending_.pop_front()) {
            for (const Vec3& direction : kCompass)
                Arrive(pending_.front(), Stride(pending_.front(), direction));
            Climb(pending_.front());
        }
    }

    bool Visits(const std::function<bool(Vec3)>& test) const {
        return std::ranges::any_of(places_, [&](const auto& entry) { return test(entry.second); });
    }

    /// The places that the walker gets into but not back from.
    std::vector<std::string> traps() const {
        // Follows the links backwards, since whatever steps into a cell that leads home leads home
        // too. With links A to B, B to A and B to C and the start at A, the set grows to A and B,
        // and C is a trap.
        std::set<Cell> leadsHome{start_};
        for (std::deque<Cell> open{start_}; !open.empty(); open.pop_front()) {
            for (auto [way, end] = cameFrom_.equal_range(open.front()); way != end; ++way) {
                if (leadsHome.insert(way->second).second)
                    open.push_back(way->second);
            }
        }
        std::vector<std::string> found;
        for (const auto& [cell, place] : places_) {
            if (!leadsHome.contains(cell))
                found.push_back(Text(place));
        }
        return found;
    }

    std::vector<std::string> unclimbedLadders() const {
        std::vector<std::string> ladders;
        std::ranges::transform(unclimbed_, std::back_inserter(ladders), Text);
        return ladders;
    }

private:
    // Cells are a metre square and two metres high, so that floors above one another count as
    // different places. Heights of 0.9, 1.2 and 3.2 fall in layers 0, 1 and 2.
    static Cell CellOf(Vec3 place) { return {std::lround(place.x), std::lround(place.y / 2), std::lround(place.z)}; }

    // Aims at a whole-metre point, so that being pushed aside by a wall does not add up over many
    // strides. From x 3.3 and z 5.8 towards +x it moves 0.7 in x and 0.2 in z. A blocked walker
    // returns the place where it was stopped.
    Vec3 Stride(Vec3 from, Vec3 direction) {
        const Vec3 goal = glm::round(from) + direction;
        walker_.object().SetPosition(from);
        walker_.Move({0, -0.2f, 0});
        walker_.Move({goal.x - from.x, -0.01f, goal.z - from.z});
        for (int metre = 0; metre < 20 && !walker_.isGrounded(); ++metre)
            walker_.Move({0, -1, 0});
        return walker_.object().position();
    }

    void Arrive(Vec3 from, Vec3 place) {
        // A failed assertion leaves only this function: the place is dropped and the survey goes
        // on.
        ASSERT_GT(place.y, -5) << "fell out of the map from " << Text(from);
        // Kept even if the cell is already known, since traps() needs each way in and not just the
        // first.
        cameFrom_.emplace(CellOf(place), CellOf(from));
        if (places_.emplace(CellOf(place), place).second)
            pending_.push_back(place);
    }

    /// As a player does: straight up until his feet leave the volume, then forwards.
    void Climb(Vec3 from) {
        // The middle must be above the feet, so a walker at the head of a ladder does not take it
        // again.
        const auto ladder = std::ranges::find_if(unclimbed_, [&](Vec3 middle) {
            return glm::distance(Vec3{middle.x, from.y, middle.z}, from) < 1 && middle.y > from.y + 1;
        });
        if (ladder == unclimbed_.end())
            return;
        // Takes the ladder's position as its middle and the feet as its lower end: with the middle
        // at 3 and the feet at 0, the top is 6.
        const float top = 2 * ladder->y - from.y;
        walker_.object().SetPosition(from);
        walker_.Move({ladder->x - from.x, 0, ladder->z - from.z});
        walker_.Move({0, top - from.y, 0});
        const Vec3 head = walker_.object().position();
        // The side on which a ladder lets off is not known, so each is tried until a landing is
        // less than a metre below the top. If none is, the ladder stays listed and can be tried
        // from another place.
        for (const Vec3& direction : kCompass) {
            const Vec3 landing = Stride(Stride(head, direction), direction);
            if (landing.y > top - 1) {
                Arrive(from, landing);
                // This invalidates the iterator, so the return has to follow at once.
                unclimbed_.erase(ladder);
                return;
            }
        }
    }

    CharacterController& walker_;
    Cell start_;
    std::map<Cell, Vec3> places_;
    std::multimap<Cell, Cell> cameFrom_;
    std::deque<Vec3> pending_;
    std::vector<Vec3> unclimbed_;
};

class Maps : public testing::TestWithParam<MapCase> {
protected:
    void SetUp() override { Scenes::Load(GetParam().scene); }
};

TEST_P(Maps, SpawnPointsStandFreeOnAFloorAndTheTeamsCannotSeeEachOther) {
    EXPECT_THAT(Spawns("RedTeamSpawnPosition"), testing::SizeIs(8));
    EXPECT_THAT(Spawns("BlueTeamSpawnPosition"), testing::SizeIs(8));
    EXPECT_THAT(Spawns("IndividualSpawnPosition"), testing::SizeIs(testing::Ge(16)));
    for (const Vec3& spawn : AllSpawns()) {
        // The ray runs from 2.1 above the spawn to 0.9 below it. Starting above catches a sunken
        // spawn too, as the floor is then higher than the spawn. A spawn 0.1 above the floor
        // passes, one 0.2 above it fails.
        const auto floor = Physics::Raycast({spawn + 2.1f * kUp, -kUp}, 3, Layers::Mask({"Ground", "Wood", "Metal"}));
        EXPECT_TRUE(floor && spawn.y >= floor->point.y && spawn.y < floor->point.y + 0.15f)
            << "no floor: " << Text(spawn);
        // Across the capsule from every side, since a ray does not see the wall that it starts in.
        bool isClear = true;
        for (const Vec3& direction : kCompass) {
            // Each ray starts 0.55 to one side of the middle and ends 0.55 to the other.
            for (const float height : {0.4f, 1.0f, 1.9f})
                isClear &= !Physics::Raycast({spawn + height * kUp - 0.55f * direction, direction}, 1.1f, Solid());
        }
        EXPECT_TRUE(isClear) << "against a wall: " << Text(spawn);
    }
    for (const Vec3& red : Spawns("RedTeamSpawnPosition")) {
        for (const Vec3& blue : Spawns("BlueTeamSpawnPosition")) {
            // Parallel to the line between the feet, so it runs from eye to eye. The first pair
            // with nothing solid between them ends the test.
            ASSERT_TRUE(Physics::Raycast({red + kEye, glm::normalize(blue - red)}, glm::distance(red, blue), Solid()))
                << Text(red) << " sees " << Text(blue);
        }
    }
    EXPECT_TRUE(Resources::Find(fmt::format("UI/Lobby/Image/MapImage/MapImage{}", GetParam().number), ".png"));
}

TEST_P(Maps, APlayerCanWalkToEverySpawnPointLadderAndMissionObjectAndBack) {
    // Hidden until the battle's mission shows them.
    for (const std::string& name : GetParam().missionObjects) {
        // A missing object is passed over here and reported by the ASSERT_TRUE further down.
        if (Object* object = World::Find(name, Hidden::Include))
            object->SetActive(true);
    }
    const Survey survey(Spawns("RedTeamSpawnPosition").front());
    for (const Vec3& spawn : AllSpawns())
        EXPECT_TRUE(survey.Visits([&](Vec3 place) { return glm::distance(place, spawn) < 1; }))
            << "cut off: " << Text(spawn);
    EXPECT_THAT(survey.unclimbedLadders(), testing::IsEmpty());
    EXPECT_THAT(survey.traps(), testing::IsEmpty());

    for (const std::string& name : GetParam().missionObjects) {
        Object* object = World::Find(name);
        ASSERT_TRUE(object) << name;
        const auto isWithinReach = [&](Vec3 place) {
            // The ray is a metre long, so the near side of the object's collider has to be within
            // reach, not the point aimed at.
            const Vec3 aim = object->position() + Vec3{0, name == "PlunderObject" ? 0.4f : kEye.y, 0};
            const auto hit =
                Physics::Raycast({place + kEye, glm::normalize(aim - place - kEye)}, 1, Layers::Mask({"Interaction"}));
            return hit && &hit->collider->object() == object;
        };
        EXPECT_TRUE(survey.Visits(isWithinReach)) << name;
    }
}

TEST_P(Maps, NobodyCanJumpOrFallOut) {
    constexpr Vec3 kAboveEveryRoof{0, 35, 0};
    std::array<float, 4> reach{};
    for (std::size_t side = 0; side < kCompass.size(); ++side) {
        const auto wall = Physics::Raycast({kAboveEveryRoof, kCompass[side]}, 100, Layers::Mask({"Barrier"}));
        ASSERT_TRUE(wall);
        reach[side] = wall->distance;
    }
    // A one-metre grid that starts 0.3 inside the barrier: with 40 metres to the -x side, the
    // first column is at -39.7. Each ray falls from height 35 to -5 and must meet something solid
    // on the way.
    for (float x = 0.3f - reach[1]; x < reach[0]; ++x) {
        for (float z = 0.3f - reach[3]; z < reach[2]; ++z)
            ASSERT_TRUE(Physics::Raycast({{x, kAboveEveryRoof.y, z}, -kUp}, 40, Solid()))
                << "a hole at " << x << "," << z;
    }
}

const std::vector<std::string> kBombSites{"BombSite1", "BombSite2"};

// The scene becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, and no name twice.
INSTANTIATE_TEST_SUITE_P(, Maps,
                         testing::Values(MapCase{"ffa_Desert", 4, kBombSites}, MapCase{"Missle", 2, kBombSites},
                                         MapCase{"ffa_RepairCenter", 57, kBombSites},
                                         MapCase{"Desertcamp", 59, kBombSites},
                                         MapCase{"ffa_shanghai", 5, {"SafeZone"}},
                                         MapCase{"Shanghai", 60, {"SafeZone"}},
                                         MapCase{"Nervegas", 18, {"PlunderObject", "DeliveryPoint"}},
                                         MapCase{"toytower", 27, {}}, MapCase{"ffa_warehouse", 49, {}},
                                         MapCase{"ffa_cargoship", 58, {}}, MapCase{"Snipe_ValleySniper", 61, {}}),
                         [](const auto& test) { return test.param.scene; });

} // namespace
} // namespace corvane
