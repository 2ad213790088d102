#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// The progress of a patch's download.
class DownloadUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;
    /// One more bundle is stored.
    void SetCountDownloadGage();
    void SetDownloadGage(float percent);
    /// Shows a tip every five seconds from now on.
    void showTip() { StartRoutine(CycleTips()); }

    int Recv_totalCount = 0;
    /// The percentage last shown by SetDownloadGage.
    float DownloadGage = 0;

private:
    Routine CycleTips();

    Ref<Image> uiDownGage;
    Ref<Text> uiTip;
    Ref<Text> uiNotice;
    int Success_totalCount = 0;
    std::size_t tipIndex = 0;
};

} // namespace corvane
