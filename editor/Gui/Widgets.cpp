// The controls of the editor's dialogs, drawn with Dear ImGui.
#include "editor/Gui/Widgets.h"

#include <algorithm>
#include <cctype>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "Platform/Keys.h"
#include "editor/Gui/Dialog.h"
#include "editor/Gui/Gui.h"

namespace {

float label_width = 0.0f;

// The key of a letter or digit by its place on the keyboard.
std::optional<Key> letter_key(char letter)
{
    constexpr std::string_view rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM", "1234567890"};
    constexpr Key firsts[] = {Key::Q, Key::A, Key::Z, Key::Digit1};
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (size_t row = 0; row < 4; ++row)
        if (const size_t at = rows[row].find(letter); at != std::string_view::npos)
            return static_cast<Key>(static_cast<int>(firsts[row]) + static_cast<int>(at));
    return std::nullopt;
}

bool access_key_pressed(std::string_view label)
{
    const char letter = gui_label_key(label);
    const std::optional<Key> key = letter ? letter_key(letter) : std::nullopt;
    return key && dialog_level_active() && gui_alt_held() && ImGui::IsKeyPressed(static_cast<int>(*key), false);
}

std::string widget_name(std::string_view label)
{
    return gui_label_text(label) + "##" + std::string(label);
}

void field_label(std::string_view label, bool enabled)
{
    const std::string text = gui_label_text(label);
    if (text.empty())
        return;
    ImGui::AlignTextToFramePadding();
    gui_text(text, enabled);
    if (label_width > 0.0f)
        ImGui::SameLine(label_width);
    else
        ImGui::SameLine();
}

// Up or Down, taken from the toolkit's own keyboard navigation: the focus stays on the control that they step.
std::optional<int> arrow_step()
{
    const int step = ImGui::IsKeyPressed(static_cast<int>(Key::Down)) ? 1
                     : ImGui::IsKeyPressed(static_cast<int>(Key::Up)) ? -1
                                                                      : 0;
    if (step == 0)
        return std::nullopt;
    ImGui::NavMoveRequestCancel();
    return step;
}

// Up and Down step the selection of the dialog's keyed list: the one that has the focus, else the last clicked or the
// first drawn. Not while text is typed or a combo has the focus, which takes them itself. Called just after the list.
std::optional<int> list_step(const char* label, bool clicked)
{
    sDialog* dialog = dialog_active();
    if (!dialog)
        return std::nullopt;
    const ImGuiID id = ImGui::GetID(label);
    if (!dialog->keyed_list || clicked || ImGui::IsItemFocused())
        dialog->keyed_list = id;
    if (dialog->keyed_list != id || ImGui::GetIO().WantTextInput || dialog->combo_focused)
        return std::nullopt;
    return arrow_step();
}

std::optional<size_t> stepped(std::optional<size_t> selected, int step, size_t count)
{
    if (count == 0)
        return selected;
    if (!selected)
        return step > 0 ? std::optional<size_t>(0) : std::nullopt;
    if (step < 0)
        return *selected > 0 ? *selected - 1 : 0;
    return std::min(*selected + 1, count - 1);
}

std::optional<size_t> item_named(const std::vector<std::string>& items, std::string_view text)
{
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    for (size_t i = 0; i < items.size(); ++i)
        if (std::ranges::equal(items[i], text, same))
            return i;
    return std::nullopt;
}

// A click on item `i` of a list of many choices: with Ctrl it joins the choice or leaves it, with Shift the choice
// becomes the run from the item chosen last to it, and otherwise it is chosen alone.
void choose_clicked(std::vector<size_t>& order, size_t i, const ImGuiIO& io)
{
    const auto found = std::find(order.begin(), order.end(), i);
    if (io.KeyCtrl) {
        if (found != order.end())
            order.erase(found);
        else
            order.push_back(i);
    } else if (io.KeyShift && !order.empty()) {
        const size_t anchor = order.back();
        order.clear();
        for (size_t j = std::min(anchor, i); j <= std::max(anchor, i); ++j)
            order.push_back(j);
    } else {
        order = {i};
    }
}

// An arrow key on a list of many choices chooses the item after (or before) the one chosen last, alone. True where
// that changed the choice.
bool choose_stepped(std::vector<size_t>& order, int step, size_t count)
{
    const std::optional<size_t> last = order.empty() ? std::nullopt : std::optional<size_t>(order.back());
    const std::optional<size_t> next = stepped(last, step, count);
    if (!next || next == last)
        return false;
    order = {*next};
    return true;
}

}  // namespace

