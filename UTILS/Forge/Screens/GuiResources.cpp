// The GUI's shared resources: its fonts ("gui_fnts.dat"), its sounds and their ambient groups ("gui_snds.dat") and the
// navigation bar's icon sets ("icon_sets.dat").
#include "UTILS/Forge/Screens/GuiResources.h"

#include "UTILS/Forge/Screens/GuiTables.h"
#include "UTILS/Forge/Screens/GuiText.h"

namespace {

constexpr std::string_view DATA_FILE = "KR_DataFile";

void check_count(const sStatement& block, size_t count, std::string_view what)
{
    if (block.children.size() != count)
        block.refuse("it needs " + std::to_string(count) + " " + std::string(what));
}

void write_font(GuiText& text, const sStatement& font, sGuiFonts& fonts)
{
    if (font.keyword != "font")
        font.refuse_keyword();
    const int entry = font.argument<int>(0);
    if (entry < 1 || entry > GUI_FONT_ENTRIES || fonts.defined[entry])
        font.refuse("each font entry is one of 1 to 20, once");
    fonts.defined[entry] = true;
    const Colour colour = font.option<Colour>("colour");
    const bool small = font.flag("small");
    if (!small && !font.flag("large"))
        font.refuse("a font entry is large or small");
    text.values({entry, font.option<float>("size"), colour_alpha(colour), colour_red(colour), colour_green(colour),
                 colour_blue(colour), sGuiWord{small ? "small" : "large"}});
}

void write_sound(GuiText& text, const sStatement& sound, size_t number)
{
    if (sound.keyword != "sound" || sound.argument<std::string>(0) != GUI_SOUNDS[number])
        sound.refuse("sound " + std::string(GUI_SOUNDS[number]) + " comes here");
    const std::string file = sound.argument<std::string>(1);
    gui_check_name(sound, file, GUI_SOUND_FILE_LENGTH);
    text.values({sGuiWord{GUI_SOUNDS[number]}, std::string_view(file)});
}

void write_group(GuiText& text, const sStatement& group)
{
    if (group.keyword != "group")
        group.refuse_keyword();
    const std::string name = group.argument<std::string>(0);
    gui_check_name(group, name, 32);
    const bool looping = group.flag("looping");
    if (!looping && !group.flag("play_once"))
        group.refuse("a group is looping or play_once");
    std::vector<std::string> members;
    for (size_t index = 2; index < group.arguments.size(); ++index) {
        members.push_back(group.argument<std::string>(index));
        if (!gui_table_has(GUI_SOUNDS, members.back()) || members.back() == GUI_SOUNDS[0])
            group.refuse(members.back() + " is no GUI sound");
    }
    text.values({sGuiWord{name}, sGuiWord{looping ? "looping" : "play_once"}, static_cast<int>(members.size())});
    for (const std::string& member : members)
        text.values({sGuiWord{member}});
}

}  // namespace

sGuiFonts gui_fonts_text(const sStatement& fonts)
{
    sGuiFonts made;
    GuiText text;
    text.open(DATA_FILE);
    const std::string large = fonts.option<std::string>("large"), small = fonts.option<std::string>("small");
    if (fonts.children.empty() || fonts.children.size() > GUI_FONT_ENTRIES)
        fonts.refuse("the font table has 1 to 20 entries");
    text.values({sGuiWord{"GUI_Fonts"}, sGuiWord{"num_fonts:"}, static_cast<int>(fonts.children.size()),
                 std::string_view(large), std::string_view(small)});
    for (const sStatement& font : fonts.children)
        write_font(text, font, made);
    text.close();
    made.file_text = text.text();
    return made;
}

std::string gui_sounds_text(const sStatement& sounds)
{
    const size_t files = GUI_SOUNDS.size() - 1;
    check_count(sounds, files + GUI_AMBIENT_GROUPS, "25 sounds and 9 groups");
    GuiText text;
    text.open(DATA_FILE);
    text.values({sGuiWord{"GUI_Sounds:"}});
    for (size_t number = 1; number <= files; ++number)
        write_sound(text, sounds.children[number - 1], number);
    text.values({sGuiWord{"Ambient_Groups:"}});
    for (size_t group = files; group < sounds.children.size(); ++group)
        write_group(text, sounds.children[group]);
    text.close();
    return text.text();
}

std::string gui_icon_sets_text(const sStatement& icon_sets, const GuiNames& names)
{
    check_count(icon_sets, GUI_ICON_SETS, "11 sets");
    GuiText text;
    for (const sStatement& set : icon_sets.children) {
        if (set.keyword != "set")
            set.refuse_keyword();
        text.values({static_cast<int>(set.arguments.size())});
        for (size_t index = 0; index < set.arguments.size(); ++index) {
            const std::string name = set.argument<std::string>(index);
            names.require(set, name, GuiKind::Region);
            text.values({std::string_view(name)});
        }
    }
    return text.text();
}
