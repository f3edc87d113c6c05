/*
 * Turns the difficulty text into tables of strings and looks single cells up in them. Both parse
 * methods clean the text through PreparedLines, find the header line of each wanted id, and let
 * ReadTable build the table that is stored under that id in parsedData. They differ in what a
 * malformed table does: ParseData lets the exception out, ParseEachTable collects its message and
 * goes on. GetValue reads parsedData alone, so a parse has to come first; parsing again replaces
 * tables of the same id and keeps the others.
 */
#include "ai/tuning/GoogleDocParser.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/DLog.h"

namespace topfloor {
namespace {

// Gives one cell more than there are commas: "a,b," makes three cells, the last one empty, and an
// empty line makes a single empty cell.
std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', from)) {
        cells.push_back(line.substr(from, comma - from));
        from = comma + 1;
    }
    cells.push_back(line.substr(from));
    return cells;
}

std::string Trim(const std::string& text) {
    constexpr const char* blank = " \t\v\f\r\n";
    const std::size_t first = text.find_first_not_of(blank);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

} // namespace

std::vector<std::string> GoogleDocParser::SplitIntoLines(std::string_view sourceData) {
    std::vector<std::string> lines;
    if (sourceData.empty()) return lines;
    std::string line;
    for (std::size_t i = 0; i < sourceData.size(); ++i) {
        const char c = sourceData[i];
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        // Skips the line feed of a pair, so that "a\r\nb" gives two lines and not an empty one
        // between them.
        if (c == '\r' && i + 1 < sourceData.size() && sourceData[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        // A moved-from string has no specified content, so it is emptied before the next line is
        // gathered.
        line.clear();
    }
    lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string>& GoogleDocParser::FilterData(std::vector<std::string>& linedData) {
    for (std::size_t i = 0; i < linedData.size();) {
        const std::size_t gap = linedData[i].find(",,");
        // After an erase the next line slides into position i, so i stays. Otherwise the line is
        // cut at the gap: "4,7,,note" becomes "4,7".
        if (gap == 0) {
            linedData.erase(linedData.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (gap != std::string::npos) linedData[i].resize(gap);
        ++i;
    }
    return linedData;
}

void GoogleDocParser::FixCulturalInfo(std::vector<std::string>& linedData) {
    for (std::string& line : linedData) {
        std::string fixed;
        std::size_t from = 0;
        while (true) {
            const std::size_t open = line.find('"', from);
            if (open == std::string::npos) {
                fixed += line.substr(from);
                break;
            }
            const std::size_t close = line.find('"', open + 1);
            if (close == std::string::npos) break;
            // Copies the text before the quote, then the quoted part with its commas changed:
            // 5,"1,25",x becomes 5,1.25,x and still splits into three cells.
            fixed += line.substr(from, open - from);
            std::string quoted = line.substr(open + 1, close - open - 1);
            for (char& c : quoted) {
                if (c == ',') c = '.';
            }
            fixed += quoted;
            from = close + 1;
        }
        line = std::move(fixed);
    }
}

int GoogleDocParser::FindLineWithPattern(const std::vector<std::string>& lines, std::string_view searchPattern) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(searchPattern) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::string> GoogleDocParser::PreparedLines(std::string_view sourceData) {
    // Numbers are read later by the framework's converter, which always takes the point as the decimal separator,
    // whatever the process's locale.
    std::vector<std::string> lines = SplitIntoLines(sourceData);
    // The cut has to come before the quotes go. In 4,"",6 there is no empty pair yet, so the line
    // survives whole and becomes 4,,6, three cells with an empty middle one; in the other order it
    // would be cut down to 4.
    FilterData(lines);
    FixCulturalInfo(lines);
    return lines;
}

std::vector<std::string> GoogleDocParser::ParseEachTable(std::string_view sourceData,
                                                         const std::vector<std::string>& possibleTables) {
    const std::vector<std::string> lines = PreparedLines(sourceData);
    std::vector<std::string> faults;
    for (const std::string& id : possibleTables) {
        const int headerIndex = FindLineWithPattern(lines, id);
        if (headerIndex < 0) continue;
        try {
            // The right side of the assignment is evaluated first, so a table that throws leaves
            // no empty entry under its id, and an earlier table of that id stays.
            parsedData[id] = ReadTable(lines, headerIndex, id);
        } catch (const std::runtime_error& fault) {
            faults.emplace_back(fault.what());
        }
    }
    return faults;
}

void GoogleDocParser::ParseData(std::string_view sourceData, const std::vector<std::string>& possibleTables) {
    const std::vector<std::string> lines = PreparedLines(sourceData);
    for (const std::string& id : possibleTables) {
        const int headerIndex = FindLineWithPattern(lines, id);
        if (headerIndex < 0) continue;
        parsedData[id] = ReadTable(lines, headerIndex, id);
    }
}

TableData GoogleDocParser::ReadTable(const std::vector<std::string>& lines, int headerIndex, const std::string& id) {
    TableData table;
    const std::vector<std::string> header = SplitCells(lines[static_cast<std::size_t>(headerIndex)]);
    for (std::size_t c = 0; c < header.size(); ++c) {
        std::string name = Trim(header[c]);
        // A nameless header cell makes no column but still takes up its position, so the columns
        // after it keep matching their cells. The cell with the id counts as a column too.
        if (name.empty()) continue;
        ColumnData column;
        column.columnIndex = static_cast<int>(c);
        if (!table.Data.emplace(name, std::move(column)).second)
            throw std::runtime_error(fmt::format("table {}: the column '{}' is named twice", id, name));
    }
    for (int j = 1; j <= rowsPerTable; ++j) {
        const std::size_t rowIndex = static_cast<std::size_t>(headerIndex + j);
        if (rowIndex >= lines.size())
            throw std::runtime_error(
                fmt::format("table {}: {} rows follow its header, not {}", id, j - 1, rowsPerTable));
        const std::vector<std::string> cells = SplitCells(lines[rowIndex]);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            ColumnData* owner = nullptr;
            for (auto& [name, column] : table.Data) {
                if (column.columnIndex == static_cast<int>(c)) owner = &column;
            }
            // The map is ordered by name, so the owner is searched by position. Even an empty cell
            // needs a column above it. Unlike header names, cells are stored untrimmed.
            if (!owner)
                throw std::runtime_error(
                    fmt::format("table {}: row {} has a cell at position {}, under no column", id, j - 1, c));
            owner->AddData(cells[c]);
        }
    }
    return table;
}

// A missing table is logged, while a missing column is silent. A negative row or one past the
// column's end throws std::out_of_range from the column's `at`.
std::string GoogleDocParser::GetValue(const std::string& tableName, const std::string& columnName, int rowIndex) const {
    const auto table = parsedData.find(tableName);
    if (table == parsedData.end()) {
        DLog::Error("AdaptiveEnemiesParser: Не получается найти таблицу " + tableName, DLog::Level::Normal,
                    LogContext());
        return {};
    }
    const auto column = table->second.Data.find(columnName);
    if (column == table->second.Data.end()) return {};
    return column->second.GetData(rowIndex);
}

} // namespace topfloor
