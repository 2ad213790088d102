#pragma once

#include "engine/ui/widget_owner.h"
#include "network/wire/records.h"

namespace corvane {

class Image;
class LobbyMailUI;
class Text;

/// One waiting mail: who it is from, what it carries and how long it stays.
class MailItemObj final : public WidgetOwner {
public:
    void SetData(LobbyMailUI& screen, const QV_MAILBOX& mail);
    void OnClick_Receive();

    static std::string GetItemName(int title, int id);

private:
    void BindWidgets();

    Ref<Text> uiSender;
    Ref<Text> uiMail;
    Ref<Text> uiExpire;
    Ref<Image> itemImage;
    /// Stands in for a prize that has no picture.
    Ref<Object> noPicture;
    /// Shown while more than a day is left, and when at most one is.
    std::vector<Ref<Object>> expireMarks;
    Ref<Button> btn;
    QV_MAILBOX item;
    int iTitle = 0;
    Ref<LobbyMailUI> mail;
};

} // namespace corvane
