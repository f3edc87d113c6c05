/*
 * Binds operation names written in content to objects at load time and calls them later. Reading
 * splits each text into a target, a handler name and perhaps an argument, and the Reader finds the
 * target. The call operator then runs the stored calls in the order written.
 */
#include "engine/fields/Handlers.h"

#include <fmt/core.h>

#include "engine/core/Guarded.h"
#include "engine/fields/Fields.h"

namespace topfloor {

void Handlers::operator()(const HandlerArgument& argument) const {
    for (const Call& call : calls) {
        // Without a target the handler may be null as well, since ReadCall returns before looking
        // it up.
        if (!call.target) continue;
        const bool fixed = !std::holds_alternative<std::monostate>(call.argument);
        Guarded(call.target.Get(), [&] { call.handler->call(*call.target, fixed ? call.argument : argument); });
    }
}

Handlers::Call Handlers::ReadCall(const Node& node, Reader& reader) {
    const std::string_view text = node.Text();
    const std::size_t bracket = text.ends_with(')') ? text.find('(') : text.npos;
    const std::string_view callee = text.substr(0, bracket);
    // In `Shop.SelectTab(2)` the bracket is at 14 and the dot at 4, which gives `Shop`,
    // `SelectTab` and `2`. The dot is sought only before the bracket, so one inside an argument
    // such as `0.5` splits nothing.
    const std::size_t dot = callee.rfind('.');
    const std::string_view name = dot == text.npos ? callee : callee.substr(dot + 1);

    Call call;
    call.target = reader.Resolve(node.WithText(dot == text.npos ? "^" : callee.substr(0, dot)),
                                 {fmt::format("component with the handler '{}'", name),
                                  [name](Object& object) { return object.Class().FindHandler(name) != nullptr; }});
    if (!call.target) return call;

    call.handler = call.target->Class().FindHandler(name);
    if (bracket != text.npos) {
        if (!call.handler->readArgument) node.Fail(fmt::format("{} takes no argument", name));
        call.argument = call.handler->readArgument(node.WithText(text.substr(bracket + 1, text.size() - bracket - 2)));
    }
    return call;
}

void FieldValue<Handlers>::Read(Handlers& handlers, const Node& node, Reader& reader) {
    // A field read a second time replaces its calls instead of adding to them.
    handlers.calls.clear();
    for (const Node& item : node.OneOrMore()) handlers.calls.push_back(Handlers::ReadCall(item, reader));
}

void FieldValue<Handlers>::Visit(Handlers& handlers, FieldVisitor& visitor) {
    for (Handlers::Call& call : handlers.calls) FieldValue<Ref<Object>>::Visit(call.target, visitor);
}

} // namespace topfloor
