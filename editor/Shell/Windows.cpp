// The editor's permanent windows beside the game's picture: the toolbar that chooses the tool, and the status window
// that shows and moves the camera and says what is under the pointer; and the cursor of each tool and target.
#include "editor/Shell/Windows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include <fmt/core.h>
#include <imgui.h>

#include "Shared/Editor/Bitmap.h"
#include "editor/Gui/Gui.h"
#include "editor/Gui/Widgets.h"
#include "editor/Rules/Cursors.h"
#include "editor/Rules/Status.h"
#include "editor/Rules/Text.h"
#include "editor/Shell/Editor.h"

namespace {

constexpr float TOOL_BUTTON = 30.0f;     // pixels, square
constexpr u32 ICON_COLOUR = 0xFFE8F0F0;  // the pictures' ink

// The buttons from the top, by the tool that each chooses.
constexpr std::array<EditorTool, EDITOR_TOOLS> TOOLBAR_ORDER = {
    EditorTool::Select, EditorTool::Move, EditorTool::Rotate, EditorTool::Idle, EditorTool::Create};
constexpr std::array<const char*, EDITOR_TOOLS> TOOL_NAMES = {"Select", "Move", "Rotate", "Create", "Idle"};
// The tools' pictures in the data folder's "Editor" folder, by tool.
constexpr std::array<const char*, EDITOR_TOOLS> TOOL_PICTURES = {"select.bmp", "move.bmp", "rotate.bmp", "create.bmp",
                                                                 "idle.bmp"};

struct sPlacedWindow {
    ImVec2 position;  // window pixels, as it stands now
    bool placed = false;
};

struct sWindows {
    sPlacedWindow toolbar, status;
    i32 shown_mode = -1;
    std::array<std::string, 3> position, orientation;  // the edits' texts
    sStatusInfo info;
    std::optional<EditorCursor> cursor;
    std::array<u32, EDITOR_TOOLS> icons{};  // textures; 0 where the picture could not be read
};
sWindows windows;

ImVec2 lerp(const ImVec2& a, const ImVec2& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Each tool's picture, drawn in the button's square.
void draw_tool_icon(EditorTool tool, ImVec2 min, ImVec2 max)
{
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const auto at = [&](float x, float y) { return ImVec2{lerp(min, max, x).x, lerp(min, max, y).y}; };
    switch (tool) {
    case EditorTool::Select:
        draw.AddTriangleFilled(at(0.3f, 0.2f), at(0.3f, 0.8f), at(0.72f, 0.6f), ICON_COLOUR);
        draw.AddLine(at(0.5f, 0.62f), at(0.64f, 0.86f), ICON_COLOUR, 2.5f);
        break;
    case EditorTool::Move:
        draw.AddLine(at(0.5f, 0.2f), at(0.5f, 0.8f), ICON_COLOUR, 2.0f);
        draw.AddLine(at(0.2f, 0.5f), at(0.8f, 0.5f), ICON_COLOUR, 2.0f);
        draw.AddTriangleFilled(at(0.5f, 0.12f), at(0.4f, 0.27f), at(0.6f, 0.27f), ICON_COLOUR);
        draw.AddTriangleFilled(at(0.5f, 0.88f), at(0.6f, 0.73f), at(0.4f, 0.73f), ICON_COLOUR);
        draw.AddTriangleFilled(at(0.12f, 0.5f), at(0.27f, 0.6f), at(0.27f, 0.4f), ICON_COLOUR);
        draw.AddTriangleFilled(at(0.88f, 0.5f), at(0.73f, 0.4f), at(0.73f, 0.6f), ICON_COLOUR);
        break;
    case EditorTool::Rotate: {
        const ImVec2 centre = at(0.5f, 0.5f);
        const float radius = (max.x - min.x) * 0.28f;
        draw.PathArcTo(centre, radius, 0.6f, 5.4f, 20);
        draw.PathStroke(ICON_COLOUR, 0, 2.0f);
        const ImVec2 end{centre.x + radius * std::cos(5.4f), centre.y + radius * std::sin(5.4f)};
        draw.AddTriangleFilled({end.x - 5.0f, end.y - 4.0f}, {end.x + 4.0f, end.y - 5.0f}, {end.x + 2.0f, end.y + 4.0f},
                               ICON_COLOUR);
        break;
    }
    case EditorTool::Create:
        draw.AddRectFilled(at(0.44f, 0.2f), at(0.56f, 0.8f), ICON_COLOUR);
        draw.AddRectFilled(at(0.2f, 0.44f), at(0.8f, 0.56f), ICON_COLOUR);
        break;
    case EditorTool::Idle:
        draw.AddRectFilled(at(0.3f, 0.25f), at(0.43f, 0.75f), ICON_COLOUR);
        draw.AddRectFilled(at(0.57f, 0.25f), at(0.7f, 0.75f), ICON_COLOUR);
        break;
    }
}

void load_icons()
{
    const sEditorHost& host = gui_host();
    const char* folder = editor().init.data_folder ? editor().init.data_folder : "";
    for (size_t tool = 0; tool < EDITOR_TOOLS; ++tool) {
        std::vector<u8> file;
        const std::string path = std::string(folder) + "Editor\\" + TOOL_PICTURES[tool];
        if (!host.read_file || !host.read_file(path.c_str(), &file))
            continue;
        if (const std::optional<sBitmap> picture = bitmap_decode(file))
            windows.icons[tool] = host.texture_create(picture->width, picture->height, picture->rgba.data());
    }
}

void free_icons()
{
    for (u32& icon : windows.icons)
        if (icon) {
            gui_host().texture_free(icon);
            icon = 0;
        }
}

void place_window(sPlacedWindow& window, const char* section, ImVec2 fallback)
{
    if (!window.placed) {
        const auto stored = editor_setting_position(section);
        ImVec2 position =
            stored ? ImVec2{static_cast<float>(stored->first), static_cast<float>(stored->second)} : fallback;
        // Kept where it can be seen, should the window have become smaller since.
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        position.x = std::clamp(position.x, 0.0f, std::max(0.0f, display.x - 120.0f));
        position.y = std::clamp(position.y, 0.0f, std::max(0.0f, display.y - 60.0f));
        ImGui::SetNextWindowPos(position);
        window.placed = true;
    }
}

// Keeps the whole window inside the game's, once its size is known.
void keep_inside()
{
    const ImVec2 position = ImGui::GetWindowPos(), size = ImGui::GetWindowSize(), display = ImGui::GetIO().DisplaySize;
    const ImVec2 kept{std::clamp(position.x, 0.0f, std::max(0.0f, display.x - size.x)),
                      std::clamp(position.y, 0.0f, std::max(0.0f, display.y - size.y))};
    if (kept.x != position.x || kept.y != position.y)
        ImGui::SetWindowPos(kept);
}

void remember_position(const sPlacedWindow& window, const char* section)
{
    editor_set_setting(section, "Position",
                       fmt::format("{},{}", std::lround(window.position.x), std::lround(window.position.y)));
}

void draw_toolbar(bool enabled)
{
    place_window(windows.toolbar, "ToolBar", {8.0f, 8.0f});
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse
                                       | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {7.0f, 4.0f});
    const bool shown = ImGui::Begin("Tools", nullptr, flags);
    ImGui::BeginDisabled(!enabled);  // inside, so that the window keeps its background whole
    if (shown) {
        for (const EditorTool tool : TOOLBAR_ORDER) {
            const i32 mode = static_cast<i32>(tool);
            const bool checked = windows.shown_mode == mode;
            if (checked)
                ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
            ImGui::PushID(mode);
            if (ImGui::Button("##tool", {TOOL_BUTTON, TOOL_BUTTON})) {
                windows.shown_mode = mode;
                editor_set_state(EDITOR_STATE_TOOL, mode);
            }
            if (ImGui::IsItemHovered())
                ImGui::SetTooltip("%s", TOOL_NAMES[static_cast<size_t>(mode)]);
            if (const u32 icon = windows.icons[static_cast<size_t>(mode)])
                ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(icon)),
                                                     ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
            else
                draw_tool_icon(tool, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
            ImGui::PopID();
            if (checked)
                ImGui::PopStyleColor();
        }
        keep_inside();
        windows.toolbar.position = ImGui::GetWindowPos();
    }
    ImGui::EndDisabled();
    ImGui::End();
    ImGui::PopStyleVar();
}

// A typed camera value: a text that begins with a number moves the camera there.
void camera_edit(const char* label, std::string& text, float& word, bool angle)
{
    if (label[1] != 'X')
        ImGui::SameLine();
    ImGui::PushID(label);
    if (gui_edit(label, text, true, 63, 64.0f)) {
        if (const std::optional<float> value = text_scan_lenient(text)) {
            sEditorState& state = editor().init.state;
            word = angle ? status_angle_typed(*value) : *value;
            editor_set_state(angle ? EDITOR_STATE_CAMERA_ORIENTATION : EDITOR_STATE_CAMERA_POSITION,
                             reinterpret_cast<std::intptr_t>(angle ? state.camera_orientation : state.camera_position));
        }
    }
    ImGui::PopID();
}

void draw_status(bool enabled)
{
    place_window(windows.status, "Status", {8.0f, 420.0f});
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse
                                       | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing;
    const bool shown = ImGui::Begin("Status", nullptr, flags);
    ImGui::BeginDisabled(!enabled);
    if (shown) {
        sEditorState& state = editor().init.state;
        gui_label_width(0.0f);
        constexpr const char* axes[] = {"&X", "&Y", "&Z"};
        gui_text("Position (Metres)");
        for (size_t i = 0; i < 3; ++i)
            camera_edit(axes[i], windows.position[i], state.camera_position[i], false);
        gui_text("Orientation (Degrees)");
        ImGui::PushID("orientation");
        for (size_t i = 0; i < 3; ++i)
            camera_edit(axes[i], windows.orientation[i], state.camera_orientation[i], true);
        ImGui::PopID();
        ImGui::Separator();
        gui_text(windows.info.heading.empty() ? "Info:" : windows.info.heading);
        gui_text(windows.info.line);
        keep_inside();
        windows.status.position = ImGui::GetWindowPos();
    }
    ImGui::EndDisabled();
    ImGui::End();
}

// The line of the info group for what the state says is picked.
void refresh_info(const sEditorState& state)
{
    if (state.tool != static_cast<i32>(EditorTool::Select)) {
        windows.info = {};
        return;
    }
    const sEditorPick& pick = state.pick;
    switch (pick.kind) {
    case EditorPickKind::Object:
        if (pick.ground_unit) {
            char names[EDITOR_NAMES_SIZE] = {};
            const auto object_names = editor_callbacks().object_names;
            if (object_names && object_names(pick.object, EDITOR_NAMES_OF_OBJECT, names, sizeof names)) {
                const char* squad = names + EDITOR_NAME_FIELD;
                windows.info = status_info_unit({names, strnlen(names, EDITOR_NAME_FIELD)},
                                                {squad, strnlen(squad, EDITOR_NAME_FIELD)});
            }
        } else {
            windows.info = status_info_object(pick.object, state.shape_name[0] ? state.shape_name : nullptr);
        }
        break;
    case EditorPickKind::Ground:
        windows.info = status_info_ground({pick.point[0], pick.point[1], pick.point[2]},
                                          {pick.normal[0], pick.normal[1], pick.normal[2]});
        break;
    default: windows.info = {}; break;
    }
}

}  // namespace

