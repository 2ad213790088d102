#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

struct QV_CHANNELUSER;

/// One player of the channel in the invitation popup.
class InviteOBJ final : public WidgetOwner {
public:
    void Init(const QV_CHANNELUSER& user);
    /// Shows or hides the row's selection mark.
    void SelectUI(bool isMarked);
    void SelectUIOff() { SelectUI(false); }
    std::uint16_t userId() const { return userId_; }

private:
    void Attached() override;

    Ref<Text> nickText;
    std::uint16_t userId_ = 0;
};

/// Lets a member pick a player of the channel and invite that player into the room.
class Popup_InviteUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;
    void ClearRows();
    void CreateChannelUserInfo(const QV_CHANNELUSER& user);
    void OnClick_Invite();

private:
    void OnClick_SelectUser(std::uint16_t userId);
    /// Marks the chosen user's row alone.
    void SelectUIOnOff();

    Ref<ScrollView> userList;
    Ref<Object> inviteObject;
    Ref<InputField> inputField;
    /// Every row ever made; hidden ones are used again.
    std::vector<Ref<InviteOBJ>> inviteObjs;
    std::size_t shownRows_ = 0;
    /// 0 is nobody.
    std::uint16_t selectUser = 0;
};

} // namespace corvane
