#pragma once

#include "engine/ui/widget_owner.h"
#include "network/wire/capsule_messages.h"

namespace corvane {

class Image;
class Text;

/// One machine of the capsule tab's list.
class CapsuleListObj final : public WidgetOwner {
public:
    void SetData(int number);
    /// Marks the cell when it stands for that machine.
    void ShowSelected(int selectedNo);

private:
    void Created() override;
    void Onclick_Item();

    Ref<Text> uiText;
    Ref<Image> uiImage;
    int machineNo = 0;
};

/// One prize of the selected machine.
class CapsuleItemObj final : public WidgetOwner {
public:
    void SetData(const SUB_CAPSULE_INFO& prize);

private:
    void Created() override;
    void Onclick_Item();

    Ref<Text> uiText;
    Ref<Image> uiImage;
    SUB_CAPSULE_INFO item;
};

/// Shows the picture of a prize by its name in the capsule table.
void ShowPrizePicture(Image& image, std::uint8_t prizeType, const std::string& name);

} // namespace corvane
