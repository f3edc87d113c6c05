/*
 * Makes a damaged copy of a text from a single random stream, so a draw added, dropped or moved
 * changes what the same seed gives from there on. Mutate chains rounds of Once, each working on
 * the result of the one before. Once damages bytes, characters or lines, or hands a JSON text to
 * MutateJson, which changes one place in the parsed tree and prints it again. Both take their odd
 * values from ExtremeNumber and WrongType. A round may leave the text as it was when the damage it
 * picked finds nothing to work on.
 */
#include "Mutator.h"

#include <array>
#include <functional>
#include <regex>
#include <vector>

#include <nlohmann/json.hpp>

namespace topfloor {
namespace {

using Json = nlohmann::json;

/// Stands in a printed JSON text for a raw piece that JSON itself cannot hold, such as a number beyond a double.
constexpr std::string_view rawMark = "\x01raw\x01";

// A closing newline ends the last line and starts no other: "a\n\nb\n" gives "a", an empty line
// and "b". An empty text gives no lines at all, so a caller must check before it picks one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Ends the last line with a newline too, even when the text that was split had none there.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

/// Every place in a JSON tree, the root included.
void Places(const Json& json, const Json::json_pointer& at, std::vector<Json::json_pointer>& places) {
    // Each place is listed before those inside it, so the list holds at least the root and one can
    // be picked from it without a check.
    places.push_back(at);
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) Places(value, at / key, places);
    } else if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) Places(json[i], at / i, places);
    }
}

