#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// Checks and registers a new account's nickname, or changes a nickname with an item.
class Popup_Create_Nickname final : public UIBase {
public:
    struct Args {
        bool isItem = false;
        /// The inventory's cell of that item.
        Ref<Component> caller;
    };

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;

    void OnClick_NicknameCheck();
    void OnClick_Create();
    void OnClick_Exit();
    void OnCloseButton();

    void NicknameCheckAck(bool isTaken);
    void CreateAck(bool isSaved, std::string nickname);

private:
    enum class CreateNickType { Already, Not_yet, Invailid, Success };

    void Arrange();
    /// Nothing hides every mark.
    void ShowResult(std::optional<CreateNickType> result);
    void ChangeByItem(const std::string& nickname);

    Ref<Object> Check_success;
    Ref<Object> Check_failed;
    Ref<Object> Check_not;
    Ref<InputField> inputfield;
    Ref<Text> failed_text;
    Ref<Text> Title;
    Ref<Object> Yellowinfo;
    Ref<Rect> info;
    Ref<Rect> ConfitmButton;
    Ref<Rect> CancleButton;
    Ref<Object> exitButton;

    bool isItem = false;
    Ref<Component> Caller;
    bool nickname_checked = false;
    /// The name that was last sent to be checked.
    std::string check_before_nickname;
    /// That name has passed.
    bool create_ready = false;
};

} // namespace corvane
