/*
 * Ties an object in the engine's tree to its QML item. Rect observes its object and carries
 * changes of parent, sibling order, activity and transform over to the view, while reads of size
 * and screen position settle pending layouts first. Widgets reach their item through the Rect
 * beside them, which is added on demand. Canvas puts its item on the stage and then gathers the
 * children that were built before it.
 */
#include "engine/ui/rect.h"

#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/ui/detail/view.h"

namespace corvane {

REGISTER_COMPONENT(Rect);
REGISTER_COMPONENT(Canvas);

Rect::Rect() : Rect{std::make_unique<View>()} {}

Rect::Rect(std::unique_ptr<View> view) : view_{std::move(view)} {}

Rect::~Rect() {
    // Detached first, so that the object cannot notify a Rect that is being destroyed.
    object().SetObserver(nullptr);
    // A screen is freed in one piece: taken apart, its bindings would trip over what is already gone.
    const Rect* above = holder();
    // The item is left alone only if the holder is doomed too and this item goes with the
    // holder's; a Rect that dies by itself deletes its item.
    if (!above || !above->object().isDoomed() || !view_->GoesWith(*above->view_))
        view_->DeleteItem();
}

Vec2 Rect::size() const {
    view_->Settle();
    return view_->size();
}

void Rect::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Rect::SetWidth(float width) {
    view_->SetWidth(width);
}

void Rect::SetHeight(float height) {
    view_->SetHeight(height);
}

Vec2 Rect::preferredSize() const {
    view_->Settle();
    return view_->preferredSize();
}

Vec2 Rect::position() const {
    view_->Settle();
    return view_->position();
}

Vec2 Rect::screenPosition() const {
    view_->Settle();
    return view_->screenPosition();
}

void Rect::SetScreenPosition(Vec2 position) {
    // A write settles too, because the local place that matches a screen position depends on where
    // the items above lie now.
    view_->Settle();
    view_->SetScreenPosition(position);
}

Area Rect::screenArea() const {
    view_->Settle();
    return view_->screenArea();
}

Vec2 Rect::ToLocal(Vec2 screenPosition) const {
    view_->Settle();
    return view_->FromPivot(screenPosition);
}

float Rect::opacity() const {
    return view_->Get("opacity").AsFloat();
}

void Rect::SetOpacity(float opacity) {
    view_->Set("opacity", opacity);
}

Data Rect::property(const char* name) const {
    return view_->Get(name);
}

void Rect::SetProperty(const char* name, const Data& value) {
    view_->Set(name, value);
}

Rect* Rect::holder() const {
    return object().parent() ? object().parent()->GetComponentInParent<Rect>() : nullptr;
}

void Rect::Attached() {
    view_->SetObject(object());
    object().SetObserver(this);
    if (!view_->isPlaced())
        ParentChanged();
}

void Rect::ActiveChanged() {
    // Objects without a rectangle have no item that could hide this one.
    const Object* end = holder() && !view_->isOnStage() ? &holder()->object() : nullptr;
    bool isShown = true;
    for (const Object* step = &object(); step != end; step = step->parent())
        isShown &= step->active();
    view_->SetVisible(isShown);
}

void Rect::ParentChanged() {
    if (!view_->isOnStage())
        view_->PlaceIn(holder() ? holder()->view_.get() : nullptr);
    ActiveChanged();
}

// Moves the item next to the nearest sibling that shares its parent item. At index 2 of 5 it tries
// to go before 3, then 4, then after 1, then 0; siblings without a Rect or lying in another item
// are passed over.
void Rect::SiblingIndexChanged() {
    const Object* parent = object().parent();
    if (!parent)
        return;
    const int index = object().siblingIndex();
    for (int i = index + 1; i < parent->childCount(); ++i) {
        if (const Rect* next = parent->child(i)->GetComponent<Rect>(); next && view_->StackBefore(*next->view_))
            return;
    }
    for (int i = index - 1; i >= 0; --i) {
        if (const Rect* last = parent->child(i)->GetComponent<Rect>(); last && view_->StackAfter(*last->view_))
            return;
    }
}

void Rect::LocalTransformChanged(Vec3 position) {
    // A change of z, scale or rotation alone does not write the position, so it leaves the place
    // in the view as it was.
    if (std::exchange(knownPosition_, Vec2{position}) != Vec2{position})
        view_->SetPosition(position);
    view_->SetScaleAndRotation(object().localScale(), object().localRotation());
}

void Rect::UpdateLocalPosition(Vec3& position) {
    // Code that fills a list sets each new cell's position, and must not pay for a whole layout every time.
    if (!view_->isArranged())
        view_->Settle();
    // Remembered so that handing the same x and y back to LocalTransformChanged writes nothing.
    // The view has no depth, so the caller's z is kept.
    knownPosition_ = view_->position();
    position = {knownPosition_, position.z};
}

Rect& Widget::rect() const {
    if (!rect_)
        rect_ = object().GetOrAddComponent<Rect>();
    return *rect_;
}

void Canvas::Attached() {
    // Must come first: SetOrder and the loop below use the Rect without checking that it exists.
    object().GetOrAddComponent<Rect>().view().PlaceOnStage();
    SetOrder(fields()["order"].AsInt());
    // A template builds the children first, when there is nothing yet to hold them.
    for (const Object* child : object().children()) {
        if (const Rect* rect = child->GetComponent<Rect>(); rect && !rect->view().isOnStage())
            rect->view().PlaceIn(&GetComponent<Rect>()->view());
    }
}

void Canvas::SetOrder(int order) {
    GetComponent<Rect>()->SetProperty("z", order);
}

Object& CloneCell(const Object& cell, Object& parent) {
    const Rect* rect = cell.GetComponent<Rect>();
    if (!rect || !rect->view().source)
        Log::Fatal(fmt::format("template \"{}\": \"{}\" is cloned but stands in no Prototype", cell.templatePath(),
                               cell.name()));
    // The new object is made from the template kept in `source`, not from the present state of the
    // cell.
    return rect->view().source->Instantiate(&parent);
}

} // namespace corvane
