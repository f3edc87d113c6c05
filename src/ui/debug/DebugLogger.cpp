#include "ui/debug/DebugLogger.h"

#include "engine/ui/Text.h"

namespace topfloor {
namespace {

/// The length in bytes of the first `characters` characters of UTF-8 text; a broken sequence counts its bytes one
/// by one.
std::size_t PrefixBytes(const std::string& text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t count = 0; count < characters && at < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        std::size_t next = at + 1;
        while (next < text.size() && next < at + length && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        at = next;
    }
    return at;
}

} // namespace

void DebugLogger::Describe(Fields<DebugLogger>& fields) {
    fields.Add("textObj", &DebugLogger::textObj);
}

std::string DebugLogger::Line(const LogEntry& entry) {
    std::string text = entry.message.substr(0, PrefixBytes(entry.message, maxCharacters));
    if (entry.severity == Severity::Error) text = "<color=ff0000>" + text + "</color>";
    return text;
}

void DebugLogger::Start() {
    Log::EventEntry += {this, &DebugLogger::OnLog};
}

void DebugLogger::OnLog(const LogEntry& entry) {
    if (!textObj) return;
    // The engine's log carries no stack, so its place stays empty.
    const std::string stackTrace;
    textObj->SetText(textObj->GetText() + Line(entry) + "\n<color=aaaa00>" + stackTrace + "</color>\n");
}

} // namespace topfloor
