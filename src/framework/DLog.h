#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace topfloor {

/// What a log line is about: a scene object, a component, an asset or nothing.
class LogContext {
public:
    LogContext() = default;
    LogContext(std::nullptr_t) {}
    template <std::derived_from<Object> T>
    LogContext(const T* object) : object(object) {}
    template <class T>
    LogContext(const Ref<T>& ref) : object(ref.IsSet() ? ref.Target() : nullptr) {}

    const Object* Get() const { return object; }

private:
    const Object* object = nullptr;
};

template <class Filter>
concept LogFilter = std::convertible_to<const Filter&, std::string_view> && !std::same_as<Filter, std::nullptr_t>;

/// The framework's logging front. Log and Error take a level and a filter tag, and deliberately write nothing:
/// shipping builds stay quiet, and call sites stay as they are. Only Watch reaches the engine's log.
class DLog {
public:
    enum class Level { None = 0, Critical = 1, Normal = 2, Verbose = 3, UltraVerbose = 4 };

    /// Callers that would do extra work only for a log line look at this first.
    static inline Level currentLevel = Level::Normal;

    template <class T>
    static void Log(const T& o, Level level, LogContext context, std::string_view filter) {
        _Log(o, level, context, filter, true);
    }
    template <class T>
    static void Log(const T& o, LogContext context) {
        _Log(o, Level::Normal, context, {}, true);
    }
    template <class T>
    static void Log(const T& o, Level level, LogContext context) {
        _Log(o, level, context, {}, true);
    }
    template <class T, LogFilter Filter>
    static void Log(const T& o, Level level, const Filter& filter) {
        _Log(o, level, {}, filter, true);
    }

    template <class T>
    static void Error(const T& o, Level level, LogContext context, std::string_view filter) {
        _Log(o, level, context, filter, false);
    }
    template <class T>
    static void Error(const T& o, LogContext context) {
        _Log(o, Level::Normal, context, {}, false);
    }
    template <class T>
    static void Error(const T& o, Level level, LogContext context) {
        _Log(o, level, context, {}, false);
    }
    template <class T, LogFilter Filter>
    static void Error(const T& o, Level level, const Filter& filter) {
        _Log(o, level, {}, filter, false);
    }

    /// Writes a named value to the engine's log, in the form that the developer tools pick up.
    template <class T>
    static void Watch(const T& text, std::string_view watchName, LogContext context = {}) {
        WriteWatch(TextOf(text), watchName, context);
    }

private:
    template <class T>
    static void _Log(const T&, Level, LogContext, std::string_view, bool) {}

    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::same_as<T, std::nullptr_t>) {
            return {};
        } else {
            return fmt::format("{}", value);
        }
    }

    static void WriteWatch(const std::string& text, std::string_view watchName, LogContext context);
};

} // namespace topfloor
