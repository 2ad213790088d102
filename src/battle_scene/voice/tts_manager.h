#pragma once

#include "foundation/singletons/mono_singleton.h"

namespace corvane {

/// Speaks the battle's quick messages with the voice that the field `VoiceName` names.
class TTSManager final : public MonoSingleTon<TTSManager> {
public:
    /// Speaks the text as words only: whatever a speech engine could read as markup is not passed on.
    void Speak(const std::string& text) const;

    static std::string AsPlainText(std::string_view text);
};

} // namespace corvane
