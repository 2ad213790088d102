/*
 * Shows chat lines in the rows of a scroll view and limits how many are visible. A written line
 * takes a hidden row or a fresh clone, gets its texts and its size, pushes the row beyond the cap
 * out of sight and starts the delayed scroll. Sibling order is the age of the rows, newest last,
 * and taking, hiding and reading back the last row all depend on it.
 */
#include "community/chat/chat_list.h"

#include "engine/ui/widgets.h"

namespace corvane {
namespace {

constexpr float kScrollDelay = 0.1f;
constexpr float kRowWidth = 930;

/// The room for a message that is wider than some lines.
struct RowSize {
    float widerThan;
    float rowHeight;
    float messageHeight;
    float messageY;
};
// Ascending by width, since the loop stops at the first limit that is not exceeded: a message 1000
// wide gets height 120, one 2000 wide passes both limits and ends with 160.
constexpr RowSize kLongRows[] = {{kRowWidth, 120, 80, -25}, {2 * kRowWidth, 160, 120, -30}};

Text& TextIn(const Object& row, std::string_view name) {
    return *row.Find(name)->GetComponent<Text>();
}

void MessageObjSetting(Object& row) {
    Text& message = TextIn(row, "message");
    const float width = message.preferredWidth();
    for (const RowSize& size : kLongRows) {
        if (width <= size.widerThan)
            break;
        row.GetComponent<Rect>()->SetSize({kRowWidth, size.rowHeight});
        message.rect().SetSize({kRowWidth, size.messageHeight});
        message.rect().SetPosition({0, size.messageY});
    }
}

} // namespace

REGISTER_COMPONENT(ChatList);
REGISTER_COMPONENT(WhisperChattingScroll);

void ChatList::Enabled() {
    StartScrollUp();
}

Object& ChatList::rows() const {
    return GetComponent<ScrollView>()->content().object();
}

void ChatList::Write(const Object& itemGrid, const ChatLine& line, Reuse reuse) {
    Object& row = TakeRow(itemGrid, reuse);
    Text& head = TextIn(row, "id");
    head.SetText(line.head);
    head.SetColor(line.headColor);
    Text& message = TextIn(row, "message");
    message.SetText(line.message);
    if (line.messageColor)
        message.SetColor(*line.messageColor);
    MessageObjSetting(row);

    // With 201 rows this is index 0, the oldest; with 200 or fewer the index is negative and there
    // is no row to hide.
    if (Object* oldest = rows().child(rows().childCount() - maxChattingObj - 1))
        oldest->SetActive(false);
    StartScrollUp();
}

Object& ChatList::TakeRow(const Object& itemGrid, Reuse reuse) {
    if (reuse == Reuse::Always || rows().childCount() > maxChattingObj) {
        for (Object* row : rows().children()) {
            if (row->active())
                continue;
            // Moving the row makes it the newest. The loop must end here, because the move changes
            // the order of the children being walked.
            row->SetAsLastSibling();
            row->SetActive(true);
            return *row;
        }
    }
    return CloneCell(itemGrid, rows());
}

void ChatList::HideRows() {
    for (Object* row : rows().children())
        row->SetActive(false);
}

std::optional<std::pair<std::string, std::string>> ChatList::lastRow() const {
    const Object* row = rows().child(rows().childCount() - 1);
    if (!row)
        return std::nullopt;
    return std::pair{TextIn(*row, "id").text(), TextIn(*row, "message").text()};
}

Routine ChatList::ScrollUp() {
    co_await Seconds(kScrollDelay);
    GetComponent<ScrollView>()->ScrollToEnd();
}

} // namespace corvane
