#pragma once

#include "engine/ui/widget_owner.h"
#include "network/wire/records.h"
#include "network/wire/status_type.h"

namespace corvane {

class Image;
class Text;

/// One member on the room screen, drawn from its own copy of the member's record.
class PlayerSlotData final : public WidgetOwner {
public:
    /// At most one of them shows, apart from the captain's crown.
    enum class Mark { None, Ready, InGame, Inventory, Waiting };

    /// Nothing for a state that this client does not know.
    static std::optional<Mark> MarkOf(StatusType status);

    void Init(const QV_GAMEROOM_USERINFO& member);
    void SetUserNick();
    void SetEmblem();
    void SetTitleImage();
    void SetCountry();
    /// The record's own clan stands in for an empty name.
    void SetClanName(std::string_view clanName);
    void DeleteClanName();
    void Change_Country(std::uint16_t id, std::int32_t nCode);

    /// Shows the record's state; just after a battle it first puts that back to waiting for the next.
    void SetReadyState();
    /// The ready mark of a captain is left as it is.
    void StateObjSetting(bool isCaptain, Mark mark);
    void HideInGameMark();
    void BecomeCaptain();

    void StateObjReset();
    void InfoReset();
    void AllDataReset();

    void ProfileButtonSet(bool isShown) { profileButton->SetActive(isShown); }
    void OnClick_PlayerObject();
    void OnClick_RequestProfile();
    void OnClick_ProfileButtonOff();

    StatusType status() const { return static_cast<StatusType>(userdata.ready); }

    QV_GAMEROOM_USERINFO userdata;

private:
    struct Marks {
        Ref<Object> ready;
        Ref<Object> inGame;
        Ref<Object> inventory;
        Ref<Object> waiting;

        void Show(Mark mark, bool keepsReady) const;
    };

    void Attached() override;
    void BindMarks(Marks& marks, const std::string& suffix);
    void SetRank();

    Ref<Image> rankImage;
    Ref<Image> emblemImage;
    Ref<Image> titleImage;
    Ref<Image> countryImage;
    Ref<Text> nickText;
    Ref<Text> clanText;
    Ref<Object> captainObj;
    Ref<Object> profileButton;
    Marks marks_;
    Marks clanMarks_;
};

} // namespace corvane
