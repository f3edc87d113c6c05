#pragma once

#include "engine/fields/FieldValues.h"

namespace topfloor {

/// A field that holds operations bound in content by name, such as a button's click:
///
///     onClick: OnRevive               # the nearest component with that handler, from here upwards
///     onClick: Shop.SelectTab(2)      # on the object named Shop, with a fixed argument
///     onClick: [PlayClick, Close]
class Handlers {
public:
    /// Calls each in order. One that takes an argument and was not given one in content gets `argument`.
    void operator()(const HandlerArgument& argument = {}) const;
    bool empty() const { return calls.empty(); }

private:
    friend struct FieldValue<Handlers>;

    struct Call {
        Ref<Object> target;
        const Handler* handler = nullptr;
        HandlerArgument argument;
    };

    static Call ReadCall(const Node& node, Reader& reader);

    std::vector<Call> calls;
};

template <>
struct FieldValue<Handlers> {
    static void Read(Handlers& handlers, const Node& node, Reader& reader);
    static void Copy(Handlers& to, const Handlers& from) { to = from; }
    static void Visit(Handlers& handlers, FieldVisitor& visitor);
};

} // namespace topfloor