std::string gui_label_text(std::string_view label)
{
    label = label.substr(0, label.find("##"));  // what follows only tells two controls apart
    std::string text;
    for (size_t i = 0; i < label.size(); ++i)
        if (label[i] != '&' || (i + 1 < label.size() && label[i + 1] == '&' && ++i))
            text += label[i];
    return text;
}

char gui_label_key(std::string_view label)
{
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] == '&' && label[i + 1] == '&')
            ++i;
        else if (label[i] == '&')
            return label[i + 1];
    }
    return 0;
}

std::vector<std::string> gui_items(std::span<const std::string_view> labels)
{
    return {labels.begin(), labels.end()};
}

void gui_label_width(float pixels)
{
    label_width = pixels;
}

void gui_text(std::string_view text, bool enabled)
{
    ImGui::BeginDisabled(!enabled);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::EndDisabled();
}

bool gui_button(const char* label, bool enabled, float width)
{
    ImGui::BeginDisabled(!enabled);
    bool pressed = ImGui::Button(widget_name(label).c_str(), {width, 0.0f});
    ImGui::EndDisabled();
    return enabled && (pressed || access_key_pressed(label));
}

bool gui_edit(const char* label, std::string& text, bool enabled, size_t limit, float width)
{
    field_label(label, enabled);
    ImGui::BeginDisabled(!enabled);
    if (enabled && access_key_pressed(label))
        ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(width);
    const std::string before = text;
    ImGui::InputText(("##" + std::string(label)).c_str(), &text);
    if (text.size() > limit)
        text.resize(limit);
    ImGui::EndDisabled();
    return text != before;
}

bool gui_check(const char* label, bool& value, bool enabled)
{
    ImGui::BeginDisabled(!enabled);
    bool changed = ImGui::Checkbox(widget_name(label).c_str(), &value);
    if (enabled && !changed && access_key_pressed(label)) {
        value = !value;
        changed = true;
    }
    ImGui::EndDisabled();
    return changed;
}

bool gui_radio(const char* label, bool chosen, bool enabled)
{
    ImGui::BeginDisabled(!enabled);
    const bool pressed = ImGui::RadioButton(widget_name(label).c_str(), chosen);
    ImGui::EndDisabled();
    return enabled && (pressed || access_key_pressed(label));
}

