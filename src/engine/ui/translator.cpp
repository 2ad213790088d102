#include "engine/ui/translator.h"

namespace corvane::Translator {
namespace {

Lookup connected;

} // namespace

void Connect(Lookup lookup) {
    connected = std::move(lookup);
    Refresh();
}

void Refresh() {
    refreshed().Raise();
}

std::string Translate(int id, bool capitals) {
    return connected ? connected(id, capitals) : "#" + std::to_string(id);
}

Event<>& refreshed() {
    static auto* const event = new Event<>;
    return *event;
}

} // namespace corvane::Translator
