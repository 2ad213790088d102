#pragma once

#include "foundation/singletons/mono_singleton.h"

namespace corvane {

/// Speaks the battle's quick messages with the voice that the field `VoiceName` names.
class TTSManager final : public MonoSingleTon<TTSManager> {
public:
    void Speak(const std::string& text) const;
};

} // namespace corvane
