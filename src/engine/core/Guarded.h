#pragma once

#include <exception>

namespace topfloor {

class Object;

/// Logs an exception as an error, with the path of the object that it came from, if any.
void ReportException(const Object* source, const std::exception& exception);

/// Calls into game code. An exception that comes back is logged, and the frame goes on.
template <class Call>
void Guarded(const Object* source, Call&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        ReportException(source, exception);
    }
}

} // namespace topfloor
