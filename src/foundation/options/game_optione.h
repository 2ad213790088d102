#pragma once

#include "engine/core/routine.h"
#include "foundation/singletons/singleton.h"
#include "foundation/tables/csv_list.h"

#include <optional>
#include <string>

namespace corvane {

/// A stored switch or choice. `option()` reads the file, so keep the value rather than asking every frame.
class IntOption {
public:
    /// `mirror`, when given, follows every read and write, for a value that is asked for too often to look up.
    explicit IntOption(std::string_view column, int* mirror = nullptr) : column_(column), mirror_(mirror) {}

    /// The integer minimum when the stored text is no number.
    int operator()() const;
    bool isOn() const { return (*this)() == 1; }
    void Set(int value);
    /// What was last read or written; reads the file only the first time.
    int remembered() const { return remembered_ ? *remembered_ : (*this)(); }

private:
    void Remember(int value) const;

    std::string_view column_;
    int* mirror_;
    mutable std::optional<int> remembered_;
};

/// A stored share from 0 to 1, such as a volume. `option()` reads the file.
class FloatOption {
public:
    explicit FloatOption(std::string_view column) : column_(column) {}

    /// The shipped default when the stored text is no finite number.
    float operator()() const;
    /// Clamps to 0..1.
    void Set(float value);

private:
    std::string_view column_;
};

/// The player's options, kept in "Option/GameOption.csv" of the persistent folder, and the appliers that push them
/// into the engine. The first row of the GameOption table holds the defaults.
class Game_Optione : public Singleton<Game_Optione> {
public:
    /// From 0, an eighth of the full size, to 3.
    IntOption TextureQullityValue{"TextureQullity"};
    /// Anti-aliasing.
    IntOption TexturefillterValue{"Texturefillter"};
    IntOption ShdowEffectValue{"ShdowEffect"};
    IntOption fogEffectValue{"fogEffect"};
    IntOption BloomEffectValue{"BloomEffect"};
    IntOption KilleffectValue{"Killeffect"};
    IntOption VegetationValue{"Vegetation"};
    static constexpr int kNotReadYet = -1;
    /// The optimisation choice as last read or written; every hit effect asks for it.
    int GameOptionValue_IsOptimize = kNotReadYet;
    /// Lighter battle effects.
    IntOption OptimizationValue{"Optimization", &GameOptionValue_IsOptimize};

    FloatOption gameSoundValue{"gameSound"};
    FloatOption lobbySoundValue{"lobbySound"};
    FloatOption RadioSundValue{"RadioSound"};
    IntOption HitSoundValue{"HitSound"};

    FloatOption CameraSensitivifyValue{"CameraSensitivify"};
    FloatOption SniperScopeSensitivityValue{"SniperSensitivify"};
    FloatOption GyroscopeScopeSensitivityValue{"GyroscopeScopeSensitivity"};
    IntOption AutoFireValue{"AutoFire"};
    IntOption SniperModeValue{"SniperMode"};
    IntOption MeleeModeValue{"MeleeMode"};
    IntOption SittingValue{"Sitting"};
    IntOption SlowWalkingValue{"SlowWalking"};
    IntOption SniperScopeModeValue{"SniperScopeMode"};
    IntOption GyroscopeValue{"Gyroscope"};
    /// 1 is the fixed stick.
    IntOption JoystickModeValue{"JoystickMode"};

    /// 0 Korean, 1 English, 2 Thai, 3 Filipino.
    IntOption LanguageValue{"Language"};
    /// Any value but 0 ignores invitations.
    IntOption rejectInvitationValue{"rejectInvitation"};

    /// Cheap enough to ask for every hit effect.
    int GetIsOptimizeMode() const {
        return GameOptionValue_IsOptimize == kNotReadYet ? OptimizationValue() : GameOptionValue_IsOptimize;
    }
    static void MadeGameOptionCSV();
    /// "<persistent folder>/Option", the folder of the options file.
    static std::string GameOptionFolder();
    static std::string GameOptionPath();

    // An applier changes nothing for a value outside its option's range, or when the scene lacks its object.
    static void DoGameSound(float volume);
    static void DoLobbysound();
    static void DoTextureQullity(int quality);
    static void DoTexturefillter(int isOn);
    static void DoShadow();
    static void DoBloom();
    static void DoFogEffect();
    /// Texture size, anti-aliasing, shadows and bloom.
    static void DoTexture_Filter_Quilty();
    /// Applies the texture options while `picture` is hidden for a while.
    static Routine quiltyShow(Ref<Object> picture);

    /// The hooks of CSVManager's lookup by row that let the editor's table borrow from the options.
    static CSVList SeterCSV(CSVList table);
    static std::string NullReferenceTodo(CSVList table, std::string_view column, const std::string& value);
};

} // namespace corvane
