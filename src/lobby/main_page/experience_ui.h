#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// The main page's bar of how far the account's experience has come towards its rank's limit.
class ExperienceUI final : public UIBase {
public:
    void Init();

private:
    void Created() override;

    Ref<Image> ImageExp;
    Ref<Image> BackGround;
    Ref<Text> TextExp;
};

} // namespace corvane
