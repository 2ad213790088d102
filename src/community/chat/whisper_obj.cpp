/*
 * Runs one slot of the whisper list: Init binds the widgets before NameSetting writes to them, and
 * nick then serves as the key for selecting and ending the whisper.
 */
#include "community/chat/whisper_obj.h"

#include "community/chat/chatting_manager.h"
#include "community/chat/chatting_system.h"
#include "engine/ui/widgets.h"

namespace corvane {

REGISTER_COMPONENT(WhisperObj);

void WhisperObj::Init(ChattingSystem& chatSystem, const std::string& partner) {
    Bind(idText, "idText");
    Bind(selectImage, "selectImage");
    Bind(alamImage, "alamImage");
    BindClick("selectButton", &WhisperObj::OnClick_WhisperUserSelect);
    BindClick("endButton", &WhisperObj::OnClick_WhisperEnd);
    cSystem = chatSystem;
    NameSetting(partner);
}

void WhisperObj::NameSetting(const std::string& partner) {
    nick = partner;
    idText->SetText(nick);
    selectImage->SetActive(false);
    alamImage->SetActive(false);
}

void WhisperObj::OnClick_WhisperUserSelect() {
    cSystem->SelectWhisperUser(nick);
    alamImage->SetActive(false);
}

void WhisperObj::OnClick_WhisperEnd() {
    object().SetActive(false);
    object().SetAsLastSibling();
    cSystem->WhisperScrollOff(nick);
    ChattingManager::instance().saveWhispers.erase(nick);
    // The name goes last, because WhisperScrollOff and the erase above still need it; clearing it
    // earlier would leave both looking for an empty name.
    NameSetting({});
}

} // namespace corvane
