/*
 * Lets the player say a ready-made phrase: it is spoken aloud, shown in a bubble with the player's
 * nickname and sent to the room. TTSDisplay turns the template's text ids into phrases and clones
 * a TTSItem row for each one, and a click on a row runs its ReqTTS. TextToSpeechUI owns the panel
 * and the bubble, and the others reach it through current(). It also lends the cursor to the open
 * panel and takes it back on closing.
 */
#include "battle_scene/voice/text_to_speech_ui.h"

#include "battle/character/character.h"
#include "battle/protocol/network_ingame.h"
#include "battle_scene/voice/tts_manager.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/texts/language_manager.h"
#include "network/send.h"

namespace corvane::inline Tavo {
namespace {

constexpr std::uint8_t kRedRadio = 7;
constexpr std::uint8_t kOtherRadio = 8;
constexpr float kBubbleSeconds = 2;
constexpr std::string_view kPhrasePrototype = "ttsPhrase";

// Any team but red, and a player who has no character yet, gets kOtherRadio.
std::uint8_t OwnRadioKind() {
    const Character* me = Network_Ingame::MyCharacter.get();
    return me && me->GetTeamFlag() == eTEAMFLAG::REDTEAM ? kRedRadio : kOtherRadio;
}

void Speak(const std::string& phrase) {
    if (const TTSManager* speaker = TTSManager::Instance())
        speaker->Speak(phrase);
}

// Sends the bare phrase; the nickname in brackets is added only to the bubble on this player's own
// screen.
void Send(const std::string& phrase) {
    SendToGameServer(QV_CHATINROOMALL_REQ, OwnRadioKind(), phrase);
}

std::string Bubbled(const std::string& phrase) {
    return "[" + MyAccount().nick + "] " + phrase;
}

} // namespace

REGISTER_COMPONENT(TTSItem);
REGISTER_COMPONENT(TTSDisplay);
REGISTER_COMPONENT(TextToSpeechUI);

void TTSItem::Created() {
    Bind(button, "button");
    Bind(text, "text");
}

void TTSItem::Started() {
    button->clicked.Add(this, [this] { OnClick(); });
    texttospeech = TextToSpeechUI::current();
}

void TTSItem::OnClick() {
    ReqTTS(text->text());
}

void TTSItem::ReqTTS(const std::string& phrase) {
    Speak(phrase);
    if (texttospeech) {
        texttospeech->ShowTTSMsg(Bubbled(phrase));
        texttospeech->ToggleTTS(false);
    }
    Send(phrase);
}

void TTSItem::SetText(const std::string& phrase) {
    text->SetText(phrase);
}

void TTSDisplay::Created() {
    // The template names its phrases by text id, so that each player reads them in his own language.
    for (const Data& phrase : fields()["useFPSMsg"].items())
        useFPSMsg.push_back(TLanguageManager::GetText(TextId{phrase.AsInt()}));
}

void TTSDisplay::Started() {
    Object& rows = *Ref<Object>{object().FindDescendant("phrases")};
    for (const std::string& phrase : useFPSMsg) {
        // Without the prototype row the panel stays empty, though ReqTTS by index still works.
        if (item)
            CloneCell<TTSItem>(*item, rows).SetText(phrase);
    }
}

// The way to a phrase without its row: an index outside the list is ignored, and the panel is left
// as it is, where a row's click closes it.
void TTSDisplay::ReqTTS(int index) {
    if (index < 0 || index >= std::ssize(useFPSMsg))
        return;
    const std::string& phrase = useFPSMsg[index];
    Speak(phrase);
    if (TextToSpeechUI* bubble = TextToSpeechUI::current())
        bubble->ShowTTSMsg(Bubbled(phrase));
    Send(phrase);
}

// An object marked for destruction counts as gone, so callers must expect null even before
// Destroyed has run.
TextToSpeechUI* TextToSpeechUI::current() {
    return current_ && !current_->object().isDoomed() ? current_.get() : nullptr;
}

void TextToSpeechUI::Created() {
    current_ = this;
    Bind(ttsDisplay, "ttsDisplay");
    Bind(ttsMsg, "ttsMsg");
    Bind(text, "text");
    // A template keeps its prototypes at its root, which is the HUD's.
    ttsDisplay->item = object().root().FindDescendant(kPhrasePrototype);
    if (!ttsDisplay->item)
        Log::Warning("the HUD has no quick-voice phrase \"{}\"", kPhrasePrototype);
    ttsMsg->SetActive(false);
    BindClick("ttsButton", [this] { ToggleTTS(!ttsDisplay->object().active()); });
}

void TextToSpeechUI::Destroyed() {
    // A newer HUD may have registered itself before the old one is destroyed; the comparison keeps
    // the old one from clearing it.
    if (current_.get() == this)
        current_ = nullptr;
}

void TextToSpeechUI::ShowTTSMsg(const std::string& message) {
    if (!ttsMsg)
        return;
    ttsMsg->SetActive(true);
    if (text)
        text->SetText(message);
    StartRoutine(HideBubble());
}

Routine TextToSpeechUI::HideBubble() {
    co_await Seconds(kBubbleSeconds);
    ttsMsg->SetActive(false);
}

void TextToSpeechUI::ToggleTTS(bool on) {
    if (!ttsDisplay)
        return;
    const bool wasOn = ttsDisplay->object().active();
    ttsDisplay->object().SetActive(on);
    // Each opening starts with no press seen, so letting go of the click that opened the panel
    // does not close it again.
    touch = false;
    // A locked cursor cannot reach a phrase, so it is free while the panel is open.
    if (on && !wasOn) {
        // Noted only on the change from closed to open. A second call with the panel open would
        // find the cursor already free and forget that it was locked. A cursor that was free
        // before the opening stays free after the closing.
        keepsCursor_ = Input::isCursorLocked();
        Util::HideMouse(false);
    } else if (!on && wasOn && std::exchange(keepsCursor_, false)) {
        Util::HideMouse(true);
    }
}

// Any tap closes the open panel once the tap itself has done its work.
void TextToSpeechUI::Update() {
    // A V typed into the chat is a letter.
    if (Util::IsPC() && !InputField::focused() && Input::WentDown(Key::V))
        ToggleTTS(!ttsDisplay->object().active());
    if (!ttsDisplay->object().active())
        return;
    const auto touches = Input::touches();
    const bool pressed = Input::WentDown(Key::MouseLeft) || std::ranges::any_of(touches, [](const Touch& finger) {
                             return finger.phase == TouchPhase::Began;
                         });
    // The panel closes on the release, not the press, so that a phrase under the finger still gets
    // its click. A release counts only after a press seen while the panel was open.
    const bool released = Input::CameUp(Key::MouseLeft) ||
                          std::ranges::any_of(touches, [](const Touch& finger) { return finger.isOver(); });
    if (pressed)
        touch = true;
    else if (touch && released)
        ToggleTTS(false);
}

} // namespace corvane::inline Tavo
