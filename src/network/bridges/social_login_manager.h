#pragma once

#include "foundation/singletons/mono_singleton.h"

namespace corvane {

class ScrollView;
class Text;
class Toggle;

/// An on-screen log for looking into a sign-in on a phone. Its switch shows only under the setting "verbose".
class SocialLoginManager final : public MonoSingleTon<SocialLoginManager> {
public:
    void WriteLog(std::string_view msg, Color color);
    /// Shows the log while the switch is on.
    void LogViewOnOff();

private:
    void Created() override;
    Routine ScrollToNewest();

    Ref<Text> result_text;
    Ref<ScrollView> scrollview;
    Ref<Toggle> toggle;
};

} // namespace corvane
