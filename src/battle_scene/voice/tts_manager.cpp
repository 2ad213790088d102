#include "battle_scene/voice/tts_manager.h"

#include "engine/platform/speech.h"

namespace corvane {

REGISTER_COMPONENT(TTSManager);

void TTSManager::Speak(const std::string& text) const {
    Speech::Say(text, fields()["VoiceName"].AsString());
}

} // namespace corvane
