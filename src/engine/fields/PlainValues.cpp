/*
 * Converts nodes into plain values such as numbers, vectors, colours and curves. Single values are
 * parsed from the node's text, and a failed parse becomes an error at that node. Lists of numbers
 * have their length checked before any element is used, and the larger types are built from the
 * readers of the smaller ones.
 */
#include "engine/fields/PlainValues.h"

#include <fmt/core.h>

#include "engine/core/NumberText.h"

namespace topfloor {
namespace {

// The result holds between `fewest` and `most` numbers, so callers may index the first `fewest`
// unchecked. IsList is asked first because Items also accepts null, as an empty list.
std::vector<float> ReadNumbers(const Node& node, std::size_t fewest, std::size_t most) {
    if (!node.IsList() || node.Items().size() < fewest || node.Items().size() > most) {
        node.Fail(fewest == most ? fmt::format("expected a list of {} numbers", most)
                                 : fmt::format("expected a list of {} to {} numbers", fewest, most));
    }
    std::vector<float> numbers;
    for (const Node& item : node.Items()) numbers.push_back(ReadAs<float>(item));
    return numbers;
}

template <AnyVector V>
V ReadVector(const Node& node) {
    if (node.IsText()) return V(ReadAs<float>(node));
    const std::vector<float> numbers = ReadNumbers(node, V::length(), V::length());
    V vector;
    for (int i = 0; i < V::length(); ++i) vector[i] = numbers[i];
    return vector;
}

template <class T>
T Expect(const Node& node, const std::optional<T>& parsed, std::string_view what) {
    if (!parsed) node.Fail(fmt::format("'{}' is not {}", node.Text(), what));
    return *parsed;
}

} // namespace

void ReadPlain(const Node& node, bool& value) {
    static constexpr std::string_view names[] = {"false", "true"};
    // The index in `names` is the value itself. The match is exact, so `True` and `yes` are
    // refused.
    value = ReadChoice(node, names) == 1;
}

void ReadPlain(const Node& node, int& value) {
    value = Expect(node, ParseInt(node.Text()), "a whole number");
}
void ReadPlain(const Node& node, float& value) {
    value = Expect(node, ParseFloat(node.Text()), "a number");
}
void ReadPlain(const Node& node, std::string& value) {
    // A key with nothing after it gives an empty string, but a list or map still fails in Text.
    value = node.IsNull() ? "" : node.Text();
}
void ReadPlain(const Node& node, Vec2& value) {
    value = ReadVector<Vec2>(node);
}
void ReadPlain(const Node& node, Vec3& value) {
    value = ReadVector<Vec3>(node);
}
void ReadPlain(const Node& node, Vec4& value) {
    value = ReadVector<Vec4>(node);
}

void ReadPlain(const Node& node, Quat& value) {
    value = node.IsText() ? Euler(0, ReadAs<float>(node), 0) : Euler(ReadVector<Vec3>(node));
}

void ReadPlain(const Node& node, Color& value) {
    if (node.IsNull()) node.Fail("expected a colour; write it without the #, which starts a comment");
    if (node.IsText()) {
        value = Expect(node, Color::FromHex(node.Text()), "a colour of 6 or 8 hexadecimal digits");
        return;
    }
    const std::vector<float> channels = ReadNumbers(node, 3, 4);
    // Three channels give an opaque colour, with alpha 1.
    value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
}

void ReadPlain(const Node& node, Rect& value) {
    const std::vector<float> numbers = ReadNumbers(node, 4, 4);
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ReadPlain(const Node& node, Curve& value) {
    // Cleared first, since keys are added one by one and earlier ones would otherwise remain. A
    // null node thus leaves a curve without keys.
    value = {};
    if (node.IsText()) return value.AddKey({0, ReadAs<float>(node)});
    for (const Node& item : node.Items()) {
        const std::vector<float> numbers = ReadNumbers(item, 2, 4);
        // With three numbers, back() is the third again, so `[0, 1, 5]` uses slope 5 on both
        // sides. With four it is the separate outgoing slope.
        value.AddKey(numbers.size() == 2 ? Curve::Key{numbers[0], numbers[1]}
                                         : Curve::Key{numbers[0], numbers[1], numbers[2], numbers.back()});
    }
}

void ReadPlain(const Node& node, Gradient& value) {
    value = {};
    if (node.IsText()) return value.stops.push_back({0, ReadAs<Color>(node)});
    for (const Node& item : node.Items()) {
        if (item.Items().size() != 2) item.Fail("expected [time, colour]");
        value.stops.push_back({ReadAs<float>(item.Items()[0]), ReadAs<Color>(item.Items()[1])});
    }
    // Stops may be written in any order. Those with equal times keep the order written, so times
    // 0.5, 0, 0.5 end as the second, first and third stop.
    std::ranges::stable_sort(value.stops, {}, &Gradient::Stop::time);
}

int ReadChoice(const Node& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.Text());
    // An empty name marks an index that content cannot choose, but it still counts: among `a`, an
    // empty name and `c`, the text `c` gives 2. Enumerators are cast from this index, so gaps must
    // keep their place.
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());

    std::string choices;
    for (const std::string_view name : names) {
        if (!name.empty()) choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
    }
    node.Fail(fmt::format("'{}' is not one of {}", node.Text(), choices));
}

} // namespace topfloor
