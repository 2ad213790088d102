#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// A window with a title and a text that asks for no answer. UIManager::OpenNoticeUI opens it.
class NoticeUI final : public UIBase {
public:
    struct Args {
        std::string title;
        std::string text;
    };

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;

private:
    Ref<Text> title;
    Ref<Text> text;
};

} // namespace corvane
