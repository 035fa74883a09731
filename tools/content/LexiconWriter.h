#pragma once
// Builds lexicon files: a table of cells (row 0 the languages, column 0 the keys) written as 16-bit
// little-endian units with the size table the reader expects at the end.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor::tal2::tool {

class LexiconWriter {
public:
    // Cells as UTF-16 code units; a row may be shorter than the others (missing cells are empty).
    using Row = std::vector<std::u16string>;

    explicit LexiconWriter(std::vector<Row> rows) : mRows(std::move(rows)) {}

    // The file's bytes. sizeOverride replaces size table entry k when given.
    std::string bytes(std::optional<std::pair<std::size_t, std::uint32_t>> sizeOverride = std::nullopt) const;
    // A two-column-and-more table from plain text (bytes widened one to one).
    static Row row(std::initializer_list<std::string> cells);

private:
    std::vector<Row> mRows;
};

}  // namespace quor::tal2::tool
