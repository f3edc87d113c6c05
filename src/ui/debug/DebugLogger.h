#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Text;

/// Shows the engine's log on screen, errors in red, each message cut to a readable length.
class DebugLogger : public Behaviour {
public:
    static void Describe(Fields<DebugLogger>& fields);

    /// The longest message shown, in characters.
    static constexpr std::size_t maxCharacters = 100;

    /// The line as the panel shows it: at most `maxCharacters` characters of the message, never a character split,
    /// then wrapped in red when it is an error, so that the colour is always closed.
    static std::string Line(const LogEntry& entry);

    Ref<Text> textObj;

private:
    void Start() override;
    void OnLog(const LogEntry& entry);
};

} // namespace topfloor
