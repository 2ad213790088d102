#pragma once

#include "engine/ui/pointer_events.h"

namespace corvane {

/// Whether setting a value from code raises the `changed` event of its widget.
enum class Notify { No, Yes };

/// A widget that the player operates. A disabled one keeps its looks and ignores the pointer; one that is not
/// interactable is dimmed as well. Both still cover what lies under them.
class Control : public Widget {
public:
    bool interactable() const;
    void SetInteractable(bool interactable);
    /// Whether it would react now.
    bool isOperable() const { return enabled() && interactable(); }

protected:
    /// Subclasses that override this call it first.
    void Attached() override;
    PointerEvents& pointer() const { return PointerEvents::Of(object()); }
    virtual void Clicked(const Pointer&) {}

private:
    void CountPresses(int change);

    int pressCount_ = 0;
};

} // namespace corvane