bool toolbar_create()
{
    if (module_started(EditorModule::Toolbar) || !gui_started())
        return false;
    windows.toolbar = {};
    windows.shown_mode = -1;
    load_icons();
    module_set_started(EditorModule::Toolbar, true);
    return true;
}

bool toolbar_close()
{
    if (!module_started(EditorModule::Toolbar))
        return false;
    if (windows.toolbar.placed)
        remember_position(windows.toolbar, "ToolBar");
    free_icons();
    module_set_started(EditorModule::Toolbar, false);
    return true;
}

bool toolbar_show_mode(i32 mode)
{
    if (!module_started(EditorModule::Toolbar) || mode == windows.shown_mode || mode < 0 || mode >= EDITOR_TOOLS)
        return false;
    windows.shown_mode = mode;
    editor_set_state(EDITOR_STATE_TOOL, mode);
    return true;
}

bool status_create()
{
    if (module_started(EditorModule::Status) || !gui_started())
        return false;
    windows.status = {};
    module_set_started(EditorModule::Status, true);
    status_refresh();
    return true;
}

bool status_close()
{
    if (!module_started(EditorModule::Status))
        return false;
    if (windows.status.placed)
        remember_position(windows.status, "Status");
    module_set_started(EditorModule::Status, false);
    return true;
}

