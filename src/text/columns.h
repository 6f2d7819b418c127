#pragma once
#include <string>
#include <vector>

namespace zelqor {

// Columns a UTF-8 text takes in a terminal: two for the wide characters of East Asian scripts
// (Chinese, Japanese, Korean, full-width forms), none for combining marks, one for the rest.
std::size_t display_width(const std::string& text);

// The text right-aligned in a cell of `width` columns (a text as wide or wider keeps one blank
// after it).
inline std::string cell(const std::string& text, size_t width) {
    const size_t w = display_width(text);
    return w >= width ? text + " " : std::string(width - w, ' ') + text;
}

enum class Align { Left, Right };

// A table for a terminal: each column as wide as its widest text (title included), columns two
// places apart, texts aligned as their column says, so labels of any length or script never run
// into each other.
class TextTable {
   public:
    struct Column {
        std::string title;
        Align align;
    };
    explicit TextTable(std::vector<Column> columns);

    // A row of one text per column, and what follows its last column ("  *").
    void add(std::vector<std::string> cells, std::string after = "");

    // The title line and the rows, each ended by a line break.
    std::string text() const;

   private:
    std::vector<Column> columns_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<std::string> after_;
};

}  // namespace zelqor
