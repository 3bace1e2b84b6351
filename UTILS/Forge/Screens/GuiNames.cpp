// The objects of the GUI's files by name.
#include "UTILS/Forge/Screens/GuiNames.h"

#include "UTILS/Forge/Screens/GuiTables.h"

GuiNames::GuiNames()
{
    names.emplace(GUI_CONTROLLER_NAME, sEntry{GuiKind::Controller, "", true});
}

void GuiNames::begin_file(std::string_view name, bool at_start_up)
{
    file = name;
    starting = at_start_up;
}

void GuiNames::enter(const sStatement& where, const std::string& name, GuiKind kind)
{
    gui_check_name(where, name, GUI_NAME_LENGTH);
    if (name == "nil")
        where.refuse("\"nil\" stands for no name");
    if (!names.emplace(name, sEntry{kind, file, starting}).second)
        where.refuse("another object is named " + name);
}

const GuiNames::sEntry& GuiNames::visible(const sStatement& where, const std::string& name) const
{
    const auto found = names.find(name);
    if (found == names.end())
        where.refuse(name + " is not yet loaded here");
    if (!found->second.at_start_up && found->second.file != file)
        where.refuse(name + " stands in another screen's widgets, which may load later");
    return found->second;
}

void GuiNames::require(const sStatement& where, const std::string& name, GuiKind kind) const
{
    const GuiKind found = visible(where, name).kind;
    const bool is_region =
        kind == GuiKind::Region && (found == GuiKind::Screen || found == GuiKind::Popup || found == GuiKind::Cursor);
    if (found != kind && !is_region)
        where.refuse(name + " is another kind of object");
}

void GuiNames::require_any(const sStatement& where, const std::string& name) const
{
    visible(where, name);
}

void gui_check_name(const sStatement& where, std::string_view name, size_t longest)
{
    if (name.empty() || name.size() > longest)
        where.refuse("\"" + std::string(name) + "\" is longer than " + std::to_string(longest)
                     + " characters, or empty");
    for (const char character : name) {
        if (character <= ' ' || character == '"' || static_cast<unsigned char>(character) > 0x7E)
            where.refuse("\"" + std::string(name) + "\" holds a character that a name cannot");
    }
}
