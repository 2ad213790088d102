/*
 * Draws a row's caption, head count and load, and supplies a list with its rows. Created binds the
 * widgets, so Show and SetSelected may run only after it.
 */
#include "network/servers/place_row.h"

#include "engine/core/template.h"
#include "engine/ui/text.h"
#include "foundation/texts/language_manager.h"

namespace corvane {
namespace {

struct Load {
    TextId text;
    Color color;
};

constexpr Load kQuiet{TextId{1929}, {0, 0.7254902f, 0}};
constexpr Load kBusy{TextId{1896}, {0.7137255f, 0.7254902f, 0}};
constexpr Load kCrowded{TextId{1897}, {0.7254902f, 0.24705882f, 0}};

} // namespace

void PlaceRow::Created() {
    Bind(caption_, "caption");
    Bind(load_, "load");
    Bind(user_count, "user_count");
    Bind(OffObj, "OffObj");
    button_ = GetComponent<Button>();
    button_->clicked.Add(this, [this] { OnClick(); });
}

void PlaceRow::SetSelected(bool isSelected) {
    button_->SetSelected(isSelected);
}

void PlaceRow::Show(std::string_view caption, int users, int maxUsers, int busyFrom) {
    // With busyFrom at 100, 99 users are quiet, 100 to 199 busy, and 200 or more crowded.
    const Load& load = users < busyFrom ? kQuiet : users < 2 * busyFrom ? kBusy : kCrowded;
    caption_->SetText(caption);
    user_count->SetText(std::to_string(users) + " / " + std::to_string(maxUsers));
    load_->SetTextId(load.text.value);
    load_->SetColor(load.color);
    OffObj->SetActive(users == maxUsers);
    button_->SetEnabled(users != maxUsers);
}

std::vector<Object*> TakeRows(Object& content, std::string_view templatePath, std::size_t count) {
    std::vector<Object*> rows;
    for (int index = 0; Object* row = content.child(index); ++index) {
        // Shows the first `count` children and hides the rest: of five rows with a count of 3, the
        // last two are switched off and kept for later.
        row->SetActive(rows.size() < count);
        if (row->active())
            rows.push_back(row);
    }
    while (rows.size() < count) {
        Object* row = Instantiate(templatePath, &content);
        // Without this exit a template that cannot be created would loop forever; the caller then
        // gets fewer rows than it asked for.
        if (!row)
            break;
        rows.push_back(row);
    }
    return rows;
}

} // namespace corvane