int status_refresh()
{
    if (!module_started(EditorModule::Status))
        return 0;
    const sEditorState& state = editor().init.state;
    for (size_t i = 0; i < 3; ++i) {
        windows.position[i] = status_position_text(state.camera_position[i]);
        windows.orientation[i] = status_angle_text(state.camera_orientation[i]);
    }
    refresh_info(state);
    return 1;
}

bool cursor_start()
{
    if (module_started(EditorModule::Cursor))
        return false;
    windows.cursor.reset();
    module_set_started(EditorModule::Cursor, true);
    return true;
}

bool cursor_stop()
{
    if (!module_started(EditorModule::Cursor))
        return false;
    windows.cursor.reset();
    if (gui_started() && gui_host().set_cursor)
        gui_host().set_cursor(EditorCursor::Arrow);
    module_set_started(EditorModule::Cursor, false);
    return true;
}

bool cursor_set(i32 mode, i32 target)
{
    if (!module_started(EditorModule::Cursor))
        return false;
    windows.cursor = editor_cursor(mode, target);
    cursor_apply();
    return windows.cursor.has_value();
}

bool cursor_apply()
{
    if (!module_started(EditorModule::Cursor))
        return false;
    if (gui_started() && gui_host().set_cursor)
        gui_host().set_cursor(windows.cursor && !gui_wants(EditorWants::Pointer) ? *windows.cursor
                                                                                 : EditorCursor::Arrow);
    return true;
}

void windows_draw(bool enabled)
{
    if (module_started(EditorModule::Toolbar))
        draw_toolbar(enabled);
    if (module_started(EditorModule::Status))
        draw_status(enabled);
}