bool gui_combo(const char* label, const std::vector<std::string>& items, std::optional<size_t>& selected, bool enabled,
               float width)
{
    field_label(label, enabled);
    ImGui::BeginDisabled(!enabled);
    ImGui::SetNextItemWidth(width);
    const char* shown = selected && *selected < items.size() ? items[*selected].c_str() : "";
    bool changed = false;
    if (ImGui::BeginCombo(("##" + std::string(label)).c_str(), shown)) {
        for (size_t i = 0; i < items.size(); ++i) {
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(items[i].c_str(), selected == i)) {
                changed = selected != i;
                selected = i;
            }
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    // Up and Down step through the items while the combo has the keyboard's focus, as a drop-down list does.
    if (sDialog* dialog = dialog_active(); enabled && dialog && ImGui::IsItemFocused() && !items.empty()) {
        dialog->combo_focused_now = true;
        if (const std::optional<int> step = arrow_step()) {
            const std::optional<size_t> next = stepped(selected, *step, items.size());
            changed = next != selected;
            selected = next;
        }
    }
    ImGui::EndDisabled();
    return changed;
}

// The toolkit has no combo with an edit, so it is an edit with a drop-down button beside it.
bool gui_edit_combo(const char* label, const std::vector<std::string>& items, std::string& text,
                    std::optional<size_t>& selected, float width)
{
    const std::optional<size_t> before = selected;
    field_label(label, true);
    if (access_key_pressed(label))
        ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(width - ImGui::GetFrameHeight());
    if (ImGui::InputText(("##" + std::string(label)).c_str(), &text))
        selected = item_named(items, text);
    ImGui::SameLine(0.0f, 0.0f);
    if (ImGui::BeginCombo(("##items" + std::string(label)).c_str(), nullptr, ImGuiComboFlags_NoPreview)) {
        for (size_t i = 0; i < items.size(); ++i) {
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(items[i].c_str(), selected == i)) {
                selected = i;
                text = items[i];
            }
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    return selected != before;
}

sListResult gui_list(const char* label, const std::vector<std::string>& items, std::optional<size_t>& selected,
                     float width, int rows, bool enabled)
{
    sListResult result;
    if (*label)
        gui_text(gui_label_text(label), enabled);
    ImGui::BeginDisabled(!enabled);
    const float height = ImGui::GetTextLineHeightWithSpacing() * static_cast<float>(rows) + 4.0f;
    if (ImGui::BeginListBox(("##" + std::string(label)).c_str(), {width, height})) {
        for (size_t i = 0; i < items.size(); ++i) {
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(items[i].c_str(), selected == i, ImGuiSelectableFlags_AllowDoubleClick)) {
                result.changed = selected != i;
                selected = i;
                result.activated = ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
            }
            ImGui::PopID();
        }
        ImGui::EndListBox();
    }
    if (enabled)
        if (const std::optional<int> step = list_step(label, result.changed || result.activated)) {
            const std::optional<size_t> next = stepped(selected, *step, items.size());
            result.changed = next != selected;
            selected = next;
        }
    ImGui::EndDisabled();
    return result;
}

sListResult gui_list_multi(const char* label, const std::vector<std::string>& items, std::vector<size_t>& order,
                           float width, int rows)
{
    sListResult result;
    if (*label)
        gui_text(gui_label_text(label));
    std::erase_if(order, [&](size_t i) { return i >= items.size(); });
    const float height = ImGui::GetTextLineHeightWithSpacing() * static_cast<float>(rows) + 4.0f;
    if (ImGui::BeginListBox(("##" + std::string(label)).c_str(), {width, height})) {
        const ImGuiIO& io = ImGui::GetIO();
        for (size_t i = 0; i < items.size(); ++i) {
            ImGui::PushID(static_cast<int>(i));
            const bool chosen = std::find(order.begin(), order.end(), i) != order.end();
            if (ImGui::Selectable(items[i].c_str(), chosen, ImGuiSelectableFlags_AllowDoubleClick)) {
                result.changed = true;
                result.activated = ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
                choose_clicked(order, i, io);
            }
            ImGui::PopID();
        }
        ImGui::EndListBox();
    }
    if (const std::optional<int> step = list_step(label, result.changed))
        result.changed |= choose_stepped(order, *step, items.size());
    return result;
}

ListAction gui_record_list(const std::vector<std::string>& lines, std::optional<size_t>& selected, bool insert)
{
    ListAction action = ListAction::None;
    ImGui::BeginGroup();
    if (gui_list("", lines, selected, 220.0f, 10).activated && selected)
        action = ListAction::Edit;
    ImGui::EndGroup();
    ImGui::SameLine();
    ImGui::BeginGroup();
    if (gui_button("&Add", true, 80.0f))
        action = ListAction::Add;
    if (insert && gui_button("&Insert", true, 80.0f))
        action = ListAction::Insert;
    if (gui_button("&Edit", selected.has_value(), 80.0f))
        action = ListAction::Edit;
    if (gui_button("&Remove", selected.has_value(), 80.0f))
        action = ListAction::Remove;
    ImGui::EndGroup();
    if ((action == ListAction::Edit || action == ListAction::Remove) && (!selected || *selected >= lines.size()))
        return ListAction::None;
    return action;
}
