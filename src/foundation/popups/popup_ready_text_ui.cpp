/*
 * Puts a question with one or two buttons and turns the answer into an event or an exit. OK raises
 * downloadAccepted and closes the popup, while cancel closes it and quits the application.
 */
#include "foundation/popups/popup_ready_text_ui.h"

#include "engine/platform/application.h"
#include "engine/ui/widgets.h"

namespace corvane {

REGISTER_COMPONENT(Popup_ReadyTextUI);

// The event is created on the first call and belongs to no popup, so listeners can subscribe
// before one exists.
Event<>& Popup_ReadyTextUI::downloadAccepted() {
    static Event<> event;
    return event;
}

void Popup_ReadyTextUI::OnCreate() {
    UIBase::OnCreate();
    Bind(Title, "Title");
    Bind(text, "text");
    Bind(ButtonType[0], "oneButton");
    Bind(ButtonType[1], "twoButtons");
    BindClick("oneButton/okButton", &Popup_ReadyTextUI::Onclick_OK);
    BindClick("twoButtons/okButton", &Popup_ReadyTextUI::Onclick_OK);
    BindClick("cancelButton", &Popup_ReadyTextUI::Onclick_Cancel);
}

void Popup_ReadyTextUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    if (const Args* question = args.As<Args>()) {
        Title->SetText(question->title);
        text->SetText(question->text);
        // The two flags are opposites, so exactly one button set shows.
        ButtonType[0]->SetActive(question->hasOneButton);
        ButtonType[1]->SetActive(!question->hasOneButton);
    }
}

void Popup_ReadyTextUI::Onclick_OK() {
    downloadAccepted().Raise();
    OnClose();
}

void Popup_ReadyTextUI::Onclick_Cancel() {
    OnClose();
    Application::Quit();
}

} // namespace corvane
