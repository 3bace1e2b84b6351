// The editor's GUI in the game's window: one Dear ImGui context, fed from the game's window events and drawn through
// the game's GPU layer, which the host table lends.
#include "editor/Gui/Gui.h"

#include <bitset>
#include <deque>
#include <optional>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "Platform/Keys.h"

namespace {

struct sGui {
    const sEditorHost* host = nullptr;
    ImGuiContext* context = nullptr;
    u32 font_texture = 0;
    double last_frame = 0.0;
    std::vector<sEditorVertex> vertices;  // one draw list's, in the host's layout
    std::vector<sEditorDrawCommand> commands;
    std::deque<sEditorEvent> events;  // waiting for the next frame
    bool alt = false;
    bool in_frame = false;  // kept from the toolkit, which would take Alt alone for its menus
    bool popup_was_open = false;
};
constexpr size_t EVENTS_KEPT = 512;
sGui gui;

bool host_draws(const sEditorHost& host)
{
    return host.size >= sizeof(sEditorHost) && host.window_size && host.texture_create && host.texture_free
           && host.draw_list && host.present && host.pump_event && host.show_last_picture;
}

// The keys that the GUI's own keys stand for: its table indexes the game's key codes.
void map_keys(ImGuiIO& io)
{
    const std::pair<ImGuiKey_, Key> keys[] = {
        {ImGuiKey_Tab, Key::Tab},
        {ImGuiKey_LeftArrow, Key::Left},
        {ImGuiKey_RightArrow, Key::Right},
        {ImGuiKey_UpArrow, Key::Up},
        {ImGuiKey_DownArrow, Key::Down},
        {ImGuiKey_PageUp, Key::PageUp},
        {ImGuiKey_PageDown, Key::PageDown},
        {ImGuiKey_Home, Key::Home},
        {ImGuiKey_End, Key::End},
        {ImGuiKey_Insert, Key::Insert},
        {ImGuiKey_Delete, Key::Delete},
        {ImGuiKey_Backspace, Key::Backspace},
        {ImGuiKey_Space, Key::Space},
        {ImGuiKey_Enter, Key::Enter},
        {ImGuiKey_Escape, Key::Escape},
        {ImGuiKey_KeyPadEnter, Key::PadEnter},
        {ImGuiKey_A, Key::A},
        {ImGuiKey_C, Key::C},
        {ImGuiKey_V, Key::V},
        {ImGuiKey_X, Key::X},
        {ImGuiKey_Y, Key::Y},
        {ImGuiKey_Z, Key::Z},
    };
    for (const auto& [gui_key, key] : keys)
        io.KeyMap[gui_key] = static_cast<int>(key);
}

bool make_font_texture(ImGuiIO& io)
{
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    std::vector<u32> rgba(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<u32>(pixels[i * 4]) | static_cast<u32>(pixels[i * 4 + 1]) << 8
                  | static_cast<u32>(pixels[i * 4 + 2]) << 16 | static_cast<u32>(pixels[i * 4 + 3]) << 24;
    gui.font_texture = gui.host->texture_create(width, height, rgba.data());
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(gui.font_texture)));
    io.Fonts->ClearTexData();
    return gui.font_texture != 0;
}

void style_dialogs()
{
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 2.0f;
    style.FrameBorderSize = 1.0f;
    style.WindowPadding = {8.0f, 8.0f};
    style.ItemSpacing = {6.0f, 5.0f};
    style.Colors[ImGuiCol_WindowBg].w = 1.0f;  // a dialog over another hides it
}

sEditorClip clip_of(const ImDrawCmd& command, const ImVec2& origin)
{
    return {static_cast<i32>(command.ClipRect.x - origin.x), static_cast<i32>(command.ClipRect.y - origin.y),
            static_cast<i32>(command.ClipRect.z - origin.x), static_cast<i32>(command.ClipRect.w - origin.y)};
}

// The list's vertices in the host's layout, once for all its commands.
void draw_list(const ImDrawList& list, const ImVec2& origin)
{
    gui.vertices.resize(static_cast<size_t>(list.VtxBuffer.Size));
    for (size_t i = 0; i < gui.vertices.size(); ++i) {
        const ImDrawVert& vertex = list.VtxBuffer[static_cast<int>(i)];
        gui.vertices[i] = {vertex.pos.x - origin.x, vertex.pos.y - origin.y, vertex.uv.x, vertex.uv.y, vertex.col};
    }
    gui.commands.clear();
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const sEditorClip clip = clip_of(command, origin);
        if (command.UserCallback || command.ElemCount == 0 || clip.right <= clip.left || clip.bottom <= clip.top)
            continue;
        const u32 texture = static_cast<u32>(reinterpret_cast<std::intptr_t>(command.GetTexID()));
        gui.commands.push_back({texture, command.VtxOffset, command.IdxOffset, command.ElemCount, clip});
    }
    const std::span<const u16> indices(list.IdxBuffer.Data, static_cast<size_t>(list.IdxBuffer.Size));
    if (!gui.commands.empty())
        gui.host->draw_list({gui.vertices, indices, gui.commands});
}

