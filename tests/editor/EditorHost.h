// A game for the editor plug-in to run in, without a window: the host's services over plain memory, its window
// events from a script that the test writes, and its drawing kept so that a frame can be painted in software.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Keys.h"
#include "Shared/Editor/Plugin.h"
#include "tests/Support/Picture.h"

struct sDrawnTriangles {
    u32 texture;
    std::vector<sEditorVertex> vertices;
    std::vector<u16> indices;
    sEditorClip clip;
};

struct sTestGame {
    static constexpr i32 WIDTH = 1024, HEIGHT = 768;

    std::map<std::string, std::string> ini;  // "Section/Key"
    std::map<std::string, std::vector<u8>> files;
    std::map<u32, std::vector<u32>> textures;
    std::map<u32, std::pair<i32, i32>> texture_sizes;
    u32 next_texture = 1;
    void (*before_swap)(void*) = nullptr;
    std::vector<sDrawnTriangles> drawn, last_frame;
    bool bad_index = false;
    int frames = 0;
    struct sStep {
        std::vector<sEditorEvent> events;
        std::string picture;  // the frame before it is kept under this name
    };
    std::deque<sStep> script;  // one step of events a frame
    std::deque<sEditorEvent> waiting;
    int idle_frames = 0;
    bool ran_out = false;
    std::function<void()> on_frame;
    std::vector<std::string> log;
    EditorCursor cursor = EditorCursor::Arrow;
    bool capture_pointer = false, capture_keyboard = false;
    std::optional<std::pair<i32, i32>> window_at = std::pair{40, 30};  // on the desktop; none in full screen

    // ---- what the test writes ----
    void step(std::vector<sEditorEvent> events = {}) { script.push_back({std::move(events), {}}); }
    // Keeps the frame that stands when the script comes here.
    void picture(std::string name) { script.push_back({{}, std::move(name)}); }
    void wait(int frames_to_wait = 2)
    {
        for (int i = 0; i < frames_to_wait; ++i)
            step();
    }
    static sEditorEvent key_event(EditorEventKind kind, Key key, u32 modifiers)
    {
        sEditorEvent event{};
        event.kind = kind;
        event.key = static_cast<u32>(key);
        event.modifiers = modifiers;
        return event;
    }
    // A key pressed and released, with the modifiers held about it.
    void press(Key key, u32 modifiers = 0)
    {
        std::vector<sEditorEvent> down;
        if (modifiers & EDITOR_MOD_ALT)
            down.push_back(key_event(EditorEventKind::KeyDown, Key::LeftAlt, modifiers));
        if (modifiers & EDITOR_MOD_CONTROL)
            down.push_back(key_event(EditorEventKind::KeyDown, Key::LeftCtrl, modifiers));
        down.push_back(key_event(EditorEventKind::KeyDown, key, modifiers));
        // The game's window also reports a letter as typed while Alt or Ctrl is held.
        if (const char letter = letter_of(key); letter && modifiers) {
            sEditorEvent typed{};
            typed.kind = EditorEventKind::Text;
            typed.modifiers = modifiers;
            typed.text[0] = letter;
            down.push_back(typed);
        }
        step(down);
        step({key_event(EditorEventKind::KeyUp, key, modifiers)});
        step({key_event(EditorEventKind::KeyUp, Key::LeftAlt, 0), key_event(EditorEventKind::KeyUp, Key::LeftCtrl, 0)});
    }
    void alt(Key key) { press(key, EDITOR_MOD_ALT); }
    static char letter_of(Key key)
    {
        const struct {
            Key first;
            std::string_view letters;
        } rows[] = {{Key::Q, "qwertyuiop"}, {Key::A, "asdfghjkl"}, {Key::Z, "zxcvbnm"}};
        for (const auto& row : rows) {
            const size_t at = static_cast<size_t>(key) - static_cast<size_t>(row.first);
            if (static_cast<size_t>(key) >= static_cast<size_t>(row.first) && at < row.letters.size())
                return row.letters[at];
        }
        return 0;
    }
    void type(std::string_view text)
    {
        for (char c : text) {
            sEditorEvent event{};
            event.kind = EditorEventKind::Text;
            event.text[0] = c;
            step({event});
        }
    }
    // Puts the focus in the field of the access key and types over what it held.
    void retype(Key access, std::string_view text)
    {
        alt(access);
        wait(1);
        press(Key::A, EDITOR_MOD_CONTROL);
        press(Key::Delete);
        type(text);
    }
    // A click of the left button, with the modifiers held through it.
    void click(i32 x, i32 y, bool twice = false, u32 modifiers = 0)
    {
        sEditorEvent move{};
        move.kind = EditorEventKind::MouseMove;
        move.x = x;
        move.y = y;
        move.modifiers = modifiers;
        sEditorEvent down = move, up = move;
        down.kind = EditorEventKind::MouseDown;
        up.kind = EditorEventKind::MouseUp;
        step({move});
        for (int i = 0; i < (twice ? 2 : 1); ++i) {
            step({down});
            step({up});
        }
    }
    void close_window()
    {
        sEditorEvent close{};
        close.kind = EditorEventKind::Close;
        step({close});
    }

