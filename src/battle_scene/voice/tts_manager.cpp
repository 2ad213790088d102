#include "battle_scene/voice/tts_manager.h"

#include "engine/platform/speech.h"

namespace corvane {

REGISTER_COMPONENT(TTSManager);

std::string TTSManager::AsPlainText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (const char letter : text) {
        const auto code = static_cast<unsigned char>(letter);
        // Markup and control characters become blanks, so that another player's line is only ever read out.
        const bool isInert = code >= ' ' && code != 0x7F && letter != '<' && letter != '>' && letter != '&';
        plain.push_back(isInert ? letter : ' ');
    }
    return plain;
}

void TTSManager::Speak(const std::string& text) const {
    Speech::Say(AsPlainText(text), fields()["VoiceName"].AsString());
}

} // namespace corvane
