// A screen of widgets that a test describes, shown by the running GUI, which keeps what its widgets tell it.
#pragma once

#include <functional>
#include <vector>

#include "Source/Gui/Group.h"
#include "Source/Gui/GuiScale.h"
#include "Source/Gui/GuiText.h"
#include "tests/Support/Gui.h"

struct sNotice {
    std::string widget;
    GuiNotice notice;

    friend bool operator==(const sNotice&, const sNotice&) = default;
    friend std::ostream& operator<<(std::ostream& out, const sNotice& notice)
    {
        return out << notice.widget << ":" << static_cast<int>(notice.notice);
    }
};

inline std::vector<sNotice> notices;
inline std::vector<i32> oks;  // the arguments of CB_ON_OK that reached the screen
inline std::function<void(Handle widget, GuiNotice notice)> on_notice;

inline std::string name_of(Handle region)
{
    if (const sRegion* found = obj_as<sRegion>(region, form_Region))
        return std::string(found->name.view());
    const sGroup* group = obj_as<sGroup>(region, form_Group);
    return group ? std::string(group->name.view()) : "?";
}

inline void listen(sScreen&, Handle widget, GuiNotice notice)
{
    notices.push_back({name_of(widget), notice});
    if (on_notice)
        on_notice(widget, notice);
}

inline void take_ok(sScreen&, i32 argument)
{
    oks.push_back(argument);
}

class WidgetTest : public GuiTest {
protected:
    WidgetTest()
    {
        notices.clear();
        oks.clear();
        on_notice = nullptr;
        EXPECT_TRUE(form_define<sScreen>(form_Listening, "Listening_Screen", form_Screen,
                                         {method<listen>(CB_INFORM_SCREEN), method<take_ok>(CB_ON_OK)}));
        write_empty_gui();
        write_gui("gui_fnts.dat", "KR_DataFile ( GUI_Fonts num_fonts: 6 large0 small0 1 1 255 255 255 255 large "
                                  "2 1 255 200 200 200 large 3 1 255 255 255 0 small 4 1 255 0 255 0 small "
                                  "5 1 255 128 128 128 small 6 1 255 255 0 0 small )");
    }
    ~WidgetTest() override
    {
        gui_clear_focus();
        gui_keyboard_routing = true;
        form_undefine(form_Listening);
    }

    // The GUI on "testscreen", the whole layout, with these widgets (regions of parent "testscreen") and these other
    // objects before them, as "dialogs.dat" holds them.
    void show(const std::string& widgets, const std::string& dialogs = "")
    {
        write_objects("dialogs.dat", dialogs);
        write_objects("widgets/testwid.dat", widgets);
        ASSERT_TRUE(gui_init());
        handle_send(gui_controller, MSG_GUI_START);
        sScreen& screen = *obj_create<sScreen>(form_Listening);
        screen.area = {0, 0, GUI_LAYOUT_WIDTH, GUI_LAYOUT_HEIGHT};
        screen.shown_at_start = true;
        screen.name = SCREEN;
        world_symbol_add(SCREEN, screen.handle);
        obj_send(screen, MSG_DB_ADD, *gui_db);
        screen.widget_file = gui_text_copy("testwid.dat");
        handle_send(gui_controller, MSG_GUI_SHOW_SCREEN, screen.handle, 0);
        ASSERT_EQ(controller().current_screen, screen.handle);
    }

    static void point(int x, int y)
    {
        window_move_pointer({x, y});
        gui_mouse_message({.kind = EventKind::MouseMove, .x = x, .y = y});
    }
    static void press() { gui_mouse_message({.kind = EventKind::MouseDown}); }
    static void release() { gui_mouse_message({.kind = EventKind::MouseUp}); }

    // A press and a release in one GUI frame.
    static void click(int x, int y)
    {
        point(x, y);
        press();
        release();
        gui_frame();
    }

    static void type(std::string_view text)
    {
        for (const char character : text)
            gui_mouse_message({.kind = EventKind::Character, .character = static_cast<u8>(character)});
    }

    template <class T = sRegion>
    static T& named(std::string_view name)
    {
        T* region = static_cast<T*>(find_region(name));
        if (!region)
            throw std::runtime_error("There is no region named " + std::string(name));
        return *region;
    }

    static bool disabled(std::string_view name) { return named(name).is_disabled(); }

    static constexpr std::string_view SCREEN = "testscreen";
    static inline Handle form_Listening = 0;
};

// A region's description at a place of the layout, with more keywords inside its region block.
inline std::string region_block(std::string_view name, sRect area, std::string_view more = "")
{
    return fmt::format("KR_Region ( KR_Region_Name ( {} ) KR_Region_Parent ( testscreen ) "
                       "KR_Region_Area ( {} {} {} {} ) {} )",
                       name, area.x, area.y, area.width, area.height, more);
}