    // ---- the services ----
    sEditorHost host()
    {
        sEditorHost services{};
        services.revision = EDITOR_HOST_REVISION;
        services.size = sizeof services;
        services.ini_read = [](const char* section, const char* key, char* buffer, u32 size) {
            const auto found = game().ini.find(std::string(section) + "/" + key);
            if (found == game().ini.end() || found->second.empty() || size == 0)
                return false;
            std::snprintf(buffer, size, "%s", found->second.c_str());
            return true;
        };
        services.ini_write = [](const char* section, const char* key, const char* value) {
            game().ini[std::string(section) + "/" + key] = value;
            return true;
        };
        services.list_folder = [](const char* folder, const char* pattern, std::vector<sEditorFileEntry>* out) {
            const std::string extension = pattern && pattern[0] == '*' ? pattern + 1 : "";
            std::vector<sEditorFileEntry> folders, found;
            const auto entry = [](std::string_view name, bool is_folder) {
                sEditorFileEntry made{};
                made.name = name;
                made.folder = is_folder;
                return made;
            };
            for (const auto& [path, bytes] : game().files) {
                if (!path.starts_with(folder))
                    continue;
                const std::string_view rest = std::string_view(path).substr(std::strlen(folder));
                const size_t separator = rest.find('/');
                const std::string_view inner = rest.substr(0, separator);
                if (separator != std::string_view::npos
                    && std::none_of(folders.begin(), folders.end(),
                                    [&](const auto& f) { return f.name.view() == inner; }))
                    folders.push_back(entry(inner, true));
                else if (separator == std::string_view::npos && rest.ends_with(extension))
                    found.push_back(entry(rest, false));
            }
            *out = folders;
            out->insert(out->end(), found.begin(), found.end());
            return true;
        };
        services.read_file = [](const char* path, std::vector<u8>* out) {
            const auto found = game().files.find(path);
            if (found == game().files.end())
                return false;
            *out = found->second;
            return true;
        };
        services.set_before_swap = [](void (*hook)(void*), void*) { game().before_swap = hook; };
        services.window_size = [](i32* width, i32* height) {
            *width = WIDTH;
            *height = HEIGHT;
        };
        services.texture_create = [](i32 width, i32 height, const u32* rgba) {
            sTestGame& self = game();
            const u32 id = self.next_texture++;
            self.textures[id].assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height));
            self.texture_sizes[id] = {width, height};
            return id;
        };
        services.texture_free = [](u32 texture) {
            game().textures.erase(texture);
            game().texture_sizes.erase(texture);
        };
        services.draw_list = [](const sEditorDrawList& list) {
            for (const sEditorDrawCommand& command : list.commands)
                game().draw_command(list, command);
        };
        services.show_last_picture = [] { game().drawn.clear(); };
        services.present = [] { game().end_frame(); };
        services.pump_event = [](sEditorEvent* out) {
            sTestGame& self = game();
            if (self.waiting.empty())
                return false;
            *out = self.waiting.front();
            self.waiting.pop_front();
            return true;
        };
        services.service_sound = [] {};
        services.set_capture = [](bool pointer, bool keyboard) {
            game().capture_pointer = pointer;
            game().capture_keyboard = keyboard;
        };
        services.set_cursor = [](EditorCursor chosen) { game().cursor = chosen; };
        services.window_position = [](i32* x, i32* y) {
            if (!game().window_at)
                return false;
            std::tie(*x, *y) = *game().window_at;
            return true;
        };
        services.move_window = [](i32 x, i32 y) {
            if (game().window_at)
                game().window_at = std::pair{x, y};
        };
        services.seconds = [] { return game().frames / 60.0; };
        services.log = [](const char* text) { game().log.emplace_back(text); };
        return services;
    }

    // Kept as the triangles of the command alone, with the list's vertices from its first.
    void draw_command(const sEditorDrawList& list, const sEditorDrawCommand& command)
    {
        if (command.first_vertex > list.vertices.size() || command.first_index > list.indices.size()
            || command.index_count > list.indices.size() - command.first_index) {
            bad_index = true;
            return;
        }
        const auto vertices = list.vertices.subspan(command.first_vertex);
        const auto indices = list.indices.subspan(command.first_index, command.index_count);
        for (const u16 index : indices)
            bad_index |= index >= vertices.size();
        bad_index |= !textures.contains(command.texture) || indices.size() % 3 != 0;
        drawn.push_back(
            {command.texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, command.clip});
    }

    // After each frame the script's next step is sent; a script that has run out closes the window after a while,
    // so that a dialog that never answers fails its test rather than hanging it.
    void end_frame()
    {
        ++frames;
        last_frame = drawn;
        if (on_frame)
            on_frame();
        if (!script.empty()) {
            for (const sEditorEvent& event : script.front().events)
                waiting.push_back(event);
            if (!script.front().picture.empty())
                keep_picture(script.front().picture);
            script.pop_front();
        } else if (++idle_frames > 120) {
            ran_out = true;
            sEditorEvent close{};
            close.kind = EditorEventKind::Close;
            waiting.push_back(close);
        }
    }

    // A frame of the editor's own windows, as the game makes one before it shows its picture.
    void game_frame()
    {
        drawn.clear();
        if (before_swap)
            before_swap(nullptr);
        end_frame();
    }

    static sTestGame*& current()
    {
        static sTestGame* instance = nullptr;
        return instance;
    }
    static sTestGame& game() { return *current(); }

    sTestGame() { current() = this; }
    ~sTestGame() { current() = nullptr; }

    // The last frame painted over a plain grey picture, as 0xAARRGGBB: nearest texels, the colour multiplied in,
    // blended by alpha, inside each clip.
    std::vector<u32> paint() const
    {
        std::vector<u32> pixels(static_cast<size_t>(WIDTH) * HEIGHT, 0xFF506070);
        for (const sDrawnTriangles& batch : last_frame) {
            const auto texture = textures.find(batch.texture);
            if (texture == textures.end())
                continue;
            const auto [tw, th] = texture_sizes.at(batch.texture);
            for (size_t i = 0; i + 2 < batch.indices.size(); i += 3)
                paint_triangle(pixels, batch, texture->second, tw, th, i);
        }
        return pixels;
    }

    static float channel(u32 colour, int shift) { return static_cast<float>((colour >> shift) & 0xFF) / 255.0f; }

    void paint_triangle(std::vector<u32>& pixels, const sDrawnTriangles& batch, const std::vector<u32>& texels, i32 tw,
                        i32 th, size_t first) const
    {
        const sEditorVertex& a = batch.vertices[batch.indices[first]];
        const sEditorVertex& b = batch.vertices[batch.indices[first + 1]];
        const sEditorVertex& c = batch.vertices[batch.indices[first + 2]];
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::fabs(area) < 1e-6f)
            return;
        const int left = std::max<int>(batch.clip.left, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int right = std::min<int>(batch.clip.right, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int top = std::max<int>(batch.clip.top, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int bottom = std::min<int>(batch.clip.bottom, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = std::max(top, 0); y < std::min(bottom, HEIGHT); ++y)
            for (int x = std::max(left, 0); x < std::min(right, WIDTH); ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                const float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                const float wc = 1.0f - wa - wb;
                if (wa < 0 || wb < 0 || wc < 0)
                    continue;
                const float u = wa * a.u + wb * b.u + wc * c.u, v = wa * a.v + wb * b.v + wc * c.v;
                const int tx = std::clamp(static_cast<int>(u * static_cast<float>(tw)), 0, tw - 1);
                const int ty = std::clamp(static_cast<int>(v * static_cast<float>(th)), 0, th - 1);
                const u32 texel = texels[static_cast<size_t>(ty) * static_cast<size_t>(tw) + static_cast<size_t>(tx)];
                u32& out = pixels[static_cast<size_t>(y) * WIDTH + static_cast<size_t>(x)];
                out = blend_over(out, texel, {a.colour, b.colour, c.colour}, {wa, wb, wc});
            }
    }

    // The texel, times the corners' colours in the shares of the pixel's centre, laid over what the pixel held by the
    // alpha of both. Vertex and texel colours are 0xAABBGGRR; the picture is 0xAARRGGBB.
    static u32 blend_over(u32 out, u32 texel, const std::array<u32, 3>& corners, const std::array<float, 3>& shares)
    {
        const auto blend = [&](int shift) {
            return shares[0] * channel(corners[0], shift) + shares[1] * channel(corners[1], shift)
                   + shares[2] * channel(corners[2], shift);
        };
        const float alpha = blend(24) * channel(texel, 24);
        u32 mixed = 0xFF000000;
        const int from[3] = {0, 8, 16}, to[3] = {16, 8, 0};
        for (int k = 0; k < 3; ++k) {
            const float source = blend(from[k]) * channel(texel, from[k]);
            const float target = channel(out, to[k]);
            mixed |= static_cast<u32>(std::lround((source * alpha + target * (1.0f - alpha)) * 255.0f)) << to[k];
        }
        return mixed;
    }

    // For a person to look at, when QUELM_EDITOR_PICTURES names a folder.
    void keep_picture(const std::string& name) const
    {
        if (const char* folder = std::getenv("QUELM_EDITOR_PICTURES"))
            write_png(std::string(folder) + "/" + name + ".png", WIDTH, HEIGHT, paint());
    }

    bool logged(std::string_view text) const
    {
        for (const std::string& line : log)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
};

// The world that the dialogs ask about: lists by kind, and the names of objects that exist.
struct sTestWorld {
    std::vector<std::string> references{"Tank", "Truck", "Bunker"};
    std::vector<sObjRefInfo> waypoints, grunits, sarges, rally_points, formations;
    std::vector<std::string> objects;
    std::map<u32, std::pair<std::string, std::string>> names;  // by handle: an object's name and its squad's
    std::vector<i32> states_set;
    int records_made = 0, records_freed = 0;  // by the game's own alloc, copy and free callbacks

    static sTestWorld*& current()
    {
        static sTestWorld* instance = nullptr;
        return instance;
    }
    static sTestWorld& world() { return *current(); }
    sTestWorld() { current() = this; }
    ~sTestWorld() { current() = nullptr; }

    static sObjRefInfo ref(std::string_view name, std::string_view second, u32 value)
    {
        sObjRefInfo info{};
        info.name = name;
        info.second = second;
        info.value = value;
        return info;
    }

    static i32 give(const std::vector<sObjRefInfo>& from, EditorObjectList* list, i32 build)
    {
        if (build)
            *list = from;
        else
            list->clear();
        return 1;
    }

    sEditorCallbacks callbacks()
    {
        sEditorCallbacks game{};
        game.set_state = [](i32 index, std::intptr_t value) {
            world().states_set.push_back(index == EDITOR_STATE_TOOL ? static_cast<i32>(value) : 100 + index);
            return 1;
        };
        game.scan_world_file = [](u32 type, EditorObjectList* list, i32 build) {
            if (build && type == 0)
                for (const std::string& name : world().references)
                    list->push_back(ref(name, "", 0));
            if (!build)
                list->clear();
            return 1;
        };
        game.list_sargewpts = [](EditorObjectList* list, i32 build) { return give(world().waypoints, list, build); };
        game.list_grunits = [](EditorObjectList* list, i32 build) { return give(world().grunits, list, build); };
        game.list_grunits_named = [](EditorObjectList* list, i32 build) { return give(world().grunits, list, build); };
        game.list_sarges = [](EditorObjectList* list, i32 build) { return give(world().sarges, list, build); };
        game.read_formations = [](EditorObjectList* list, i32 build) { return give(world().formations, list, build); };
        game.list_rally_points = [](EditorObjectList* list, i32 build) {
            return give(world().rally_points, list, build);
        };
        game.order_create = [](u32 kind, sOrderInfo** out) {
            sOrderInfo fresh{};
            fresh.kind = static_cast<OrderInfoKind>(kind);
            fresh.wait.range = DEFAULT_WAIT_RANGE;
            return made(fresh, out);
        };
        game.order_copy = [](const sOrderInfo* source, sOrderInfo** out) { return made(*source, out); };
        game.order_free = freed<sOrderInfo>;
        game.waypoint_info_alloc = [](sWaypointInfo** out) {
            sWaypointInfo fresh;
            fresh.marker_name = NO_MARKER_NAME;
            return made(fresh, out);
        };
        game.waypoint_info_copy = [](const sWaypointInfo* source, sWaypointInfo** out) { return made(*source, out); };
        game.waypoint_info_free = freed<sWaypointInfo>;
        game.heligroup_info_alloc = [](sHeligroupInfo** out) { return made(sHeligroupInfo{}, out); };
        game.heligroup_info_copy = [](const sHeligroupInfo* source, sHeligroupInfo** out) {
            return made(*source, out);
        };
        game.heligroup_info_free = freed<sHeligroupInfo>;
        game.objref_info_copy = [](const sObjRefInfo* source, sObjRefInfo** out) { return made(*source, out); };
        game.objref_info_free = freed<sObjRefInfo>;
        game.object_exists = [](const char* name) { return world().exists(name) ? 1 : 0; };
        game.object_names = [](u32 handle, i32 mode, char* buffer, u32 size) -> char* {
            if (mode == EDITOR_NAMES_IN_TABLE)
                return world().exists(std::string(buffer, strnlen(buffer, size))) ? buffer : nullptr;
            const auto found = world().names.find(handle);
            if (mode != EDITOR_NAMES_OF_OBJECT || found == world().names.end() || size < EDITOR_NAMES_SIZE)
                return nullptr;
            std::memset(buffer, 0, size);
            found->second.first.copy(buffer, EDITOR_NAME_FIELD - 1);
            found->second.second.copy(buffer + EDITOR_NAME_FIELD, EDITOR_NAME_FIELD - 1);
            return buffer;
        };
        return game;
    }

    bool exists(std::string_view name) const
    {
        return std::find(objects.begin(), objects.end(), name) != objects.end();
    }

    template <class Record>
    static i32 made(const Record& value, Record** out)
    {
        *out = new Record(value);
        ++world().records_made;
        return 1;
    }
    template <class Record>
    static i32 freed(Record** info)
    {
        if (*info)
            ++world().records_freed;
        delete *info;
        *info = nullptr;
        return 1;
    }
};
