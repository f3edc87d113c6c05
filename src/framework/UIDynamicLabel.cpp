/*
 * Turns value assets into one string, keeps it in `result` and copies that to the texts found by
 * Start. UpdateText does this in two steps: UpdateResultString composes, then UpdateTextGraphics
 * shows. A simple label converts its single variable to text and passes it to SetString, while a
 * complex one collects an argument per variable and fills `formatString` with them. The
 * GetStringFrom handlers enter at SetString with a value from outside, so they bypass the
 * variables.
 */
#include "framework/UIDynamicLabel.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace topfloor {

namespace {

// The default texts of values that are not plain numbers.
constexpr std::string_view colorFormat = "RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})";
constexpr std::string_view vector2Format = "({0:F1}, {1:F1})";
constexpr std::string_view vector3Format = "({0:F1}, {1:F1}, {2:F1})";
constexpr std::string_view quaternionFormat = "({0:F1}, {1:F1}, {2:F1}, {3:F1})";

// Wraps each float as a format argument, so the order of `parts` decides which numbered place it
// fills. A format that names {3} needs four parts. For example, (1, 0.5) in `vector2Format`
// becomes "(1.0, 0.5)".
std::string Components(std::string_view format, std::initializer_list<float> parts) {
    const std::vector<TextValue> arguments(parts.begin(), parts.end());
    return FormatItems(format, arguments);
}

std::string DefaultText(Color c) {
    return Components(colorFormat, {c.r, c.g, c.b, c.a});
}
std::string DefaultText(Vec2 v) {
    return Components(vector2Format, {v.x, v.y});
}
std::string DefaultText(Vec3 v) {
    return Components(vector3Format, {v.x, v.y, v.z});
}
std::string DefaultText(Quat q) {
    return Components(quaternionFormat, {q.x, q.y, q.z, q.w});
}

} // namespace

void UIDynamicLabel::Describe(Fields<UIDynamicLabel>& fields) {
    fields.Add("labelType", &UIDynamicLabel::labelType);
    fields.Add("data", &UIDynamicLabel::data);
    fields.Add("prefix", &UIDynamicLabel::prefix);
    fields.Add("postfix", &UIDynamicLabel::postfix);
    fields.Add("result", &UIDynamicLabel::result);
    fields.Add("formatString", &UIDynamicLabel::formatString);
    fields.Add("dataArray", &UIDynamicLabel::dataArray);
    fields.Add("shift", &UIDynamicLabel::shift);
    fields.Add("precisionPoint", &UIDynamicLabel::precisionPoint);
    fields.Add("addZeros", &UIDynamicLabel::addZeros);
    fields.Add("updateEveryFrame", &UIDynamicLabel::updateEveryFrame);
    fields.Add("bigNumberReduction", &UIDynamicLabel::bigNumberReduction);
    fields.Add("steps", &UIDynamicLabel::steps);
    fields.Add("stepPrefixes", &UIDynamicLabel::stepPrefixes);
    fields.Add("tolerance", &UIDynamicLabel::tolerance);
    fields.Add("target", &UIDynamicLabel::target);
    // Content refers to handlers by these strings, so renaming one breaks whatever is wired to it.
    // The colour, vector and quaternion versions are not registered here.
    fields.AddHandler("UpdateText", &UIDynamicLabel::UpdateText);
    fields.AddHandler("GetStringFromBool", &UIDynamicLabel::GetStringFromBool);
    fields.AddHandler("GetStringFromInt", &UIDynamicLabel::GetStringFromInt);
    fields.AddHandler("GetStringFromFloat", &UIDynamicLabel::GetStringFromFloat);
    fields.AddHandler("GetStringFromString", &UIDynamicLabel::GetStringFromString);
}

void UIDynamicLabel::OnEnable() {
    // The texts are found at the first frame, so the first enable composes the result without showing it.
    Update();
}

