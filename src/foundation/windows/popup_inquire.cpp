/*
 * Two toggles choose between a problem report and a refund request, and their state decides which
 * form is shown, checked and sent. A press on send looks for the first gap in the chosen form: a
 * gap opens a message and leaves the popup open, otherwise one request goes to the game server and
 * the popup closes. The server's answer comes back through the message table below, which needs no
 * popup instance, so it is shown even after the popup has closed. The short refund fields are
 * filtered on each change.
 */
#include "foundation/windows/popup_inquire.h"

#include "engine/core/strings.h"
#include "engine/ui/characters.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "network/bridges/java_plugin.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kInquiry{2701};
constexpr TextId kReceived{2708};
constexpr TextId kNotReceived{2709};
constexpr TextId kDateMissing{2710};
constexpr TextId kAmountMissing{2711};
constexpr TextId kDescriptionMissing{2713};
constexpr TextId kOrderNumberMissing{2717};

constexpr std::int32_t kProblemReport = 1;
constexpr std::int32_t kRefundRequest = 2;
constexpr std::int32_t kAccepted = 1;
/// Such as "20260131", in characters as the form counts them (UTF-16 units).
constexpr int kShortestDate = 8;
constexpr std::string_view kUnknownDevice = "Editor";

// The gaps in the ranges decide what is dropped: the double quote between '!' and '#', the
// backquote between '_' and 'a', what follows 'z', and letters outside ASCII.
bool IsAllowed(char32_t c) {
    // From '#' to '_' lie the digits, the capitals and most of the punctuation.
    return IsWhiteSpace(c) || c == '!' || (c >= '#' && c <= '_') || (c >= 'a' && c <= 'z');
}

// Any result other than kAccepted is shown as not received.
void QV_PLATFORM_CUSTOM_INQUIRE_REWARD_ACK(Packet& packet) {
    UIManager::OpenTextUI(kInquiry, packet.Read<std::int32_t>() == kAccepted ? kReceived : kNotReceived);
}

const LobbyMessages kMessages{{QV_PLATFORM_INQUIRY_ACK, QV_PLATFORM_CUSTOM_INQUIRE_REWARD_ACK}};

} // namespace

REGISTER_COMPONENT(Popup_Inquire);

void Popup_Inquire::OnCreate() {
    UIBase::OnCreate();
    Bind(Obj_BugReport, "Obj_BugReport");
    Bind(Obj_Refund, "Obj_Refund");
    Bind(Obj_List, "Obj_List");
    Bind(Obj_Info, "Obj_Info");
    Bind(Btn_Info, "Btn_Info");
    Bind(Bt_BugReport, "Bt_BugReport");
    Bind(Bt_Refund, "Bt_Refund");
    // The inputs are later indexed by Field, so the order of that enum has to match the order in
    // which they are bound.
    Bind(RefreshText, "RefreshText");
    BindClick("Btn_Info", &Popup_Inquire::OnClick_Info, true);
    BindClick("infoBackButton", &Popup_Inquire::OnClick_Info, false);
    BindClick("sendButton", &Popup_Inquire::OnClick_Send);
    BindClick("cancelButton", &Popup_Inquire::OnClose);
    BindClick("closeButton", &Popup_Inquire::OnClose);
    // The handler ignores the toggle's own value and reads both toggles again, so it does not
    // matter which of the two reports first.
    for (Toggle* kind : {Bt_BugReport.get(), Bt_Refund.get()})
        kind->changed.Add(this, [this](bool) { OnClick_Btn(); });
    // The free texts are not filtered, since that would delete Korean and Thai.
    for (const Field field : {kDate, kAmount, kOrderNumber})
        RefreshText[field]->changed.Add(this,
                                        [this, field](const std::string&) { InputFieldCheck(*RefreshText[field]); });
}

void Popup_Inquire::Started() {
    Incode = MyAccount().nCode;
    DeviceModel = JavaPlugin::instance().DeviceModel;
}

// The form is set by a direct call as well, so that it is right even if the toggle was on already
// and reports no change. Text from an earlier opening is cleared.
void Popup_Inquire::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    Bt_BugReport->SetOn(true);
    OnClick_Btn();
    OnClick_Info(false);
    for (InputField* field : RefreshText)
        field->SetText("");
}

void Popup_Inquire::OnClick_Btn() {
    // With neither toggle on, the form last shown stays.
    if (Bt_BugReport->isOn() || Bt_Refund->isOn())
        OnChangeContents(Bt_BugReport->isOn());
}

void Popup_Inquire::OnChangeContents(bool showsReport) {
    Obj_BugReport->SetActive(showsReport);
    Obj_Refund->SetActive(!showsReport);
}

void Popup_Inquire::OnClick_Info(bool OnOff) {
    Obj_Info->SetActive(OnOff);
    Obj_List->SetActive(!OnOff);
    Btn_Info->SetActive(!OnOff);
}

void Popup_Inquire::OnClick_Send() {
    // With neither toggle on there is nothing to send, and the popup just closes.
    if (Bt_BugReport->isOn() || Bt_Refund->isOn()) {
        if (const std::optional<TextId> gap = FindGap()) {
            UIManager::OpenTextUI(kInquiry, *gap);
            return;
        }
        ServerPacketInquiry();
    }
    OnClose();
}

std::optional<TextId> Popup_Inquire::FindGap() const {
    if (Bt_BugReport->isOn()) {
        const std::string& description = textOf(kDescription);
        return description.empty() || description == " " ? std::optional{kDescriptionMissing} : std::nullopt;
    }
    // Only the length of the date is checked: "2026131" has 7 characters and counts as missing,
    // "20260131" has 8 and passes.
    if (Utf16Length(textOf(kDate)) < kShortestDate)
        return kDateMissing;
    if (textOf(kAmount).empty())
        return kAmountMissing;
    if (textOf(kOrderNumber).empty())
        return kOrderNumberMissing;
    return std::nullopt;
}

void Popup_Inquire::ServerPacketInquiry() const {
    // The view points into DeviceModel or at the constant, both of which outlive the call that
    // sends it.
    const std::string_view device = DeviceModel.empty() ? kUnknownDevice : DeviceModel;
    if (Bt_BugReport->isOn()) {
        SendToGameServer(QV_PLATFORM_INQUIRY_REQ, kProblemReport, textOf(kDescription), device, Incode);
    } else {
        // The first four values have the same order as in a report; date, amount and order number
        // follow as plain text.
        SendToGameServer(QV_PLATFORM_INQUIRY_REQ, kRefundRequest, textOf(kRefundReason), device, Incode, textOf(kDate),
                         textOf(kAmount), textOf(kOrderNumber));
    }
}

const std::string& Popup_Inquire::textOf(Field field) const {
    return RefreshText[field]->text();
}

void Popup_Inquire::InputFieldCheck(InputField& field) {
    // The text is written back only if something was dropped, and without a notification, since
    // that would call this handler again.
    if (const std::string clean = CleanInput(field.text()); clean != field.text())
        field.SetText(clean, Notify::No);
}

std::string Popup_Inquire::CleanInput(std::string_view text) {
    // Decoding first lets the filter judge whole characters instead of UTF-8 bytes: "5,000원"
    // becomes "5,000".
    std::u32string clean = DecodeUtf8(text);
    std::erase_if(clean, [](char32_t c) { return !IsAllowed(c); });
    return EncodeUtf8(clean);
}

} // namespace corvane
