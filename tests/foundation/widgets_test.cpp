/*
 * Tries the game's own dropdown, toggle group and button on the RankingUI page, which the fixture
 * opens and steps once before each test. The tests listen to the widgets' events and also check
 * when none may come, such as during a reset. Sizes are sampled frame by frame, and sounds are
 * counted through the audio source's signal.
 */
#include "engine/audio/audio_source.h"
#include "foundation/foundation_test.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/widgets/dropdown_ex.h"
#include "foundation/widgets/toggle_ex.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class GameWidgets : public FoundationTest {
protected:
    GameWidgets() {
        UIManager::OpenUI(eUItype::RankingUI);
        Step();
    }
};

TEST_F(GameWidgets, ADropdownSelectsByTheValuesOfItsOptions) {
    auto& modes = Shown<DropdownEx>("modes");
    std::vector<int> changes;
    modes.changed.Add([&changes](int index) { changes.push_back(index); });
    // Clan carries the value 2 and 8 Channel the value 12, so selecting by value is not the same
    // as selecting by index.
    EXPECT_THAT(modes.options(), ElementsAre("Clan", "8 Channel"));

    modes.Select_byExtraValue(12, Notify::No);
    // No option has the value 5, so the selection stays at 12 and no event comes, although one was
    // asked for.
    modes.Select_byExtraValue(5, Notify::Yes);
    EXPECT_EQ(modes.GetSelectedExtraValue().AsInt(), 12);
    // The fraction type does not matter: 2.0 matches the stored 2. It is the one change reported,
    // as index 0.
    modes.Select_byExtraValue(2.0, Notify::Yes);
    EXPECT_THAT(changes, ElementsAre(0));
    EXPECT_TRUE(modes.GetExtraValue(2).isNull());

    // The labels are made anew in Thai, and the selected value has to survive that.
    TLanguageManager::ChangeLanguage(TLanguageManager::Language::Thai);
    EXPECT_THAT(modes.options(), ElementsAre(testing::Ne("Clan"), testing::StartsWith("8 ")));
    EXPECT_EQ(modes.GetSelectedExtraValue().AsInt(), 2);
}

TEST_F(GameWidgets, TogglesReturnToTheirDesignWithoutEvents) {
    const auto marks = [page = &UIManager::FindUI(eUItype::RankingUI)->object()] {
        return std::pair{page->FindDescendant("lit")->active(), page->FindDescendant("dim")->active()};
    };
    EXPECT_EQ(marks(), std::pair(true, false));
    Tap("large");
    EXPECT_EQ(marks(), std::pair(false, true));

    // The listeners are added after the tap, so they see nothing but the reset.
    for (const char* name : {"small", "large"})
        Shown<Toggle>(name).changed.Add([](bool) { ADD_FAILURE() << "a reset raised an event"; });
    Shown<ToggleGroupEx>("sizes").InitAllToggles();
    EXPECT_EQ(Shown<ToggleGroupEx>("sizes").activeToggle(), &Shown<Toggle>("small"));
    EXPECT_EQ(marks(), std::pair(true, false));
}

TEST_F(GameWidgets, AButtonSwellsAndClicksOnlyInTheLobby) {
    int sounds = 0;
    AudioSource::onPlayed().Add([&sounds](const AudioSource&) { ++sounds; });
    auto& button = Shown<Button>("button");
    const auto peakOfPress = [&button] {
        Tap("button");
        float peak = 0;
        // Samples the scale before each of 20 steps. The check below also requires that the
        // swelling is over by then.
        for (int frame = 0; frame < 20; ++frame, Step())
            peak = std::max(peak, button.object().localScale().x);
        EXPECT_EQ(button.object().localScale(), Vec3(1));
        return peak;
    };
    EXPECT_FLOAT_EQ(peakOfPress(), 1.2f);
    EXPECT_EQ(sounds, 0);

    // Sets the field directly, so the button takes this for the lobby without any scene being
    // loaded.
    LoadSceneManager::instance().currentScene = eSceneType::Lobby;
    EXPECT_FLOAT_EQ(peakOfPress(), 1.2f);
    button.SetInteractable(false);
    // A disabled button neither swells nor sounds, so the count stays at 1.
    EXPECT_EQ(peakOfPress(), 1);
    EXPECT_EQ(sounds, 1);

    button.SetInteractable(true);
    button.clicked.Add([] { UIManager::CloseUI(eUItype::RankingUI); });
    // The page closes during the press, so the button never grows, but the sound still has to
    // play.
    EXPECT_EQ(peakOfPress(), 1);
    EXPECT_EQ(sounds, 2) << "a button that hides itself still clicks";
}

} // namespace
} // namespace corvane
