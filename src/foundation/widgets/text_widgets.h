#pragma once

#include "engine/ui/font.h"
#include "engine/ui/widget_owner.h"

namespace corvane {

class Text;

/// A box that fits the text "my_Text" in it. Fields: `rivision` (extra width), `MInSizeX` (never narrower than
/// designed), `conservationY` (keeps its height), `isAuto` (fits in every frame).
class changeTextBox final : public WidgetOwner {
public:
    void ChangeSize();

private:
    void Created() override;
    void Update() override;

    Ref<Text> my_Text;
    /// The box: the widget's own rectangle.
    Ref<Rect> MyRext;
    float conservationX = 0;
};

/// Keeps the text on its object in capitals.
class upperText final : public Component {
private:
    void Update() override;

    std::string restore;
};

/// Tries each shipped font on every screen, and names it in the text "currentname".
class fonttestUI final : public WidgetOwner {
public:
    void PrevFont() { Step(-1); }
    void NextFont() { Step(1); }

private:
    void Started() override;
    void Step(int step);

    Ref<Text> currentname;
    std::vector<FontPtr> fontlist;
    int currentIndex = 0;
};

} // namespace corvane
