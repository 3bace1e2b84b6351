// The GUI's string table, "gui_strs.dat": one list of all its slots.
#include "UTILS/Forge/Screens/GuiStrings.h"

#include "UTILS/Forge/Screens/GuiText.h"

namespace {

bool is_fixed(const sStatement& string)
{
    return string.argument<sValue>(0).kind == sValue::Kind::Number;
}

void check_text(const sStatement& where, const std::string& text)
{
    if (text.size() > GUI_STRING_LENGTH)
        where.refuse("a GUI string holds at most " + std::to_string(GUI_STRING_LENGTH) + " characters");
    for (const char character : text) {
        if (character == '"' || static_cast<unsigned char>(character) > 0x7E)
            where.refuse("a GUI string holds only plain characters, and no double quote");
    }
}

void check_keyword(const sStatement& string)
{
    if (string.keyword != "string")
        string.refuse_keyword();
}

}  // namespace

void GuiStrings::put(const sStatement& where, int slot, const std::string& text)
{
    check_text(where, text);
    if (slot < 0 || slot >= GUI_STRING_SLOTS)
        where.refuse("the slots run from 0 to " + std::to_string(GUI_STRING_SLOTS - 1));
    if (slots[static_cast<size_t>(slot)])
        where.refuse("slot " + std::to_string(slot) + " holds a text already");
    slots[static_cast<size_t>(slot)] = text;
}

void GuiStrings::add_fixed(const Statements& block)
{
    for (const sStatement& string : block) {
        check_keyword(string);
        if (is_fixed(string))
            put(string, string.argument<int>(0), string.argument<std::string>(1));
    }
}

void GuiStrings::add_named(const Statements& block)
{
    for (const sStatement& string : block) {
        if (is_fixed(string))
            continue;
        const std::string name = string.argument<std::string>(0);
        size_t slot = 0;
        while (slot < slots.size() && slots[slot])
            ++slot;
        if (!named.emplace(name, static_cast<int>(slot)).second)
            string.refuse("another text is named " + name);
        put(string, static_cast<int>(slot), string.argument<std::string>(1));
    }
}

int GuiStrings::slot_of(const sStatement& where, const sValue& value) const
{
    int slot = -1;
    if (value.kind == sValue::Kind::Number) {
        slot = value.as<int>();
    } else if (const auto found = named.find(value.as<std::string>()); found != named.end()) {
        slot = found->second;
    }
    if (slot < 0 || slot >= GUI_STRING_SLOTS || !slots[static_cast<size_t>(slot)])
        where.refuse("no GUI string is " + value.as_text());
    return slot;
}

// Every slot in order, each its number and its text; a free slot is empty.
std::string GuiStrings::file_text() const
{
    GuiText text;
    for (size_t slot = 0; slot < slots.size(); ++slot)
        text.values({static_cast<int>(slot), std::string_view(slots[slot].value_or(""))});
    return text.text();
}
