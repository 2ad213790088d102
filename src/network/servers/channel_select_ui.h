#pragma once

#include "foundation/screens/ui_base.h"
#include "network/servers/place_row.h"
#include "network/wire/records.h"

namespace corvane {

class ChannelSelectUI;

/// One channel in the list.
class ChannelOBJ final : public PlaceRow {
public:
    void Fill(const QV_CHANNEL& channel, ChannelSelectUI& screen, std::size_t number);
    void OnClick_ChannelOBJ();

private:
    void OnClick() override { OnClick_ChannelOBJ(); }

    Ref<ChannelSelectUI> channelUI;
    std::size_t channel_num = 0;
};

/// Lists the channels of the player's server, and takes the player into one. Channels are numbered from 1.
class ChannelSelectUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    void Init(std::vector<QV_CHANNEL> channels);
    void Select(std::size_t number);
    void OnClick_Enter();
    void OnClick_Refresh();
    void OnClick_OffChannelChangeBox();

    static void ChannelList_Req();
    /// Asks for the selected channel.
    void Enter_Channel_Req() const;
    /// Enters the first of a new server's channels that has room, without showing them. False when none has.
    bool EnterAnyOf(std::vector<QV_CHANNEL> channels);
    /// After a refusal asks for the previous channel, after the next for a roomy one. False when nothing is left.
    bool TryAnotherChannel();
    /// Clears the lobby of the old channel, and goes back.
    void Enter_Channel_Ack();

private:
    bool EnterFirstWith(int freePlaces) const;

    Ref<ScrollView> list_;
    std::vector<QV_CHANNEL> qv_channel;
    std::vector<Ref<ChannelOBJ>> cObj;
    /// 0 is none.
    std::size_t selectedChannel = 0;
    std::size_t preChannel = 1;
    int refusals_ = 0;
};

} // namespace corvane
