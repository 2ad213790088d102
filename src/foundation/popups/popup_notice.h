#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

class ArrayIrregularObjectInScrolle;

/// The notice board: a scrolling page of indented lines.
class Popup_Notice final : public UIBase {
public:
    struct Line {
        std::string text;
        /// A line that is not indented is a heading.
        float indent = 0;
    };
    using Args = std::vector<Line>;

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

private:
    void ShowLines(const Args& lines);

    Ref<ScrollView> noticeList;
    Ref<Object> noticesItem;
    Ref<ArrayIrregularObjectInScrolle> arrayscroll;
};

} // namespace corvane