void apply_event(const sEditorEvent& event)
{
    ImGuiIO& io = ImGui::GetIO();
    io.KeyShift = (event.modifiers & EDITOR_MOD_SHIFT) != 0;
    io.KeyCtrl = (event.modifiers & EDITOR_MOD_CONTROL) != 0;
    gui.alt = (event.modifiers & EDITOR_MOD_ALT) != 0;
    switch (event.kind) {
    case EditorEventKind::KeyDown:
    case EditorEventKind::KeyUp:
        if (event.key < IM_ARRAYSIZE(io.KeysDown))
            io.KeysDown[event.key] = event.kind == EditorEventKind::KeyDown;
        break;
    case EditorEventKind::Text: {
        if (event.modifiers & (EDITOR_MOD_ALT | EDITOR_MOD_CONTROL))
            break;  // a letter with Alt is an access key, with Ctrl a command: neither is typed
        char text[sizeof event.text + 1] = {};
        std::copy(std::begin(event.text), std::end(event.text), text);
        io.AddInputCharactersUTF8(text);
        break;
    }
    case EditorEventKind::MouseMove: io.MousePos = {static_cast<float>(event.x), static_cast<float>(event.y)}; break;
    case EditorEventKind::MouseDown:
    case EditorEventKind::MouseUp:
        io.MousePos = {static_cast<float>(event.x), static_cast<float>(event.y)};
        if (event.button < 3)
            io.MouseDown[event.button] = event.kind == EditorEventKind::MouseDown;
        break;
    case EditorEventKind::Wheel: io.MouseWheel += event.wheel; break;
    case EditorEventKind::Focus:
        // Focus lost or regained: no key or button stays held.
        std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
        std::fill(std::begin(io.MouseDown), std::end(io.MouseDown), false);
        break;
    default: break;
    }
}

// A key or button that goes down and up again between two frames would never be seen pressed: the events after its
// release wait for the next frame. So do those after a change of the modifiers that a key went down with, such as a
// quick Ctrl+A whose Ctrl comes up first.
void apply_events()
{
    std::bitset<512> keys;
    std::bitset<3> buttons;
    std::optional<u32> pressed_with;
    while (!gui.events.empty()) {
        const sEditorEvent& event = gui.events.front();
        const bool key = event.key < keys.size(), button = event.button < buttons.size();
        if ((event.kind == EditorEventKind::KeyUp && key && keys[event.key])
            || (event.kind == EditorEventKind::MouseUp && button && buttons[event.button])
            || (pressed_with && event.modifiers != *pressed_with))
            break;
        if (event.kind == EditorEventKind::KeyDown && key) {
            keys.set(event.key);
            pressed_with = pressed_with.value_or(event.modifiers);
        }
        if (event.kind == EditorEventKind::MouseDown && button)
            buttons.set(event.button);
        apply_event(event);
        gui.events.pop_front();
    }
}

void ignore_error(void*, const char*, ...) {}

}  // namespace

bool gui_start(const sEditorHost& host)
{
    if (gui.context || !host_draws(host))
        return false;
    IMGUI_CHECKVERSION();
    gui.host = &host;
    gui.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // positions live in Editor.ini
    io.LogFilename = nullptr;
    // Keyboard navigation alone does not take the keys from the editor's own: a field being typed in does.
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavNoCaptureKeyboard
                      | ImGuiConfigFlags_NoMouseCursorChange;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.BackendPlatformName = io.BackendRendererName = "quelm";
    map_keys(io);
    style_dialogs();
    if (!make_font_texture(io)) {
        gui_stop();
        return false;
    }
    gui.last_frame = host.seconds ? host.seconds() : 0.0;
    return true;
}

void gui_stop()
{
    if (gui.font_texture)
        gui.host->texture_free(gui.font_texture);
    if (gui.context)
        ImGui::DestroyContext(gui.context);
    gui = sGui{};
}

bool gui_started()
{
    return gui.context != nullptr;
}

const sEditorHost& gui_host()
{
    return *gui.host;
}

void gui_take_event(const sEditorEvent& event)
{
    if (gui.context && gui.events.size() < EVENTS_KEPT)
        gui.events.push_back(event);
}

bool gui_alt_held()
{
    return gui.alt;
}

bool gui_popup_was_open()
{
    return gui.popup_was_open;
}

bool gui_wants(EditorWants wants)
{
    if (!gui.context)
        return false;
    // The keyboard only while something is typed: the toolkit would keep it for as long as one of the editor's
    // windows has the focus, and the editor's keys would never reach the game.
    const ImGuiIO& io = ImGui::GetIO();
    return wants == EditorWants::Pointer ? io.WantCaptureMouse : io.WantTextInput;
}

void gui_frame_begin()
{
    ImGuiIO& io = ImGui::GetIO();
    i32 width = 0, height = 0;
    gui.host->window_size(&width, &height);
    io.DisplaySize = {static_cast<float>(width > 0 ? width : 1), static_cast<float>(height > 0 ? height : 1)};
    const double now = gui.host->seconds ? gui.host->seconds() : gui.last_frame + 1.0 / 60.0;
    io.DeltaTime = now > gui.last_frame ? static_cast<float>(now - gui.last_frame) : 1.0f / 60.0f;
    gui.last_frame = now;
    apply_events();
    gui.popup_was_open = GImGui->OpenPopupStack.Size > 0;
    ImGui::NewFrame();
    gui.in_frame = true;
}

void gui_frame_end()
{
    gui.in_frame = false;
    ImGui::Render();
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; data && i < data->CmdListsCount; ++i)
        draw_list(*data->CmdLists[i], data->DisplayPos);
    if (gui.host->set_capture)
        gui.host->set_capture(gui_wants(EditorWants::Pointer), gui_wants(EditorWants::Keyboard));
}

void gui_frame_abandon()
{
    if (!gui.in_frame)
        return;
    gui.in_frame = false;
    ImGui::ErrorCheckEndFrameRecover(ignore_error);  // closes what the frame left open
    ImGui::EndFrame();
}
