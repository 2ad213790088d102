/*
 * Shows a message and passes the player's answer to its callback at most once. Each opening counts
 * as a new message and drops the previous callback; both buttons and the back key end in Answer,
 * which closes the box unless another message has taken it over.
 */
#include "foundation/popups/text_ui.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"

namespace corvane {

REGISTER_COMPONENT(TextUI);

void TextUI::OnCreate() {
    UIBase::OnCreate();
    Bind(title, "title");
    Bind(text, "text");
    Bind(oneButton, "oneButton");
    Bind(twoButtons, "twoButtons");
    Bind(okLabel, "okLabel");
    Bind(cancelLabel, "cancelLabel");
    BindClick("oneButton/okButton", &TextUI::Onclick_OK);
    BindClick("twoButtons/okButton", &TextUI::Onclick_OK);
    BindClick("cancelButton", &TextUI::Onclick_Cancel);
}

void TextUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    ++messageCount_;
    callback_ = nullptr;
    if (const Args* message = args.As<Args>())
        Show(*message);
}

void TextUI::Show(const Args& message) {
    callback_ = message.callback;
    title->SetText(ToUpper(message.title));
    text->SetText(message.text);
    oneButton->SetActive(!message.labels);
    twoButtons->SetActive(message.labels.has_value());
    if (message.labels) {
        okLabel->SetText(ToUpper(message.labels->front()));
        cancelLabel->SetText(ToUpper(message.labels->back()));
    }
}

void TextUI::Answer(bool isOK) {
    const int answered = messageCount_;
    // Taken out first: a callback that opens the next message replaces the member while it is still running.
    if (const ButtonCallback callback = std::exchange(callback_, nullptr))
        callback(isOK);
    // A callback may open the next message in this same box. If message 4 is answered and its
    // callback opens message 5, the counts differ and the box stays open for 5.
    if (messageCount_ == answered)
        OnClose();
}

} // namespace corvane
