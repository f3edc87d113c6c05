#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace topfloor {

/// One column of a difficulty table: where its header cell stood, and its cells in row order.
class ColumnData {
public:
    int ColumnIndex() const { return columnIndex; }
    /// The cell of that row; a row beyond the column's length is an out-of-range error.
    const std::string& GetData(int rowIndex) const { return columnData.at(static_cast<std::size_t>(rowIndex)); }
    void AddData(std::string rowData) { columnData.push_back(std::move(rowData)); }

    int columnIndex = 0;
    std::vector<std::string> columnData;
};

/// One difficulty table: its columns by their trimmed, case-sensitive header names.
class TableData {
public:
    std::map<std::string, ColumnData> Data;
};

/// Reads the designers' difficulty text: many tables, each a header line holding its id, then twelve rows, one per
/// difficulty level 0 to 11.
///
/// Cells are split at commas; a quoted part keeps its commas as decimal points; everything from the first empty cell
/// pair ",," on is a note and is cut off, so a row of nothing but commas vanishes.
class GoogleDocParser {
public:
    static constexpr int rowsPerTable = 12;

    /// Fills `parsedData` with each of `possibleTables` that the text holds. Throws on a malformed table, leaving
    /// the tables after it unread.
    void ParseData(std::string_view sourceData, const std::vector<std::string>& possibleTables);
    /// Fills `parsedData` with each of `possibleTables` that the text holds, on its own: a malformed table is left
    /// out and its fault returned, and the others are read all the same.
    std::vector<std::string> ParseEachTable(std::string_view sourceData,
                                            const std::vector<std::string>& possibleTables);
    /// The cell text, or the empty string when the table or the column is missing.
    std::string GetValue(const std::string& tableName, const std::string& columnName, int rowIndex) const;

    /// Splits at a line feed, a carriage return, or both together. An empty text has no lines.
    static std::vector<std::string> SplitIntoLines(std::string_view sourceData);
    /// Cuts each line at its first ",,", and drops the lines that begin with it.
    static std::vector<std::string>& FilterData(std::vector<std::string>& linedData);
    /// Turns the commas of quoted parts into points and drops the quotes. An unmatched quote drops the rest of its
    /// line, from the end of the last complete quoted part.
    static void FixCulturalInfo(std::vector<std::string>& linedData);
    /// The index of the first line that holds the pattern, or -1.
    static int FindLineWithPattern(const std::vector<std::string>& lines, std::string_view searchPattern);

    std::map<std::string, TableData> parsedData;

private:
    static std::vector<std::string> PreparedLines(std::string_view sourceData);
    static TableData ReadTable(const std::vector<std::string>& lines, int headerIndex, const std::string& id);
};

} // namespace topfloor
