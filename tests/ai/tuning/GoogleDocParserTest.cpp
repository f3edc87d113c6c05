/*
 * Pins down how spreadsheet text becomes tables of columns, first through the static line helpers
 * and then through ParseData and GetValue. Lines are cut off at empty cells and freed of quoted
 * commas, and tables are found by their ids. One helper builds the sample tables, whose cells are
 * derived from the row number, so a value shows which row it came from.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/tuning/GoogleDocParser.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A header, then twelve rows whose cells are the row's number and ten times it.
std::string Table(const std::string& header, const std::string& rowPattern = "{0},{1}") {
    std::string text = header + "\n";
    for (int row = 0; row < GoogleDocParser::rowsPerTable; ++row) {
        // The pattern is only known at run time, so fmt must be told to skip its compile-time
        // check. By default row 3 becomes 3,30.
        text += fmt::format(fmt::runtime(rowPattern), row, row * 10) + "\n";
    }
    return text;
}

std::vector<std::string> Column(const GoogleDocParser& parser, const std::string& table, const std::string& column) {
    return parser.parsedData.at(table).Data.at(column).columnData;
}

TEST(GoogleDocParser, LinesEndAtAnyLineBreakAndCutsDropNotesAndEmptyRows) {
    EXPECT_THAT(GoogleDocParser::SplitIntoLines(""), IsEmpty());
    EXPECT_THAT(GoogleDocParser::SplitIntoLines("a\nb\rc\r\nd"), ElementsAre("a", "b", "c", "d"));

    const struct {
        std::string line;
        std::vector<std::string> kept;
    } cuts[] = {
        {"a,b,c", {"a,b,c"}}, {"a,b,,note, after a gap", {"a,b"}}, // the third cell is empty: only the first two stay
        {",,,,,", {}},                                             // an empty spreadsheet row vanishes
        {",,a", {}},          {"a,,", {"a"}},
    };
    for (const auto& cut : cuts) {
        std::vector<std::string> lines{cut.line};
        EXPECT_EQ(GoogleDocParser::FilterData(lines), cut.kept) << cut.line;
    }
}

TEST(GoogleDocParser, QuotedPartsKeepTheirCommasAsPointsAndAnUnmatchedQuoteDropsTheRest) {
    const struct {
        std::string line;
        std::string fixed;
    } quotes[] = {
        {"Speed,\"1,5\",2", "Speed,1.5,2"},
        {"\"1,5\",\"2,25\"", "1.5,2.25"},
        {"a,\"1,5\",b,\"2", "a,1.5"}, // from the end of the last whole quoted part
        {"a,b\"2,5", ""},             // no whole quoted part: the line empties, its start too
        {"plain", "plain"},
    };
    for (const auto& quote : quotes) {
        std::vector<std::string> lines{quote.line};
        // The line is rewritten in place and keeps its slot in the list even when nothing of it is
        // left.
        GoogleDocParser::FixCulturalInfo(lines);
        EXPECT_EQ(lines[0], quote.fixed) << quote.line;
    }
}

TEST(GoogleDocParser, ATableIsItsHeaderAndTheTwelveLinesAfterIt) {
    // An empty row inside the table does not count as one of its twelve; decimal commas come quoted.
    std::string text = "notes about the sheet\n" + Table("guard, Speed ,Wait,,comment", "{0},\"{0},5\",{1}");
    // Puts the empty row between rows 2 and 3 of the first table. Were it counted, row 11 would
    // fall outside the twelve.
    text.insert(text.find("\n3,"), "\n,,,,");
    text += Table("sweeper,SweepRotationTime");
    GoogleDocParser parser;
    parser.ParseData(text, {"guard", "sweeper", "missing"});

    EXPECT_THAT(Column(parser, "guard", "guard"),
                ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"));
    // The cell was written as a quoted 3,5, and the header has blanks around the name that the
    // lookup does without.
    EXPECT_EQ(parser.GetValue("guard", "Speed", 3), "3.5");
    EXPECT_EQ(parser.GetValue("guard", "Wait", 11), "110");
    EXPECT_EQ(parser.parsedData.at("guard").Data.at("Wait").ColumnIndex(), 2);
    EXPECT_EQ(parser.GetValue("sweeper", "SweepRotationTime", 0), "0");
    EXPECT_EQ(parser.GetValue("guard", "NoSuchColumn", 0), "");
    EXPECT_EQ(parser.GetValue("missing", "Speed", 0), "");
    EXPECT_FALSE(parser.parsedData.contains("missing"));
    EXPECT_THROW(parser.GetValue("guard", "Speed", 12), std::out_of_range);
}

TEST(GoogleDocParser, AnIdIsFoundInTheFirstLineThatHoldsIt) {
    GoogleDocParser parser;
    parser.ParseData(Table("guardian,Speed") + Table("guard,Speed", "{1},{1}"), {"guard"});
    // The second table has no column called guardian, so this answer can only come from the first.
    EXPECT_EQ(parser.GetValue("guard", "guardian", 2), "2") << "the earlier header holds the id as well";
}

TEST(GoogleDocParser, MalformedTablesAreRefusedAndStopTheReading) {
    const std::string shortTable = "guard,Speed\n0,1\n1,2\n";
    // With its closing comma a row such as 1,10, has a third cell, though the header names only
    // two columns.
    const std::string cellBeyondHeader = Table("guard,Speed", "{0},{1},");
    const std::string cellUnderEmptyHeader = Table("guard, ,Speed", "{0},x,{1}");
    const std::string twiceNamed = Table("guard,Speed,Speed", "{0},{1},{1}");
    for (const std::string& text : {shortTable, cellBeyondHeader, cellUnderEmptyHeader, twiceNamed}) {
        GoogleDocParser parser;
        EXPECT_THROW(parser.ParseData(Table("sweeper,Span") + text, {"guard", "sweeper"}), std::runtime_error) << text;
        // Ids are read in the order given, so the failure at guard comes before sweeper is
        // reached, although the sweeper table stands first in the text.
        EXPECT_FALSE(parser.parsedData.contains("sweeper"));
    }
}

TEST(GoogleDocParser, AShortRowLeavesItsMissingColumnsShort) {
    GoogleDocParser parser;
    parser.ParseData(Table("guard,Speed", "{0}"), {"guard"});
    // The header creates the column, but no cell fills it, so reading row 0 throws instead of
    // giving the empty string of an unknown column.
    EXPECT_THAT(Column(parser, "guard", "Speed"), IsEmpty());
    EXPECT_THROW(parser.GetValue("guard", "Speed", 0), std::out_of_range);
}

} // namespace
} // namespace topfloor
