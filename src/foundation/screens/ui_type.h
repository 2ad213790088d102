#pragma once

#include <string_view>

namespace corvane {

/// Every screen. A value's name is also the name of its template and of its object; the markers around it decide the
/// template's folder, the canvas, and whether opening it enters the lobby history.
enum class eUItype {
    None = 0,

    Lobby_Begin = 1,
    LoginUI = 2,
    ChannelSelectUI = 3,
    ServerSelectUI = 4,
    Lobby_MainUI = 5,
    Lobby_PlayerInfoUI = 6,
    Lobby_EnterRoomUI = 7,
    Lobby_WaitingRoomUI = 8,
    Lobby_LobbyRoomUI = 9,
    ButtonSettingUI = 10,
    RankingUI = 11,
    TopMenu_Begin = 12,
    LobbyShopUI = 13,
    Lobby_EventPageUI = 14,
    EmbleUI = 15,
    InventoryUI = 16,
    ExperienceUI = 17,
    Lobby_OptionUI = 18,
    LobbyClanUI = 19,
    LobbyFriendsUI = 20,
    LobbyMailUI = 21,
    Lobby_BattlePass = 22,
    TopMenu_End = 23,
    Lobby_End = 24,

    InGame_Begin = 25,
    InGameUI = 26,
    ChattingUI = 27,
    ResponUI = 28,
    AttackedUI = 29,
    InGame_End = 30,

    PopUp_Begin = 31,
    LobbyTopUI = 32,
    NoticeUI = 33,
    Popup_TextUI = 34,
    Popup_CreateRoomUI = 35,
    Popup_RandomWeaponUI = 36,
    Popup_WeaponInfoUI = 37,
    Popup_PartsInfoUI = 38,
    Popup_InviteUI = 39,
    Popup_InviteMessageUI = 40,
    Popup_UserProfileUI = 41,
    Popup_SelectForcedExitUI = 42,
    Popup_ForcedExitMessageUI = 43,
    Popup_SelectMapUI = 44,
    Popup_QuickStartUI = 45,
    Popup_Info = 46,
    Popup_RepurchaseButton = 47,
    InventoryDestoryPopup = 48,
    InventoryRepairPopup = 49,
    InventorySellPopup = 50,
    InventoryViewPopup = 51,
    Popup_BuyCoupon = 52,
    Popup_RewardResultMessageUI = 53,
    Popup_SupplyBoxMessageUI = 54,
    Popup_BuyCoin = 55,
    Popup_SelectClanInfoUI = 56,
    Popup_ClanUserProfileUI = 57,
    Popup_Clan_Invite = 58,
    Popup_Create_Nickname = 59,
    Popup_Account_withdrawal = 60,
    Popup_Friend_Invite = 61,
    Popup_LoadingUI = 62,
    Popup_Friend_Delete = 63,
    Popup_Emblem_TItle_RewardUI = 64,
    ResultUI = 65,
    Popup_RankUPUI = 66,
    Popup_RoomPasswordUI = 67,
    Tutorial_Manager = 68,
    Popup_PurchaseAll = 69,
    Popup_SupplyKeyAcquisition = 70,
    StopWnd = 71,
    Popup_ItemUse = 72,
    Popup_NoticeText = 73,
    Popup_ColorCodeName = 74,
    Popup_Inquire = 75,
    Popup_PercentagePage = 76,
    Popup_Country_Change = 77,
    DrawProbabilityUI = 78,
    Popup_Withdrawal = 79,
    Popup_Event = 80,
    Popup_XmasSocksAcquisition = 81,
    Popup_WarhorseCoinGet = 82,
    Popup_ExchangeEvent = 83,
    Popup_Notice = 84,
    PopUp_End = 85,

    RUI_Begin = 86,
    TitleUI = 87,
    LoadingUI = 88,
    Popup_ReadyTextUI = 89,
    InspectionUI = 90,
    TextUI = 91,
    DownloadUI = 92,
    WebView_Canclebutton = 93,
    WebViewController = 94,
    TeamsOfServiceUI = 95,
    Popup_BanNoticeUI = 96,
    RUI_End = 97,
};

/// The screens that lie between one pair of markers of eUItype.
enum class eUIGroup { All, Lobby, TopMenu, InGame, Camera, PopUp };

std::string_view NameOf(eUItype type);

/// Camera has no markers and so holds no screen.
bool IsInGroup(eUItype type, eUIGroup group);

} // namespace corvane
