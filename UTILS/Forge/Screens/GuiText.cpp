// Token text as the GUI's description files hold it: a block for each form level, a field block for each keyword.
#include "UTILS/Forge/Screens/GuiText.h"

#include <cstdio>
#include <stdexcept>

#include "Shared/Token/Keywords.h"

namespace {

void append_value(std::string& text, const GuiValue& value)
{
    if (const auto* word = std::get_if<sGuiWord>(&value)) {
        text += word->text;
    } else if (const auto* string = std::get_if<std::string_view>(&value)) {
        text += '"';
        text += *string;
        text += '"';
    } else if (const auto* number = std::get_if<int>(&value)) {
        text += std::to_string(*number);
    } else {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.6g", static_cast<double>(std::get<float>(value)));
        text += digits;
    }
}

void check_keyword(std::string_view keyword)
{
    if (stoken_name_to_id(keyword) == TK_UNKNOWN)
        throw std::logic_error("the keyword table lacks " + std::string(keyword));
}

}  // namespace

void GuiText::indent()
{
    written.append(static_cast<size_t>(depth), '\t');
}

void GuiText::open(std::string_view keyword)
{
    check_keyword(keyword);
    indent();
    written += keyword;
    written += " (\n";
    ++depth;
}

void GuiText::close()
{
    --depth;
    indent();
    written += ")\n";
}

void GuiText::field(std::string_view keyword, std::initializer_list<GuiValue> values)
{
    check_keyword(keyword);
    indent();
    written += keyword;
    written += " (";
    for (const GuiValue& value : values) {
        written += ' ';
        append_value(written, value);
    }
    written += " )\n";
}

void GuiText::values(std::initializer_list<GuiValue> values)
{
    indent();
    const char* gap = "";
    for (const GuiValue& value : values) {
        written += gap;
        append_value(written, value);
        gap = " ";
    }
    written += '\n';
}
