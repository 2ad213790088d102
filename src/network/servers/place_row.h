#pragma once

#include "engine/ui/widget_owner.h"

namespace corvane {

class Text;

/// What a row of the server list and one of the channel list share: a caption, the players, and how busy that is.
class PlaceRow : public WidgetOwner {
public:
    void SetSelected(bool isSelected);

protected:
    /// A place is busy from `busyFrom` players on, and crowded from twice as many.
    void Show(std::string_view caption, int users, int maxUsers, int busyFrom);
    virtual void OnClick() = 0;

private:
    void Created() override;

    Ref<Button> button_;
    Ref<Text> caption_;
    Ref<Text> load_;
    Ref<Text> user_count;
    /// Covers a full row.
    Ref<Object> OffObj;
};

/// Leaves exactly `count` rows of that template shown under `content`, using again those that are there.
std::vector<Object*> TakeRows(Object& content, std::string_view templatePath, std::size_t count);

} // namespace corvane