// Either component may be absent from the carrier; UpdateTextGraphics skips the one that was not
// found. The lookup happens once, so a later change of `target` does not move the output.
void UIDynamicLabel::Start() {
    const SceneObject& carrier = target.IsSet() ? *target : GetObject();
    _textObj = carrier.GetComponent<Text>();
    _textMeshObj = carrier.GetComponent<TextMesh>();
}

void UIDynamicLabel::Update() {
    if (updateEveryFrame) UpdateText();
}

void UIDynamicLabel::UpdateText() {
    UpdateResultString();
    UpdateTextGraphics();
}

void UIDynamicLabel::UpdateResultString() {
    if (labelType == LabelType::Complex) {
        std::vector<TextValue> arguments;
        // Arguments keep the order of `dataArray`, so {0} is its first entry. An unset entry still
        // adds an empty string, which keeps the later numbers in place.
        for (const Ref<ScriptObj_Variable>& variable : dataArray) arguments.push_back(GetObjectFromVariable(variable));
        result.SetValue(FormatItems(formatString, arguments));
    } else {
        SetString(GetStringFromVariable(data));
    }
}

void UIDynamicLabel::UpdateTextGraphics() {
    if (_textObj) _textObj->SetText(result.Value());
    if (_textMeshObj) _textMeshObj->SetText(result.Value());
}

// In a complex label `s` becomes the sole argument, so just {0} has a value, and the prefix and
// postfix are not used. Writing through `result` also updates the variable asset behind it, if it
// is set to use one.
void UIDynamicLabel::SetString(const std::string& s) {
    if (labelType == LabelType::Complex) {
        const TextValue argument = s;
        result.SetValue(FormatItems(formatString, {&argument, 1}));
    } else {
        result.SetValue(prefix.Value() + s + postfix.Value());
    }
}

std::string UIDynamicLabel::FloatText(float number) const {
    return precisionPoint == -1 ? ToText(number) : ClampFloat(number);
}

// Tries each variable kind in turn; an unset or unknown one gives an empty text. `shift` is added
// here, to integers as a whole number, and is not part of GetObjectFromVariable.
std::string UIDynamicLabel::GetStringFromVariable(const Ref<ScriptObj_Variable>& VR) const {
    if (!VR.IsSet()) return {};
    if (const auto flag = VR.As<BooleanVariable>()) return ToText(flag->Value());
    if (const auto whole = VR.As<IntegerVariable>())
        return fmt::format("{}", whole->Value() + FrameworkExtensions::Whole(shift));
    if (const auto number = VR.As<FloatVariable>()) return FloatText(number->Value() + shift);
    if (const auto text = VR.As<StringVariable>()) return text->Value();
    if (const auto color = VR.As<ColorVariable>()) return DefaultText(color->Value());
    if (const auto vector = VR.As<Vector2Variable>()) return DefaultText(vector->Value());
    if (const auto vector = VR.As<Vector3Variable>()) return DefaultText(vector->Value());
    if (const auto rotation = VR.As<QuaternionVariable>()) return DefaultText(rotation->Value());
    return {};
}

// Hands values over unconverted where it can, so that a specifier inside `formatString` can still
// shape them. A float that is reduced or cut arrives as finished text instead.
TextValue UIDynamicLabel::GetObjectFromVariable(const Ref<ScriptObj_Variable>& VR) const {
    if (!VR.IsSet()) return std::string();
    if (const auto flag = VR.As<BooleanVariable>()) return flag->Value();
    if (const auto whole = VR.As<IntegerVariable>()) return whole->Value();
    if (const auto number = VR.As<FloatVariable>()) {
        if (bigNumberReduction) {
            float reduced = 0;
            std::string suffix;
            // Reduction comes before cutting, so `precisionPoint` counts the decimals of the
            // shortened number: 2560000 reduced to 2.56 with one decimal reads "2.5" plus its
            // suffix.
            NumberReduction(number->Value(), reduced, suffix);
            return FloatText(reduced) + suffix;
        }
        if (precisionPoint == -1) return number->Value();
        return ClampFloat(number->Value());
    }
    if (const auto text = VR.As<StringVariable>()) return text->Value();
    if (const auto color = VR.As<ColorVariable>()) return color->Value();
    if (const auto vector = VR.As<Vector2Variable>()) return vector->Value();
    if (const auto vector = VR.As<Vector3Variable>()) return vector->Value();
    if (const auto rotation = VR.As<QuaternionVariable>()) return rotation->Value();
    return std::string();
}