/// How deeply the text nests, as far as its brackets say.
int Depth(const std::string& text) {
    // Brackets inside strings count as well: {"a": "[["} gives 3, though it nests only once.
    int depth = 0, deepest = 0;
    for (const char c : text) {
        if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

} // namespace

// The numbers stay text, because some of them, such as 1e400, would not survive being held as a
// double.
std::string Mutator::ExtremeNumber() {
    static const std::array numbers = {"2147483647",
                                       "2147483648",
                                       "-2147483648",
                                       "-2147483649",
                                       "4294967296",
                                       "9223372036854775807",
                                       "-9223372036854775809",
                                       "1e308",
                                       "-1e308",
                                       "1e400",
                                       "3.4e38",
                                       "3.5e38",
                                       "-1",
                                       "-0",
                                       "0",
                                       "1e-320",
                                       "999999999999999999999999"};
    return numbers[static_cast<std::size_t>(Below(numbers.size()))];
}

std::string Mutator::WrongType(TextKind kind) {
    if (kind == TextKind::Json) {
        // Each of these must be valid JSON by itself, since MutateJson parses the one it gets and
        // would throw on anything else.
        static const std::array values = {
            "\"text\"", "\"\"", "true",       "null", "[]", "{}", "[1, \"a\", null]", "{\"a\": {\"b\": []}}",
            "\"12\"",   "1.5",  "\"\\u0000\""};
        return values[static_cast<std::size_t>(Below(values.size()))];
    }
    if (kind == TextKind::Yaml) {
        // Some of these are broken on purpose, such as the lone quote and the alias to an anchor
        // that does not exist. The block text holds a newline, so it turns one line into two.
        static const std::array values = {
            "[1, 2]",     "{a: 1}", "~", "\"text\"",        "true", "", "[]", "{}", "&a 1", "*nowhere", "!!binary AAAA",
            "|\n  block", "[[[]]]", "'", "{a: [b, {c: d}]}"};
        return values[static_cast<std::size_t>(Below(values.size()))];
    }
    // The quote before 4,5 is never closed, and the last value brings seven commas, so it adds
    // columns as well as a value.
    static const std::array values = {"word", "\"", "\"4,5", "", "NaN", "inf", "-inf", " ", "1,2,3,4,5,6,7,8"};
    return values[static_cast<std::size_t>(Below(values.size()))];
}

std::string Mutator::Mutate(const std::string& text, TextKind kind) {
    std::string damaged = text;
    const int times = 1 + Below(3);
    for (int i = 0; i < times; ++i) damaged = Once(damaged, kind);
    return damaged;
}

std::string Mutator::Once(const std::string& text, TextKind kind) {
    // The odds are drawn for JSON alone. The other four in ten JSON rounds fall through to the
    // damage below, which does not need the text to parse.
    if (kind == TextKind::Json && Chance(0.6)) return MutateJson(text);
    std::string damaged = text;
    std::vector<std::string> lines = Lines(text);
    // Counts one past the last character, so the end can be picked too: ten characters give 0 to
    // 10. It reads the size at the time of the call.
    const auto somewhere = [&] { return static_cast<std::size_t>(Below(static_cast<int>(damaged.size()) + 1)); };
    switch (Below(9)) {
        case 0: // cut short, as by a full disk
            damaged.resize(somewhere());
            return damaged;
        case 1: // bits flipped
            // Stops on an empty text, where Below would still answer 0 and there is no byte at 0.
            // Two flips may hit the same bit and undo each other.
            for (int flips = 1 + Below(8); flips > 0 && !damaged.empty(); --flips) {
                damaged[static_cast<std::size_t>(Below(static_cast<int>(damaged.size())))] ^=
                    static_cast<char>(1 << Below(8));
            }
            return damaged;
        case 2: { // a piece lost
            const std::size_t from = somewhere();
            // Loses up to 199 characters. A count that runs past the end is cut to what is there,
            // and starting at the very end loses nothing.
            damaged.erase(from, static_cast<std::size_t>(Below(200)));
            return damaged;
        }
        case 3: { // a line repeated, which repeats a key or a row
            if (lines.empty()) return damaged;
            const std::size_t line = static_cast<std::size_t>(Below(static_cast<int>(lines.size())));
            lines.insert(lines.begin() + static_cast<long>(line), lines[line]);
            return Joined(lines);
        }
        case 4: { // a line lost
            if (lines.empty()) return damaged;
            lines.erase(lines.begin() + Below(static_cast<int>(lines.size())));
            return Joined(lines);
        }
        case 5: { // a number made extreme
            // Finds digits anywhere, in names and quoted text too. An exponent is not part of the
            // match, so 1.5e3 is found as 1.5 and 3.
            static const std::regex number(R"(-?\d+(\.\d+)?)");
            std::vector<std::pair<long, long>> found;
            for (auto it = std::sregex_iterator(damaged.begin(), damaged.end(), number); it != std::sregex_iterator();
                 ++it) {
                // Kept as offsets, since the matches point into the text and would no longer hold
                // once it is changed.
                found.emplace_back(it->position(), it->length());
            }
            if (found.empty()) return damaged;
            const auto [at, length] = found[static_cast<std::size_t>(Below(static_cast<int>(found.size())))];
            damaged.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(length), ExtremeNumber());
            return damaged;
        }
        case 6: { // a value of the wrong type, or a key that nothing knows
            if (lines.empty()) return damaged;
            std::string& line = lines[static_cast<std::size_t>(Below(static_cast<int>(lines.size())))];
            if (kind == TextKind::Csv) {
                std::vector<std::size_t> commas;
                for (std::size_t i = 0; i < line.size(); ++i)
                    if (line[i] == ',') commas.push_back(i);
                const std::size_t at = commas.empty()
                                           ? line.size()
                                           : commas[static_cast<std::size_t>(Below(static_cast<int>(commas.size())))];
                // Adds a field after the chosen comma and moves the later ones along: with the
                // second comma of "a,b,c" and the value word, the line becomes "a,b,word,c".
                // Without a comma the value is joined to the end of the line.
                line.insert(at + (at < line.size()), WrongType(kind) + (at < line.size() ? "," : ""));
            } else if (const std::size_t colon = line.find(": "); colon != std::string::npos && Chance(0.7)) {
                // Keeps the key with its colon and space and drops all that follows, so "speed: 4"
                // may become "speed: true".
                line = line.substr(0, colon + 2) + WrongType(kind);
            } else {
                // Dashes count as indent, so "  - name: x" gives 4 and the new key stands in the
                // column of name. A line of nothing but spaces and dashes, or an empty one, gives
                // no indent.
                const std::size_t indent = line.find_first_not_of(" -");
                line = std::string(indent == std::string::npos ? 0 : indent, ' ') +
                       "unknown_key_zz: " + WrongType(kind) + "\n" + line;
            }
            return Joined(lines);
        }
        case 7: { // nesting far deeper than any file needs
            // Half the time 100 to 499 levels, otherwise 5000 to 104999.
            const int depth = Chance(0.5) ? 100 + Below(400) : 5000 + Below(100000);
            const std::string open(static_cast<std::size_t>(depth), kind == TextKind::Yaml && Chance(0.5) ? '{' : '[');
            // Closes as many brackets as were opened, so the piece is balanced: three levels of
            // braces read {{{a: 1}}}.
            const std::string close(static_cast<std::size_t>(depth), open[0] == '{' ? '}' : ']');
            const std::string inner = open[0] == '{' ? "a: 1" : "1";
            damaged.insert(somewhere(), open + inner + close);
            return damaged;
        }
        default: { // stray bytes
            std::string bytes;
            for (int count = 1 + Below(16); count > 0; --count) bytes += static_cast<char>(Below(256));
            damaged.insert(somewhere(), bytes);
            return damaged;
        }
    }
}

