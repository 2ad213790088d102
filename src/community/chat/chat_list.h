#pragma once

#include "engine/ui/widget_owner.h"

#include <optional>

namespace corvane {

/// What one row of a chat shows.
struct ChatLine {
    std::string head;
    Color headColor;
    std::string message;
    /// Without one the row keeps the colour that it has.
    std::optional<Color> messageColor{};
};

/// The rows of one chat tab. They are never destroyed: beyond the cap the oldest is hidden, and reused.
class ChatList : public WidgetOwner {
public:
    static constexpr int maxChattingObj = 200;

    enum class Reuse { WhenFull, Always };

    void Write(const Object& itemGrid, const ChatLine& line, Reuse reuse = Reuse::WhenFull);
    void HideRows();
    /// Head and message of the newest row, shown or not.
    std::optional<std::pair<std::string, std::string>> lastRow() const;

    /// How many of the conversation's kept lines have had their turn here.
    std::size_t keptLinesWritten = 0;

protected:
    /// Brings the newest row into view a moment later, once the rows have their sizes.
    Routine ScrollUp();

private:
    void Enabled() override;
    virtual void StartScrollUp() { StartRoutine(ScrollUp()); }
    Object& rows() const;
    Object& TakeRow(const Object& itemGrid, Reuse reuse);
};

/// The rows of the conversation with one partner.
class WhisperChattingScroll final : public ChatList {
public:
    /// Empty while the list is free.
    std::string nick;

private:
    void StartScrollUp() override { StartRoutine(ScrollUp_Whisper()); }
    Routine ScrollUp_Whisper() { return ScrollUp(); }
};

} // namespace corvane
