/*
 * Gives each referable object a slot and raises that slot's generation when the object dies, so a
 * Ref that holds the older number reads as empty.
 */
#include "engine/core/ref.h"

#include "engine/core/log.h"

#include <vector>

namespace corvane {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> free;
};

// Never freed: statics may hold references, or be referable, in any order of destruction.
SlotTable& slots() {
    static auto* table = new SlotTable;
    return *table;
}

constinit std::uint32_t emptyGeneration = 0;

} // namespace

// Lets an empty Ref read slot 0 before the table exists.
constinit std::uint32_t* detail::slotGenerations = &emptyGeneration;

void detail::FailOnEmptyRef(const char* where) {
    Log::Fatal(fmt::format("an empty reference was used in {}", where));
}

Referable::Referable() {
    SlotTable& table = slots();
    if (table.free.empty()) {
        slot_ = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(0);
        // Growing the vector may move its numbers, so the pointer that each Ref reads through is
        // set again.
        detail::slotGenerations = table.generations.data();
    } else {
        slot_ = table.free.back();
        table.free.pop_back();
    }
}

Referable::~Referable() {
    ++slots().generations[slot_];
    slots().free.push_back(slot_);
}

} // namespace corvane