std::string UIDynamicLabel::ClampFloat(float number) const {
    // The digits are worked out on the size of the number, and the sign written once in front.
    const bool negative = number < 0;
    // Working on the size keeps minus signs out of the single digits.
    const float size = std::fabs(number);
    std::string s = fmt::format("{}", FrameworkExtensions::Whole(size));
    if (precisionPoint > 0) {
        // Zeros wait here until a nonzero digit follows, and those still waiting at the end are
        // dropped. With three decimals 1.0625 gives "1.062": the first 0 waits, then is written
        // together with the 6. With two decimals 1.5 gives "1.5", or "1.50" with `addZeros`.
        std::string pending;
        bool pointWritten = false;
        float x = size;
        for (int i = 1; i <= precisionPoint; ++i) {
            // Each pass moves the next decimal in front of the point. The digit already written is
            // removed by Fraction in the following pass, because `x` takes over the whole of `f`.
            const float f = FrameworkExtensions::Fraction(x) * 10;
            const int d = FrameworkExtensions::Whole(f);
            if (d != 0 || addZeros) {
                if (!pointWritten) s += ".";
                pointWritten = true;
                s += pending + fmt::format("{}", d);
                pending.clear();
            } else {
                pending += "0";
            }
            x = f;
        }
    }
    // A negative number whose digits were all cut away must not read "-0": -0.04 with one decimal
    // gives "0".
    const bool zero = s.find_first_not_of("0.") == std::string::npos;
    return negative && !zero ? "-" + s : s;
}

// The number shrinks as it goes, so each step is a ratio to the one before, not an absolute size.
// With steps 1000 and 1000, suffixes "K" and "M" and a tolerance of 1, 2500000 becomes 2500, then
// 2.5 with "M". The comparison is strict, so exactly 1000 stays as it is. A tolerance of 2 delays
// the first step until the number exceeds 2000.
void UIDynamicLabel::NumberReduction(float number, float& resNumber, std::string& postfix) const {
    int index = -1;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (number / tolerance > steps[i]) {
            number /= steps[i];
            index = static_cast<int>(i);
        }
    }
    // A step without a suffix of its own shortens the number without naming it.
    postfix = index >= 0 && index < static_cast<int>(stepPrefixes.size()) ? stepPrefixes[index] : std::string();
    resNumber = number;
}

// This and the handlers below change `result` alone. The texts show it once UpdateTextGraphics
// runs, whereas UpdateText would first compose `result` anew from the variables.
void UIDynamicLabel::GetStringFromBool(bool value) {
    SetString(ToText(value));
}
void UIDynamicLabel::GetStringFromInt(int value) {
    SetString(ToText(value));
}
// Uses the default text, so `precisionPoint`, `shift` and the steps have no effect on a value that
// comes in this way.
void UIDynamicLabel::GetStringFromFloat(float value) {
    SetString(ToText(value));
}
void UIDynamicLabel::GetStringFromString(std::string value) {
    SetString(value);
}
// Opaque red reads "RGBA(1.000, 0.000, 0.000, 1.000)".
void UIDynamicLabel::GetStringFromColor(Color value) {
    SetString(DefaultText(value));
}
void UIDynamicLabel::GetStringFromVector2(Vec2 value) {
    SetString(DefaultText(value));
}
void UIDynamicLabel::GetStringFromVector3(Vec3 value) {
    SetString(DefaultText(value));
}
void UIDynamicLabel::GetStringFromQuaternion(Quat value) {
    SetString(DefaultText(value));
}

} // namespace topfloor
