/*
 * Writes and reads the battle messages that carry lists, and checks the numbers that come in. Each
 * reader takes the fields in the order in which its writer put them, checks a list's count before
 * making room for it, and returns nothing if a count or a checked number is impossible. The result
 * message hides its points as the difference of two fields.
 */
#include "network/wire/battle_messages.h"

#include "engine/core/settings.h"

#include <charconv>
#include <cmath>

namespace corvane {
namespace {

/// Nothing when the count is negative or larger than the bytes that are left.
std::optional<std::size_t> ReadCount(PacketReader& reader) {
    // Every entry takes at least one byte, so a count above the bytes left cannot be true. A count
    // of 1000000 with 40 bytes left is refused before memory is reserved for it.
    const auto count = reader.Read<std::int32_t>();
    if (count < 0 || !reader.IsReadable(static_cast<std::size_t>(count)))
        return std::nullopt;
    return count;
}

template <class Entry>
bool ReadCounted(PacketReader& reader, std::vector<Entry>& entries) {
    const std::optional<std::size_t> count = ReadCount(reader);
    // A refused count leaves the list empty, so the loop reads nothing and only the result tells
    // it from a true count of zero.
    entries.resize(count.value_or(0));
    for (Entry& entry : entries)
        reader.Read(entry);
    return count.has_value();
}

bool IsSound(const ShotRay& ray) {
    return IsFinite(ray.fireDir) && IsFinite(ray.point) && IsFinite(ray.normal);
}

} // namespace

void ShotMessage::WriteTo(PacketWriter& writer) const {
    writer.Write(id, weapon, Counted<std::int32_t>(rays));
}

std::optional<ShotMessage> ShotMessage::Read(PacketReader& reader) {
    ShotMessage shot;
    reader.Read(shot.id, shot.weapon);
    if (!ReadCounted(reader, shot.rays) || !std::ranges::all_of(shot.rays, IsSound))
        return std::nullopt;
    return shot;
}

bool MoveMessage::isFinite() const {
    // Vec3 only bundles three separate numbers for one check here; it is not a position.
    return IsFinite(position) && IsFinite(Vec3{directionX, directionZ, yaw}) && std::isfinite(aimAngle);
}

void BlastMessage::WriteTo(PacketWriter& writer) const {
    // The count stands once for both lists that follow, all ids and then all damages, so Read can
    // size the hits before its two passes.
    writer.Write(id, I32(kind), I32(hits.size()));
    for (const BlastHit& hit : hits)
        writer.Write(hit.id);
    for (const BlastHit& hit : hits)
        writer.Write(hit.damage);
    writer.Write(weapon, effect, position);
}

std::optional<BlastMessage> BlastMessage::Read(PacketReader& reader) {
    BlastMessage blast;
    reader.Read(blast.id, I32(blast.kind));
    const std::optional<std::size_t> count = ReadCount(reader);
    if (!count)
        return std::nullopt;
    blast.hits.resize(*count);
    for (BlastHit& hit : blast.hits)
        reader.Read(hit.id);
    for (BlastHit& hit : blast.hits)
        reader.Read(hit.damage);
    reader.Read(blast.weapon, blast.effect, blast.position);
    // Checked after everything has been read, as the position is the last field.
    if (!IsFinite(blast.position))
        return std::nullopt;
    return blast;
}

bool ThrowMessage::isFinite() const {
    return IsFinite(position) && IsFinite(velocity);
}

void BattleViewMessage::WriteTo(PacketWriter& writer) const {
    writer.Write(targetId, secondsLeft, Counted<std::int32_t>(fighters));
}

std::optional<BattleViewMessage> BattleViewMessage::Read(PacketReader& reader) {
    BattleViewMessage view;
    reader.Read(view.targetId, view.secondsLeft);
    if (!ReadCounted(reader, view.fighters) || !std::isfinite(view.secondsLeft) ||
        !std::ranges::all_of(view.fighters, [](const FighterState& state) { return IsFinite(state.position); }))
        return std::nullopt;
    return view;
}

std::uint32_t BattleResultMessage::CheckValue() {
    const std::string digits = Settings::String("result_check");
    std::uint32_t value = 0;
    // Reads hexadecimal digits without a prefix, so "1f" gives 31. Text that does not parse, or
    // does not fit 32 bits, leaves the value at 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

void BattleResultMessage::SetPoints(std::int32_t points) {
    check = CheckValue();
    // Unsigned arithmetic wraps, so negative points survive too: with a check of 16, 5 points are
    // stored as 11 and -5 as 21, and points() gets both back by subtracting.
    checkMinusPoints = check - static_cast<std::uint32_t>(points);
}

} // namespace corvane
