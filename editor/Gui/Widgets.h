// The controls of the editor's dialogs, drawn with Dear ImGui. A label's "&" marks its access key: Alt and that key
// press the button or put the focus in the field, in the dialog that takes input. Lists and combos hold texts and a
// selection by index.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Labels of fields stand in a column of this width, in pixels, until it is set again.
void gui_label_width(float pixels);
void gui_text(std::string_view text, bool enabled = true);

bool gui_button(const char* label, bool enabled = true, float width = 0.0f);
// An edit of at most `limit` characters; true when the text changed.
bool gui_edit(const char* label, std::string& text, bool enabled = true, size_t limit = 63, float width = 160.0f);
bool gui_check(const char* label, bool& value, bool enabled = true);
bool gui_radio(const char* label, bool chosen, bool enabled = true);
// The items of a list or a combo, from their labels.
std::vector<std::string> gui_items(std::span<const std::string_view> labels);
// True when the selection changed.
bool gui_combo(const char* label, const std::vector<std::string>& items, std::optional<size_t>& selected,
               bool enabled = true, float width = 160.0f);

// A combo whose text can also be typed: a typed text that is an item's, in any letter case, selects that item, and
// any other text selects none. True when the selection changed.
bool gui_edit_combo(const char* label, const std::vector<std::string>& items, std::string& text,
                    std::optional<size_t>& selected, float width = 160.0f);

// A list of one selection; `activated` is set on a double click or on Enter... the double click.
struct sListResult {
    bool changed = false;
    bool activated = false;  // double-clicked
};
sListResult gui_list(const char* label, const std::vector<std::string>& items, std::optional<size_t>& selected,
                     float width = 220.0f, int rows = 8, bool enabled = true);
// A list of several selections: a click selects one, Ctrl toggles, Shift extends from the last clicked. `order` keeps
// the indices in the order they were selected.
sListResult gui_list_multi(const char* label, const std::vector<std::string>& items, std::vector<size_t>& order,
                           float width = 220.0f, int rows = 8);

// A list of records with a column of buttons beside it: Add, Insert when asked for, Edit (or a double click) and
// Remove, the last two only with a selection. Says which was pressed.
enum class ListAction { None, Add, Insert, Edit, Remove };
ListAction gui_record_list(const std::vector<std::string>& lines, std::optional<size_t>& selected, bool insert);

// The label without its "&", and the key it marks.
std::string gui_label_text(std::string_view label);
char gui_label_key(std::string_view label);
