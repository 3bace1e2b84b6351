// Cuts a recipe's text into its smallest pieces.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sLexeme {
    enum class Kind { Word, Number, Rgb, Text, Symbol, EndOfLine, EndOfFile };

    Kind kind;
    std::string text;
    double number;
    bool follows_blank;  // outside brackets a blank ends a value
    std::string where;
};

// Ends with an EndOfFile. Inside round or square brackets, and after a comma or a backslash, a line goes on.
std::vector<sLexeme> lex_recipe(std::string_view text, const std::string& file);

// A reading position among the lexemes of a file or a block.
class LexemeCursor {
public:
    explicit LexemeCursor(std::span<const sLexeme> lexemes) : rest_(lexemes) {}

    const sLexeme& peek(size_t ahead = 0) const;
    const sLexeme& next();
    bool at(std::string_view symbol, size_t ahead = 0) const;
    bool accept(std::string_view symbol);
    bool accept_word(std::string_view word);
    void expect(std::string_view symbol);
    const std::string& expect_word();
    bool at_end() const { return rest_.size() == 1; }
    bool at_end_of_statement() const;

    // At "{": steps over the block and answers what is inside it.
    LexemeCursor take_block();

    [[noreturn]] void refuse(std::string_view expected) const;

private:
    std::span<const sLexeme> rest_;
};
