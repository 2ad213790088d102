#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// One line of news that closes by itself. Its opener moves it under an anchor of its own.
class Popup_NoticeText final : public UIBase {
public:
    void OnCreate() override;
    void Init(std::string_view notice);

private:
    Routine CloseLater();

    Ref<Text> noticeText;
};

} // namespace corvane
