#pragma once

#include "engine/animation/fadable.h"
#include "engine/core/component.h"
#include "engine/ui/area.h"

#include <memory>

namespace corvane {

class View;

/// The rectangle of an object on a canvas; every named item of a screen template has one.
///
/// Showing, parents, sibling order, local position, scale and rotation are the object's own operations. The local
/// position leads from the pivot of the item that this one lies in to its own pivot, y up; a pivot is the item's
/// `transformOrigin`, by default its centre. The child of a layout stays where the layout puts it.
class Rect final : public Component, public Fadable, private ObjectObserver {
public:
    /// An empty rectangle, to hold others.
    Rect();
    explicit Rect(std::unique_ptr<View> view);
    ~Rect() override;

    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// Has no effect on a side that the template anchors at both ends.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// The size that the contents ask for.
    Vec2 preferredSize() const;
    void FitToContent() { SetSize(preferredSize()); }

    /// The object's local position. Unlike the object, this is also up to date for the child of a layout.
    Vec2 position() const;
    void SetPosition(Vec2 position) { object().SetLocalPosition(Vec3{position, 0}); }
    /// Where the pivot is on the screen. Use this, not the object's world position.
    Vec2 screenPosition() const;
    void SetScreenPosition(Vec2 position);
    Area screenArea() const;
    /// A screen position as seen from this rectangle's pivot.
    Vec2 ToLocal(Vec2 screenPosition) const;

    /// The opacity of the object together with everything in it.
    float opacity() const override;
    void SetOpacity(float opacity) override;

    /// Reads or sets a property that the template declares, so that code names a state and the template draws it.
    Data property(const char* name) const;
    void SetProperty(const char* name, const Data& value);

    /// For the engine's own widgets.
    View& view() const { return *view_; }

private:
    /// The nearest rectangle above this one.
    Rect* holder() const;

    void Attached() override;
    void Enabled() override { ActiveChanged(); }
    void Disabled() override { ActiveChanged(); }
    void ActiveChanged() override;
    void ParentChanged() override;
    void SiblingIndexChanged() override;
    void LocalTransformChanged(Vec3 position) override;
    void UpdateLocalPosition(Vec3& position) override;

    std::unique_ptr<View> view_;
    /// The local position as the object last knew it: another value there is a request to move.
    Vec2 knownPosition_{0};
};

/// A component that belongs on an object with a rectangle.
class Widget : public Component {
public:
    /// An object that has none is given an empty one.
    Rect& rect() const;

protected:
    View& view() const { return rect().view(); }

private:
    mutable Ref<Rect> rect_;
};

/// A layer of the screen that shows the rectangles below its object. Field: `order`; a higher one is in front.
class Canvas final : public Component {
public:
    void SetOrder(int order);

private:
    void Attached() override;
};

/// Makes a new, shown copy, as the template designed it, of the item in a `Prototype` or of a template's root.
Object& CloneCell(const Object& cell, Object& parent);

/// The same, giving the copy's component of that class.
template <class T>
T& CloneCell(const Object& cell, Object& parent) {
    return *Ref<T>{CloneCell(cell, parent).GetComponent<T>()};
}

} // namespace corvane
