/*
 * Holds a box that takes its size from its text, a label that rewrites its text in capitals, and a
 * switcher that puts one font after another on all screens. The first two check in every frame,
 * the box only with `isAuto`.
 */
#include "foundation/widgets/text_widgets.h"

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "foundation/screens/ui_manager.h"

namespace corvane {

REGISTER_COMPONENT(changeTextBox);
REGISTER_COMPONENT(upperText);
REGISTER_COMPONENT(fonttestUI);

void changeTextBox::Created() {
    Bind(my_Text, "my_Text");
    MyRext = &rect();
    // Taken before ChangeSize can alter the width, since it serves as the minimum from then on.
    conservationX = MyRext->width();
}

void changeTextBox::Update() {
    if (fields()["isAuto"].AsBool())
        ChangeSize();
}

void changeTextBox::ChangeSize() {
    const Vec2 text = my_Text->rect().size();
    const float narrowest = fields()["MInSizeX"].AsBool() ? conservationX : 0;
    // For a text 80 wide, a designed width of 100 and a `rivision` of 20, the box becomes 120 wide
    // with `MInSizeX` and 100 without.
    MyRext->SetSize({std::max(text.x, narrowest) + fields()["rivision"].AsFloat(),
                     fields()["conservationY"].AsBool() ? MyRext->height() : text.y});
}

void upperText::Update() {
    // Comparing with the last capitals written means that only a text changed from outside is
    // converted again.
    if (auto* text = GetComponent<Text>(); text && text->text() != restore)
        text->SetText(restore = ToUpper(text->text()));
}

void fonttestUI::Started() {
    Bind(currentname, "currentname");
    fontlist = Font::LoadAll("Font");
    Step(0);
}

void fonttestUI::Step(int step) {
    const auto count = static_cast<int>(fontlist.size());
    if (count == 0)
        return;
    // Adding the count keeps the sum from going negative: with 5 fonts, one step back from 0 gives
    // 4.
    currentIndex = (currentIndex + step + count) % count;
    for (Text* text : UIManager::instance().object().GetComponentsInChildren<Text>(Hidden::Include))
        text->SetFont(fontlist[currentIndex]);
    currentname->SetText(fontlist[currentIndex]->name);
}

} // namespace corvane
