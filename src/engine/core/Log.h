#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/core/Event.h"

namespace topfloor {

enum class Severity { Info, Warning, Error };

struct LogEntry {
    Severity severity = Severity::Info;
    std::string message;
};

/// The engine's log. An error means a fault in code or content, and fails any test that does not expect it.
/// Trouble from outside, such as a damaged save, is a warning.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Prints to the standard error stream and tells the listeners. A context adds its path to the message.
    static void Write(Severity severity, std::string message, const Object* context = nullptr);

    static inline Event<const LogEntry&> EventEntry;
};

} // namespace topfloor
