/*
 * Shows a patch's download as a filling bar and a line with the percentage, next to tips that take
 * turns. Progress comes either as stored bundles counted against Recv_totalCount, which must be
 * set beforehand, or as a ready percentage; both ways write the same bar and line. The tips run in
 * an endless routine of their own.
 */
#include "foundation/patcher/download_ui.h"

#include "engine/ui/widgets.h"

#include <fmt/format.h>

namespace corvane {
namespace {

constexpr TextId kDownloading{2103};
constexpr float kTipSeconds = 5;
constexpr float kWhole = 100;
constexpr const char* kTips[] = {
    "Tip. 엄폐물 뒤에 숨으면, 적의 공격을 피할 수 있습니다.",
    "Tip. 플레이 하기에 따라 많은 전략이 나올수 있습니다.",
    "Tip. 적의 머리 부분을 맞추면 강력한 피해를 입힐 수 있습니다.",
};

} // namespace

REGISTER_COMPONENT(DownloadUI);

void DownloadUI::OnCreate() {
    UIBase::OnCreate();
    Bind(uiDownGage, "uiDownGage");
    Bind(uiTip, "uiTip");
    Bind(uiNotice, "uiNotice");
}

void DownloadUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    for (Text* text : object().GetComponentsInChildren<Text>(Hidden::Include)) {
        text->SetFont(Font::Load("Font/octin college rg"));
        text->SetBestFit(false);
    }
}

void DownloadUI::OnClose() {
    // Both counts start afresh at the next opening, so the total has to be set again.
    Recv_totalCount = Success_totalCount = 0;
    UIBase::OnClose();
}

void DownloadUI::SetCountDownloadGage() {
    // A total of 0 or 1 shows as complete at once, which also keeps the division from a zero
    // divisor; 3 of 8 gives 0.375 and "37.50 %".
    const bool isOnlyBundle = Recv_totalCount < 2;
    ++Success_totalCount;
    const float share = isOnlyBundle ? 1 : static_cast<float>(Success_totalCount) / static_cast<float>(Recv_totalCount);
    uiNotice->SetText(GetLanguageText(kDownloading) +
                      (isOnlyBundle ? "\t 100%" : fmt::format("\t{:.2f} %", share * kWhole)));
    uiDownGage->SetFillAmount(share);
}

void DownloadUI::SetDownloadGage(float percent) {
    DownloadGage = percent;
    uiNotice->SetText(fmt::format("{}{:.2f} %", GetLanguageText(kDownloading), percent));
    uiDownGage->SetFillAmount(percent / kWhole);
}

Routine DownloadUI::CycleTips() {
    for (;;) {
        uiTip->SetText(kTips[tipIndex++ % std::size(kTips)]);
        co_await Seconds(kTipSeconds);
    }
}

} // namespace corvane
