#pragma once

#include "engine/core/component.h"

namespace corvane {
class Image;
class Text;
} // namespace corvane

namespace corvane::inline Tavo {

class Character;

/// One row of the kill feed; it hides itself after a while.
class KillLogItem final : public Component {
public:
    void SetData(const Character& killer, const Character& victim, std::string_view weaponName);

private:
    void Created() override;
    void Update() override;
    void ShowWeapon(std::string_view weaponName);

    Ref<Image> weaponImg;
    Ref<Text> uiKiller;
    Ref<Text> uiVictim;
    /// For how long it has been shown.
    float time = 0;
};

/// The kill feed.
class KillLogUI final : public Component {
public:
    /// Takes the first free row, or else the first of all.
    void SetKillLogData(const Character& killer, const Character& victim, std::string_view weaponName);
    /// The player's own death gets no more than its row.
    void SetDeathLogData(const Character& /*killer*/, std::string_view /*weaponName*/) {}

private:
    void Created() override;

    std::vector<Ref<KillLogItem>> killLogItems;
};

} // namespace corvane::inline Tavo
