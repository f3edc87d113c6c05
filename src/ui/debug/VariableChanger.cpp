/*
 * Each step reads the variable, moves it by one, brings it to a limit if needed and writes it back
 * once.
 */
#include "ui/debug/VariableChanger.h"

namespace topfloor {

void VariableChanger::Describe(Fields<VariableChanger>& fields) {
    fields.Add("variable", &VariableChanger::variable);
    fields.Add("cycled", &VariableChanger::cycled);
    fields.Add("min", &VariableChanger::min);
    fields.Add("max", &VariableChanger::max);
    fields.AddHandler("Increase", &VariableChanger::Increase);
    fields.AddHandler("Decrease", &VariableChanger::Decrease);
}

void VariableChanger::Increase() {
    int value = variable.Value() + 1;
    // With limits 0 and 3, going round counts 0, 1, 2, 0, while Decrease from 0 lands on 3.
    if (value >= max) value = cycled ? min : max;
    variable.SetValue(value);
}

void VariableChanger::Decrease() {
    int value = variable.Value() - 1;
    if (value < min) value = cycled ? max : min;
    variable.SetValue(value);
}

} // namespace topfloor
