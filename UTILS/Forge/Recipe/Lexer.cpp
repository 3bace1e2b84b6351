// Cuts a recipe's text into its smallest pieces.
#include "UTILS/Forge/Recipe/Lexer.h"

#include <cctype>
#include <charconv>

#include <fmt/core.h>

#include "UTILS/Forge/Recipe/Value.h"

namespace {

using Kind = sLexeme::Kind;

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_word_character(char c)
{
    return std::isalnum(static_cast<u8>(c)) || c == '_';
}

class Lexer {
public:
    Lexer(std::string_view text, const std::string& file) : rest_(text), file_(file) {}

    std::vector<sLexeme> run()
    {
        while (skip_blanks(), !rest_.empty())
            read_lexeme();
        add(Kind::EndOfFile, 0);
        return std::move(lexemes_);
    }

private:
    char at(size_t index) const { return index < rest_.size() ? rest_[index] : '\0'; }
    std::string where() const { return fmt::format("{}:{}", file_, line_); }
    bool follows(std::string_view symbol) const
    {
        return !lexemes_.empty() && lexemes_.back().kind == Kind::Symbol && lexemes_.back().text == symbol;
    }

    void add(Kind kind, size_t length, double number = 0.0)
    {
        lexemes_.push_back({kind, std::string(rest_.substr(0, length)), number, blank_, where()});
        rest_.remove_prefix(length);
        blank_ = false;
    }

    void skip_blanks()
    {
        for (;; blank_ = true) {
            if (rest_.starts_with("//")) {
                rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
            } else if (rest_.starts_with("\\\n") || (at(0) == '\n' && (depth_ > 0 || follows(",")))) {
                rest_.remove_prefix(rest_.find('\n') + 1);
                ++line_;
            } else if (at(0) == ' ' || at(0) == '\t' || at(0) == '\r') {
                rest_.remove_prefix(1);
            } else {
                return;
            }
        }
    }

    void read_lexeme()
    {
        if (at(0) == '\n' || at(0) == ';') {
            const bool new_line = at(0) == '\n';
            add(Kind::EndOfLine, 1);
            line_ += new_line;
        } else if (is_digit(at(0))) {
            read_number();
        } else if (is_word_character(at(0))) {
            read_word();
        } else if (at(0) == '#') {
            read_colour();
        } else if (at(0) == '"') {
            read_text();
        } else {
            read_symbol();
        }
    }

    void read_number()
    {
        const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789.e+-"));
        double number = 0.0;
        const char* end = std::from_chars(digits.begin(), digits.substr(0, digits.find("..")).end(), number).ptr;
        if (u32 bits = 0; rest_.starts_with("0x")) {
            end = std::from_chars(rest_.begin() + 2, rest_.end(), bits, 16).ptr;
            number = bits;
        }
        add(Kind::Number, static_cast<size_t>(end - rest_.begin()), number);
        if (is_word_character(at(0)))
            throw RecipeError(where(), "a name that begins with a digit needs quotes");
    }

    // A dot may stand inside a word, for the sake of file names.
    void read_word()
    {
        size_t length = 1;
        while (is_word_character(at(length))
               || (at(length) == '.' && is_word_character(at(length + 1)) && at(length - 1) != '.'))
            ++length;
        add(Kind::Word, length);
    }

    void read_colour()
    {
        Colour colour = 0;
        const auto digits = std::from_chars(rest_.begin() + 1, rest_.end(), colour, 16).ptr - rest_.begin() - 1;
        if (digits != 6 && digits != 8)
            throw RecipeError(where(), "a colour is #RRGGBB or #AARRGGBB");
        add(Kind::Rgb, static_cast<size_t>(digits) + 1, digits == 6 ? colour | COLOUR_ALPHA_MASK : colour);
    }

    void read_text()
    {
        const size_t end = rest_.find_first_of("\"\n", 1);
        if (at(end) != '"')
            throw RecipeError(where(), "a quotation mark is missing");
        rest_.remove_prefix(1);
        add(Kind::Text, end - 1);
        rest_.remove_prefix(1);
    }

    void read_symbol()
    {
        for (const std::string_view pair : {"..", "==", "!=", "<=", ">=", "&&", "||"}) {
            if (rest_.starts_with(pair))
                return add(Kind::Symbol, pair.size());
        }
        depth_ += (at(0) == '(' || at(0) == '[') - (at(0) == ')' || at(0) == ']');
        add(Kind::Symbol, 1);
    }

    std::string_view rest_;
    const std::string& file_;
    int line_ = 1;
    int depth_ = 0;
    bool blank_ = false;
    std::vector<sLexeme> lexemes_;
};

}  // namespace

std::vector<sLexeme> lex_recipe(std::string_view text, const std::string& file)
{
    return Lexer(text, file).run();
}

// The last lexeme of any span is its "}" or EndOfFile.
const sLexeme& LexemeCursor::peek(size_t ahead) const
{
    return rest_[std::min(ahead, rest_.size() - 1)];
}

const sLexeme& LexemeCursor::next()
{
    const sLexeme& lexeme = peek();
    rest_ = rest_.subspan(rest_.size() > 1);
    return lexeme;
}

bool LexemeCursor::at(std::string_view symbol, size_t ahead) const
{
    return peek(ahead).kind == Kind::Symbol && peek(ahead).text == symbol;
}

bool LexemeCursor::accept(std::string_view symbol)
{
    const bool found = at(symbol);
    if (found)
        next();
    return found;
}

bool LexemeCursor::accept_word(std::string_view word)
{
    const bool found = peek().kind == Kind::Word && peek().text == word;
    if (found)
        next();
    return found;
}

void LexemeCursor::expect(std::string_view symbol)
{
    if (!accept(symbol))
        refuse(fmt::format("\"{}\"", symbol));
}

const std::string& LexemeCursor::expect_word()
{
    if (peek().kind != Kind::Word)
        refuse("a word");
    return next().text;
}

bool LexemeCursor::at_end_of_statement() const
{
    return at_end() || peek().kind == Kind::EndOfLine;
}

LexemeCursor LexemeCursor::take_block()
{
    const LexemeCursor opening = *this;
    expect("{");
    const std::span<const sLexeme> inside = rest_;
    for (int depth = 1; depth > 0; next()) {
        if (at_end())
            throw RecipeError(opening.peek().where, "this block is never closed");
        depth += at("{") - at("}");
    }
    return LexemeCursor(inside.first(inside.size() - rest_.size()));
}

void LexemeCursor::refuse(std::string_view expected) const
{
    throw RecipeError(peek().where, fmt::format("expected {}, found {}", expected,
                                                at_end_of_statement() ? "nothing" : '"' + peek().text + '"'));
}
