#include "engine/ui/translator.h"

namespace corvane::Translator {
namespace {

Lookup connected;
int extraSize = 0;

} // namespace

void Connect(Lookup lookup) {
    connected = std::move(lookup);
    refreshed().Raise();
}

void Refresh(int extraFontSize) {
    extraSize = extraFontSize;
    refreshed().Raise();
}

int extraFontSize() {
    return extraSize;
}

std::string Translate(int id, bool capitals) {
    return connected ? connected(id, capitals) : "#" + std::to_string(id);
}

Event<>& refreshed() {
    static auto* const event = new Event<>;
    return *event;
}

} // namespace corvane::Translator
