// Token text as the GUI's description files hold it: a block for each form level, a field block for each keyword.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// A word that the loader reads as such (a label such as "object:"), written without quotes.
struct sGuiWord {
    std::string_view text;
};

using GuiValue = std::variant<std::string_view, int, float, sGuiWord>;

class GuiText {
public:
    void open(std::string_view keyword);
    void close();
    void field(std::string_view keyword, std::initializer_list<GuiValue> values = {});
    // Values outside any field block, on a line of their own.
    void values(std::initializer_list<GuiValue> values);

    const std::string& text() const { return written; }

private:
    void indent();

    std::string written;
    int depth = 0;
};
