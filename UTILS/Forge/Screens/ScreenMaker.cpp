// Makes the GUI's description files from a `.screens` source (docs/makers/screens.md): the screens and pop-ups with
// their widget files, the bitmaps, cursors and navigation bar, the strings, fonts, sounds and icon sets.
#include "UTILS/Forge/Screens/ScreenMaker.h"

#include "Shared/Token/TokenFile.h"
#include "UTILS/Forge/Screens/GuiObjects.h"

namespace {

constexpr char WORLD_FILE_TYPE = 'w', WORLD_FILE_VERSION = '1';
constexpr std::string_view WIDGET_FOLDER = "widgets/";

// The files that start-up loads, in the order that it loads them, and the statements that go into each.
struct sStartFile {
    std::string_view name;
    std::string_view statement;
};
constexpr sStartFile START_FILES[] = {
    {"bitmaps.dat", "bitmap"},
    {"cursors.dat", "cursor"},
    {"dialogs.dat", "popup"},
    {"screens.dat", "screen"},
    {"widgets/naviwidg.dat", "navigation"},
};
constexpr std::string_view RESOURCES[] = {"strings", "fonts", "sounds", "icon_sets"};

class GuiFiles {
public:
    explicit GuiFiles(const Statements& source) : recipe(source) {}

    std::vector<sGuiFile> make()
    {
        read_strings();
        write_resource("fonts", "gui_fnts.dat", [&](const sStatement& fonts) {
            context.fonts = gui_fonts_text(fonts);
            return context.fonts.file_text;
        });
        write_resource("sounds", "gui_snds.dat", gui_sounds_text);
        for (const sStartFile& file : START_FILES)
            write_start_file(file);
        write_resource("icon_sets", "icon_sets.dat",
                       [&](const sStatement& sets) { return gui_icon_sets_text(sets, context.names); });
        for (const sStatement& statement : recipe)
            write_widget_file(statement);
        files.push_back({"gui_strs.dat", context.strings.file_text(), false});
        return std::move(files);
    }

private:
    void read_strings()
    {
        for (const sStatement& statement : recipe) {
            if (statement.keyword == "strings")
                context.strings.add_fixed(statement.children);
        }
        for (const sStatement& statement : recipe) {
            if (statement.keyword == "strings")
                context.strings.add_named(statement.children);
        }
    }

    const sStatement& only(std::string_view keyword) const
    {
        const sStatement* found = nullptr;
        for (const sStatement& statement : recipe) {
            if (statement.keyword == keyword && found)
                statement.refuse("the GUI has one " + std::string(keyword));
            if (statement.keyword == keyword)
                found = &statement;
        }
        if (!found)
            throw RecipeError(recipe.empty() ? "" : recipe.front().where, std::string(keyword) + " is missing");
        return *found;
    }

    template <class Make>
    void write_resource(std::string_view keyword, std::string_view name, Make made)
    {
        files.push_back({std::string(name), made(only(keyword)), false});
    }

    void write_start_file(const sStartFile& file)
    {
        context.names.begin_file(file.name, true);
        GuiText text;
        text.open("KR_WorldFile");
        for (const sStatement& statement : recipe) {
            if (statement.keyword == file.statement)
                write_start_object(text, statement);
            else if (!is_known(statement.keyword))
                statement.refuse_keyword();
        }
        text.close();
        if (file.statement == "screen")
            check_screen_links();
        files.push_back({std::string(file.name), text.text(), true});
    }

    void write_start_object(GuiText& text, const sStatement& statement)
    {
        if (statement.keyword == "bitmap")
            gui_write_bitmap(text, statement, context);
        else if (statement.keyword == "cursor")
            gui_write_cursor(text, statement, context);
        else if (statement.keyword == "popup")
            gui_write_popup(text, statement, context);
        else if (statement.keyword == "screen")
            gui_write_screen(text, statement, context);
        else
            for (const sStatement& region : statement.children)
                gui_write_region(text, region, context, std::string(GUI_CONTROLLER_NAME));
    }

    bool is_known(std::string_view keyword) const
    {
        for (const sStartFile& file : START_FILES) {
            if (file.statement == keyword)
                return true;
        }
        for (const std::string_view resource : RESOURCES) {
            if (resource == keyword)
                return true;
        }
        return false;
    }

    void check_screen_links() const
    {
        for (const sStatement& screen : recipe) {
            if (screen.keyword != "screen")
                continue;
            for (const std::string_view option : {"debrief", "parent_screen"}) {
                if (screen.has(option))
                    context.names.require(screen, screen.option<std::string>(option), GuiKind::Screen);
            }
            if (screen.has("loading"))
                context.names.require(screen, screen.option<std::string>("loading"), GuiKind::Bitmap);
        }
    }

    void write_widget_file(const sStatement& owner)
    {
        if (owner.keyword != "screen" && owner.keyword != "popup")
            return;
        const std::string name = std::string(WIDGET_FOLDER) + gui_widget_file(owner);
        for (const sGuiFile& file : files) {
            if (file.name == name)
                owner.refuse("another screen or pop-up has the widget file " + name);
        }
        context.names.begin_file(name, false);
        GuiText text;
        text.open("KR_WorldFile");
        gui_write_children(text, owner, context);
        text.close();
        files.push_back({name, text.text(), true});
    }

    const Statements& recipe;
    sGuiContext context;
    std::vector<sGuiFile> files;
};

}  // namespace

std::vector<sGuiFile> screens_files(const Statements& recipe)
{
    return GuiFiles(recipe).make();
}

void make_screens(sJob& job, const Statements& recipe)
{
    for (const sGuiFile& file : screens_files(recipe)) {
        job_write(job, file.name,
                  file.is_world_file ? stoken_wrap_text(file.text, WORLD_FILE_TYPE, WORLD_FILE_VERSION)
                                     : stoken_wrap_text(file.text));
    }
}
