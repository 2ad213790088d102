#pragma once

#include "engine/ui/widget_owner.h"

namespace corvane {
class Button;
class Text;
} // namespace corvane

namespace corvane::inline Tavo {

class TextToSpeechUI;

/// One phrase of the quick-voice panel.
class TTSItem final : public WidgetOwner {
public:
    void OnClick();
    void ReqTTS(const std::string& text);
    void SetText(const std::string& phrase);

    Ref<Button> button;
    Ref<Text> text;
    Ref<TextToSpeechUI> texttospeech;

private:
    void Created() override;
    void Started() override;
};

/// The quick-voice panel: one button for each phrase of its list.
class TTSDisplay final : public WidgetOwner {
public:
    /// Speaks, shows and sends the phrase at `index`; an index outside the list does nothing.
    void ReqTTS(int index);

    std::vector<std::string> useFPSMsg;
    Ref<Object> item;

private:
    void Created() override;
    void Started() override;
};

/// The quick voice's part of the HUD: the speech bubble and the switch of the phrase panel.
class TextToSpeechUI final : public WidgetOwner {
public:
    /// Nothing outside a battle.
    static TextToSpeechUI* current();

    /// Shows the bubble for 2 s. Each call hides it 2 s after its own start.
    void ShowTTSMsg(const std::string& message);
    void ToggleTTS(bool on);

    Ref<TTSDisplay> ttsDisplay;
    Ref<Object> ttsMsg;
    Ref<Text> text;
    bool toggle = false;
    bool touch = false;

private:
    void Created() override;
    void Update() override;
    void Destroyed() override;
    Routine HideBubble();

    static inline Ref<TextToSpeechUI> current_;
    bool keepsCursor_ = false;
};

/// The phrase as the quick voice says it: spoken, shown in the bubble with the own nickname, and sent to the room.
void SayQuickPhrase(const std::string& phrase, TextToSpeechUI* bubble);

} // namespace corvane::inline Tavo
