// What the widgets' loaders share: the names of other objects and regions in their descriptions.
#include "Source/Gui/WidgetRead.h"

#include "Source/Gui/GuiText.h"
#include "Source/World/Loading.h"
#include "Source/World/WorldSymbols.h"

std::optional<Handle> widget_read_object(sTokenFile& file, std::string_view who)
{
    FixedText<WIDGET_NAME_LENGTH> name;
    if (!read_value(file, name))
        return std::nullopt;
    const Handle object = world_find_object(name);
    if (!object)
        report_at(file, fmt::format("{} load error - object {} does not exist", who, name.view()));
    return object;
}

bool widget_read_name(sTokenFile& file, char*& name)
{
    FixedText<WIDGET_NAME_LENGTH> text;
    if (!read_value(file, text))
        return false;
    gui_text_replace(name, text);
    return true;
}
