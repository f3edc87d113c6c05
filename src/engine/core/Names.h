#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace topfloor {

/// A class's name as the source spells it, without the project's namespace.
std::string TypeName(const std::type_info& type);

/// Enumerators from 0 up to this have names. Specialise it for a scoped enumeration that reaches further.
template <class Enum>
inline constexpr int enumLimit = 64;

namespace detail {

/// The compiler spells the argument `Ease::Linear`, or `(Ease)40` when no enumerator has that value.
template <auto value>
constexpr std::string_view Spelling() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t end = signature.find_first_of(";]", signature.find("value = "));
    const std::size_t start = signature.find_last_of(": )", end) + 1;
    return signature[start - 1] == ')' ? std::string_view() : signature.substr(start, end - start);
}

template <class Enum, int... values>
constexpr auto Spellings(std::integer_sequence<int, values...>) {
    return std::array{Spelling<static_cast<Enum>(values)>()...};
}

} // namespace detail

/// The names of a scoped enumeration's values, by value; empty where there is a gap.
template <class Enum>
std::span<const std::string_view> EnumNames() {
    static constexpr auto names = detail::Spellings<Enum>(std::make_integer_sequence<int, enumLimit<Enum>>());
    return names;
}

/// An enumerator's name as the source spells it; empty for a value that has none.
template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<Enum>().size() ? EnumNames<Enum>()[index] : std::string_view();
}

} // namespace topfloor
