#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// The frame around a web page: a close button and the check "do not show again today".
class WebViewController final : public UIBase {
public:
    /// False from a close with the check ticked until the date changes in UTC.
    static bool CheckOpen();

    void OnCreate() override;
    void Onclick_Check();
    void cancle_btn();

    /// Runs when the player closes the page.
    std::function<void()> DoClose;

private:
    void SetOpenData() const;

    Ref<Object> On;
    bool canOpen = true;
};

} // namespace corvane
