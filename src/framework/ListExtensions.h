#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace topfloor {

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

} // namespace detail

/// An element type whose slots can be empty: a Ref, a pointer or an optional.
template <class T>
concept Nullable = std::derived_from<T, Handle> || std::is_pointer_v<T> || detail::IsOptional<T>::value;

/// A callback that is handed one element of a list by reference, and may replace it.
template <class T>
using RefAction = std::function<void(T&)>;

/// Lists grown and shrunk by copying, and the empty slots that they grow with. These helpers never change their input:
/// they return a new list, which the caller stores back; those that act on a list in place say so. Called outside
/// their limits (an empty list, an absent element) they answer a neutral value instead of reading out of bounds.
struct ListExtensions {
    // Empty slots.

    /// True of a slot that holds nothing. Values such as numbers are never empty.
    template <class T>
    static bool IsEmptySlot(const T& value) {
        if constexpr (std::derived_from<T, Handle>) {
            return !value.IsSet();
        } else if constexpr (std::is_pointer_v<T>) {
            return value == nullptr;
        } else if constexpr (detail::IsOptional<T>::value) {
            return !value.has_value();
        } else {
            return false;
        }
    }

    /// What a new slot holds: null, 0 or a colour of all zeros.
    template <class T>
    static T EmptyValue() {
        if constexpr (std::same_as<T, Color>) {
            return colors::clear;
        } else {
            return T{};
        }
    }

    // Arrays grown and shrunk by copying.

    /// A copy that is `increment` longer, the new slots empty.
    template <class T>
    static std::vector<T> Increase(const std::vector<T>& values, int increment) {
        std::vector<T> grown(values);
        grown.resize(values.size() + static_cast<std::size_t>(std::max(increment, 0)), EmptyValue<T>());
        return grown;
    }

    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, const T& val) {
        std::vector<T> grown = Increase(array, 1);
        grown.back() = val;
        return grown;
    }

    /// Fills the first empty slot in place, or grows the array by `increaseN` slots when there is none. An `increaseN`
    /// below 1 grows by one slot.
    template <Nullable T>
    static std::vector<T>& AddOrPopulate(std::vector<T>& array, const T& val, int increaseN = 10) {
        for (T& slot : array) {
            if (IsEmptySlot(slot)) {
                slot = val;
                return array;
            }
        }
        const std::size_t oldLength = array.size();
        array = Increase(array, std::max(increaseN, 1));
        array[oldLength] = val;
        return array;
    }

    /// A copy one longer with `val` right after index `n`; when `n` is no index of the array, the last slot is empty.
    template <class T>
    static std::vector<T> AddAt(const std::vector<T>& array, const T& val, int n) {
        std::vector<T> grown;
        grown.reserve(array.size() + 1);
        for (std::size_t i = 0; i < array.size(); ++i) {
            grown.push_back(array[i]);
            if (static_cast<int>(i) == n) grown.push_back(val);
        }
        if (grown.size() == array.size()) grown.push_back(EmptyValue<T>());
        return grown;
    }

    /// A copy without the first element equal to `obj`; an unchanged copy when there is none.
    template <class T>
    static std::vector<T> Remove(const std::vector<T>& source, const T& obj) {
        std::vector<T> shrunk(source);
        const auto found = std::find(shrunk.begin(), shrunk.end(), obj);
        if (found != shrunk.end()) shrunk.erase(found);
        return shrunk;
    }

    /// A copy without the element at `index`. Throws std::out_of_range for an index outside the array.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& source, int index) {
        if (index < 0 || index >= static_cast<int>(source.size())) {
            throw std::out_of_range("RemoveAt: no element at index " + std::to_string(index));
        }
        std::vector<T> shrunk(source);
        shrunk.erase(shrunk.begin() + index);
        return shrunk;
    }

    /// The index of the first element that is not empty and equals `obj`; -1 when there is none.
    template <class T>
    static int IndexOf(const std::vector<T>& source, const T& obj) {
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (!IsEmptySlot(source[i]) && source[i] == obj) return static_cast<int>(i);
        }
        return -1;
    }

    template <class T>
    static T FirstOrDefault(const std::vector<T>& source) {
        return source.empty() ? EmptyValue<T>() : source.front();
    }

    /// Calls `func` with each index in order.
    template <class T, class F>
    requires std::invocable<F, int> &&(!std::invocable<F, T&>)static void Run(const std::vector<T>& arr, F&& func) {
        for (int i = 0; i < static_cast<int>(arr.size()); ++i) func(i);
    }

    /// Calls `func` on each element by reference, so that it may replace it.
    template <class T>
    static std::vector<T>& Run(std::vector<T>& arr, const std::type_identity_t<RefAction<T>>& func) {
        for (T& element : arr) func(element);
        return arr;
    }

    /// Removes every element equal to `obj`, in place.
    template <class T>
    static void RemoveAll(std::vector<T>& list, const T& obj) {
        std::erase(list, obj);
    }
};

} // namespace topfloor