// Returns the text untouched when it nests too deeply or does not parse, as may happen after an
// earlier round. Otherwise the whole text is printed anew from the tree, so its own spacing is
// lost, and so is a key that an earlier round had repeated.
std::string Mutator::MutateJson(const std::string& text) {
    // A tree nested deeper than this is damaged already, and walking it would take the mutator's own stack.
    constexpr int deepest = 200;
    if (Depth(text) > deepest) return text;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return text;
    std::vector<Json::json_pointer> places;
    Places(json, Json::json_pointer(), places);
    const Json::json_pointer place = places[static_cast<std::size_t>(Below(static_cast<int>(places.size())))];
    // Refers into the tree, so it must not be used once the place has been erased below.
    Json& value = json[place];
    std::string raw;
    switch (Below(7)) {
        case 0: // the wrong type
            value = Json::parse(WrongType(TextKind::Json));
            break;
        case 1: // an extreme number, which may be beyond what JSON's numbers hold
            raw = ExtremeNumber();
            value = std::string(rawMark);
            break;
        case 2: // deep nesting
            // Only the printed text gets this deep. The tree holds just the mark, so printing it
            // does not recurse through these levels.
            raw = std::string(static_cast<std::size_t>(1000 + Below(50000)), '[') + "0" +
                  std::string(static_cast<std::size_t>(1000 + Below(50000)), ']');
            value = std::string(rawMark);
            break;
        case 3: // an unknown key, or a known one with an unknown value
            if (value.is_object()) {
                value["unknown_key_zz"] = Json::parse(WrongType(TextKind::Json));
            } else {
                value = Json::object({{"unknown_key_zz", 1}});
            }
            break;
        case 4: // a text that holds JSON, damaged inside
            if (value.is_string() && !Json::parse(value.get<std::string>(), nullptr, false).is_discarded()) {
                // The inner text is shorter than the one that quotes it, so this recursion comes
                // to an end.
                value = MutateJson(value.get<std::string>());
            } else if (value.is_string()) {
                value = value.get<std::string>() + std::string(static_cast<std::size_t>(Below(3)), '\xff');
            }
            break;
        case 5: // gone
            // The root has no parent to be erased from, so it becomes an empty object instead.
            if (place.empty()) {
                value = Json::object();
            } else if (Json& parent = json[place.parent_pointer()]; parent.is_array()) {
                // A pointer names an array's element by its index in digits, which has to be a
                // number here to erase by position and not by key.
                parent.erase(static_cast<std::size_t>(std::stoul(place.back())));
            } else {
                parent.erase(place.back());
            }
            break;
        default: { // a key given twice, with another value the second time
            // Printed with an indent so that each member starts a line of its own and can be
            // repeated as a line.
            std::vector<std::string> lines = Lines(json.dump(1, ' ', false, Json::error_handler_t::replace));
            std::vector<std::size_t> members;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // A member that opens an object or array on its line is passed over, since
                // repeating that line alone would leave a bracket open.
                if (lines[i].find("\": ") != std::string::npos && lines[i].back() != '{' && lines[i].back() != '[')
                    members.push_back(i);
            }
            if (members.empty()) return text;
            const std::size_t line = members[static_cast<std::size_t>(Below(static_cast<int>(members.size())))];
            std::string copy = lines[line];
            if (copy.back() == ',') copy.pop_back();
            // The copy always ends in a comma because the original follows it: "a": 5 at the end
            // of an object becomes "a": true, with "a": 5 below. A reader that keeps the last of
            // two values still gets 5.
            copy = copy.substr(0, copy.find("\": ") + 3) + WrongType(TextKind::Json) + ",";
            lines.insert(lines.begin() + static_cast<long>(line), copy);
            return Joined(lines);
        }
    }
    // Bytes that are not UTF-8, which the string damage above can add, are replaced as they are
    // printed; by default dump would throw on them.
    std::string printed = json.dump(Below(2) == 0 ? -1 : 2, ' ', false, Json::error_handler_t::replace);
    if (!raw.empty()) {
        const std::string marked = Json(std::string(rawMark)).dump();
        if (const std::size_t at = printed.find(marked); at != std::string::npos)
            printed.replace(at, marked.size(), raw);
    }
    return printed;
}

} // namespace topfloor
