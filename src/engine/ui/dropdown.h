#pragma once

#include "engine/core/data.h"
#include "engine/ui/control.h"

namespace corvane {

/// Picks one option from a list that opens over every screen. Its children are "Label" and "Arrow", and the rows of
/// the open list are named "Item N: label".
class Dropdown : public Control {
public:
    Event<int> changed;
    /// The player pressed a row, even that of the present value. Raised after `changed`.
    Event<int> itemChosen;

    int value() const { return value_; }
    /// Keeps the value among the options.
    void SetValue(int value, Notify notify = Notify::Yes);

    int optionCount() const { return static_cast<int>(options_.size()); }
    /// Empty for an index out of range.
    std::string optionText(int index) const;
    std::vector<std::string> options() const;
    void SetOptions(const std::vector<std::string>& texts);
    void SetOptionText(int index, std::string text);
    void AddOption(std::string text);
    /// Also returns the value to 0.
    void ClearOptions();

    bool isOpen() const { return list_.get() != nullptr; }
    void Open();
    void Close();

protected:
    void Attached() override;
    /// Subclasses that override this call it.
    void Disabled() override { Close(); }
    void Clicked(const Pointer&) override { Open(); }

private:
    void ShowCaption();
    void PlaceList();
    void FillList();
    void Choose(int index);

    /// Each a text, or a text id.
    std::vector<Data> options_;
    int value_ = 0;
    Ref<Object> list_;
};

} // namespace corvane
