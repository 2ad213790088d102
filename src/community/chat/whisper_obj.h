#pragma once

#include "engine/ui/widget_owner.h"

namespace corvane {

class ChattingSystem;
class Text;

/// One partner's slot on the whisper tab.
class WhisperObj final : public WidgetOwner {
public:
    void Init(ChattingSystem& chatSystem, const std::string& partner);
    void NameSetting(const std::string& partner);
    void OnClick_WhisperUserSelect();
    void OnClick_WhisperEnd();

    /// Empty while the slot is free.
    std::string nick;
    Ref<Object> selectImage;
    Ref<Object> alamImage;

private:
    Ref<Text> idText;
    Ref<ChattingSystem> cSystem;
};

} // namespace corvane
