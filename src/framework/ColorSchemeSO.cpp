/*
 * Stores the values of a colour scheme and carries them to and from the game by following
 * patterns. A scheme holds pattern configurations, and each of these holds elements that pair
 * targets with one value list per kind. The pattern gives the order of the properties, and a
 * cursor per kind tracks the next value in each list, so the elements must be walked from the
 * first on after ResetCounters. An element needs its pattern before it can do anything, which is
 * why the configuration hands it out on enabling and again before every transfer.
 */
#include "framework/ColorSchemeSO.h"

#include "framework/DLog.h"
#include "framework/RefConnector.h"

namespace topfloor {

namespace {

using Pattern = ColorSchemePattern;
using Element = ColorSchemeSO::ConfigurationElement;

/// The list of a kind, and the alternative of SchemeValue that it holds, by the kind's number.
template <int kind, class Self>
auto& ListOf(Self& element) {
    // Each instantiation keeps one return and discards the others, so auto& can be a different
    // list type for each kind. A const element yields a const list.
    if constexpr (kind == Pattern::colorKind) return element.colorData;
    if constexpr (kind == Pattern::floatKind) return element.floatData;
    if constexpr (kind == Pattern::intKind) return element.intData;
    if constexpr (kind == Pattern::textureKind) return element.textureData;
    if constexpr (kind == Pattern::materialKind) return element.materialData;
    if constexpr (kind == Pattern::spriteKind) return element.spriteData;
    if constexpr (kind == Pattern::gradientKind) return element.gradientData;
}

/// Calls `action` with the kind's number as a constant.
template <class Action>
void WithKind(int kind, Action&& action) {
    // Compares the run-time number with each constant from 0 to 6 and calls the action for the one
    // that matches. With kind 2 it runs once, as intKind; with noData (-1) nothing matches and
    // nothing runs. The action is compiled for all seven kinds, so its body must be valid for each
    // list type.
    [&]<int... kinds>(std::integer_sequence<int, kinds...>) {
        ((kind == kinds ? action(std::integral_constant<int, kinds>{}) : void()), ...);
    }
    (std::make_integer_sequence<int, Pattern::kindCount>());
}

void ReportMismatch(const std::string& name1, const std::string& name2, const std::string& what) {
    DLog::Error("Interpolate:" + name1 + ";" + name2 + what, DLog::Level::Normal, LogContext{});
}

} // namespace

// myPattern and the cursors are left out because they are working state: SetPattern and
// ResetCounters set them up again.
void Element::Describe(Fields<ConfigurationElement>& fields) {
    fields.Add("tarGO", &Element::tarGO);
    fields.Add("tarMat", &Element::tarMat);
    fields.Add("tarCol", &Element::tarCol);
    fields.Add("tarFloat", &Element::tarFloat);
    fields.Add("colorData", &Element::colorData);
    fields.Add("floatData", &Element::floatData);
    fields.Add("intData", &Element::intData);
    fields.Add("textureData", &Element::textureData);
    fields.Add("materialData", &Element::materialData);
    fields.Add("spriteData", &Element::spriteData);
    fields.Add("gradientData", &Element::gradientData);
}

// Gives noData for a missing pattern or an index out of range, which makes GetData and SetData do
// nothing through WithKind.
int Element::Kind(int elementN) const {
    if (!myPattern || elementN < 0 || static_cast<std::size_t>(elementN) >= myPattern->elements.size()) {
        return Pattern::noData;
    }
    return myPattern->elements[elementN].GetDataType();
}

std::size_t Element::Count(int kind) const {
    std::size_t count = 0;
    if (!myPattern) return count;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const Pattern::PatternElement& element : myPattern->elements) count += element.GetDataType() == kind;
    return count;
}

// Sizes every list to what the pattern needs and drops all old values. A pattern of colour, float,
// colour gives two colours, one float and five empty lists. Without a pattern all lists end up
// empty.
void Element::SetAllArrays() {
    for (int kind = 0; kind < Pattern::kindCount; ++kind) {
        WithKind(kind, [&](auto k) {
            auto& list = ListOf<k()>(*this);
            list.assign(Count(k()), {});
        });
    }
}

bool Element::CheckValidity() const {
    bool valid = true;
    for (int kind = 0; kind < Pattern::kindCount; ++kind) {
        WithKind(kind, [&](auto k) { valid = valid && ListOf<k()>(*this).size() == Count(k()); });
    }
    return valid;
}

// The index gives the kind only; the position in the list comes from that kind's cursor. With a
// pattern of colour, float, colour and cursors at zero, the calls for 0, 1, 2 read colorData[0],
// floatData[0] and colorData[1]. Skipping or repeating an index shifts the later values of that
// kind.
SchemeValue Element::GetData(int elementN) {
    const int kind = Kind(elementN);
    SchemeValue value;
    WithKind(kind, [&](auto k) {
        auto& list = ListOf<k()>(*this);
        int& cursor = Cursor(k());
        if (cursor >= 0 && static_cast<std::size_t>(cursor) < list.size()) {
            value.template emplace<k() + 1>(list[cursor]);
        }
        // Moves on even when the list was too short, so the cursor stays in step with the pattern.
        // The caller then gets the empty alternative.
        ++cursor;
    });
    return value;
}

void Element::SetData(int elementN, const SchemeValue& obj, bool setToPrevElement) {
    const int kind = Kind(elementN);
    WithKind(kind, [&](auto k) {
        auto& list = ListOf<k()>(*this);
        int& cursor = Cursor(k());
        // With setToPrevElement the value that the cursor last passed is replaced and the cursor
        // stays. At colour cursor 2 this writes colorData[1]; otherwise colorData[2] is written,
        // growing the list if needed, and the cursor becomes 3.
        const int at = setToPrevElement ? cursor - 1 : cursor++;
        // Nothing has been passed yet, so there is no previous value to replace.
        if (at < 0) return;
        if (static_cast<std::size_t>(at) >= list.size()) list.resize(at + 1);
        // What cannot be read is stored as the kind's default.
        if (const auto* value = std::get_if<k() + 1>(&obj)) {
            list[at] = *value;
        } else {
            list[at] = {};
        }
    });
}

int& Element::Cursor(int kind) {
    switch (kind) {
        case Pattern::colorKind: return nColor;
        case Pattern::floatKind: return nFloat;
        case Pattern::intKind: return nInt;
        case Pattern::textureKind: return nTexture;
        case Pattern::materialKind: return nMaterial;
        case Pattern::spriteKind: return nSprite;
        // Callers come through WithKind, so gradientKind is the one number that arrives here.
        default: return nGradient;
    }
}

const RefConnector* Element::Connector() const {
    if (!tarGO) return nullptr;
    const Ref<RefConnector> connector = tarGO->GetComponent<RefConnector>();
    return connector ? &*connector : nullptr;
}

// Targets that are not set are passed on as null, and the loop keeps the pattern's order because
// GetData depends on it.
void Element::SetToGO() {
    ResetCounters();
    if (!myPattern) return;
    const RefConnector* connector = Connector();
    Material* material = tarMat ? &*tarMat : nullptr;
    ColorVariable* color = tarCol ? &*tarCol : nullptr;
    FloatVariable* number = tarFloat ? &*tarFloat : nullptr;
    const std::vector<Pattern::PatternElement>& patternElements = myPattern->elements;
    for (std::size_t i = 0; i < patternElements.size(); ++i) {
        const SchemeValue value = GetData(static_cast<int>(i));
        patternElements[i].SetData(connector, material, color, number, value);
    }
}

void Element::GetFromGO() {
    // The old values are cleared before anything is read, so a property that cannot be read ends
    // as its default, not as its previous value. Without a pattern this leaves the element with no
    // values at all.
    SetAllArrays();
    ResetCounters();
    if (!myPattern) return;
    const RefConnector* connector = Connector();
    const Material* material = tarMat ? &*tarMat : nullptr;
    ColorVariable* color = tarCol ? &*tarCol : nullptr;
    FloatVariable* number = tarFloat ? &*tarFloat : nullptr;
    const std::vector<Pattern::PatternElement>& patternElements = myPattern->elements;
    for (std::size_t i = 0; i < patternElements.size(); ++i) {
        SetData(static_cast<int>(i), patternElements[i].GetData(connector, material, color, number), false);
    }
}

void Element::Interpolate(ConfigurationElement& other, float) {
    ResetCounters();
    other.ResetCounters();
    if (!myPattern) return;
    for (std::size_t i = 0; i < myPattern->elements.size(); ++i) {
        GetData(static_cast<int>(i));
        other.GetData(static_cast<int>(i));
    }
}

const Object* Element::Target() const {
    if (!myPattern) return nullptr;
    const Object* go = tarGO ? &*tarGO : nullptr;
    const Object* mat = tarMat ? &*tarMat : nullptr;
    const Object* col = tarCol ? &*tarCol : nullptr;
    const Object* number = tarFloat ? &*tarFloat : nullptr;
    return myPattern->GetTarget(go, mat, col, number);
}

void ColorSchemeSO::PatternConfiguration::Describe(Fields<PatternConfiguration>& fields) {
    fields.Add("pattern", &PatternConfiguration::pattern);
    fields.Add("elements", &PatternConfiguration::elements);
}

void ColorSchemeSO::PatternConfiguration::SetToGO() {
    SetPattern(pattern);
    for (ConfigurationElement& element : elements) element.SetToGO();
}

void ColorSchemeSO::PatternConfiguration::GetFromGO() {
    SetPattern(pattern);
    for (ConfigurationElement& element : elements) element.GetFromGO();
}

// The parameter is a copy, so callers can pass this configuration's own pattern and have it moved
// back into the same member.
void ColorSchemeSO::PatternConfiguration::SetPattern(Ref<ColorSchemePattern> newPattern) {
    pattern = std::move(newPattern);
    for (ConfigurationElement& element : elements) element.SetPattern(pattern);
}

// One list of the wrong length resets all lists of that element, including those that matched. The
// pattern must have been handed out first, since an element without one expects every list to be
// empty.
void ColorSchemeSO::PatternConfiguration::CheckValidity() {
    for (ConfigurationElement& element : elements) {
        if (!element.CheckValidity()) element.SetAllArrays();
    }
}

// Checks from the coarse to the fine and stops at the first difference, so at most one mismatch is
// logged. The target loop can index both lists because their sizes were compared before it.
bool ColorSchemeSO::PatternConfiguration::CheckValidityInterpolate(const std::string& name1, const std::string& name2,
                                                                   const PatternConfiguration& other) const {
    const std::string patternName = pattern ? pattern->Name() : std::string();
    if (pattern.Target() != other.pattern.Target()) {
        ReportMismatch(name1, name2, ". Patterns are not the same (" + patternName + ")");
        return false;
    }
    if (elements.size() != other.elements.size()) {
        ReportMismatch(name1, name2, ". Scheme elements are not equal size ");
        return false;
    }
    const bool renderSettings = pattern && pattern->targetType == Pattern::TargetType::RenderSettings;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Render settings have no target object to compare. For the others the same object is
        // required, not an equal one; a difference in the second element of a pattern named Walls
        // is reported as Walls[1].
        if (renderSettings || elements[i].Target() == other.elements[i].Target()) continue;
        ReportMismatch(name1, name2, ".  Different targets at " + patternName + "[" + std::to_string(i) + "]");
        return false;
    }
    return true;
}

void ColorSchemeSO::PatternConfiguration::InterpolateToGO(PatternConfiguration& patConfig, float f) {
    const std::size_t count = std::min(elements.size(), patConfig.elements.size());
    for (std::size_t i = 0; i < count; ++i) elements[i].Interpolate(patConfig.elements[i], f);
}

void ColorSchemeSO::Describe(Fields<ColorSchemeSO>& fields) {
    fields.Add("autoupdate", &ColorSchemeSO::autoupdate);
    fields.Add("folded", &ColorSchemeSO::folded);
    fields.Add("elements", &ColorSchemeSO::elements);
}

// The elements do not store their pattern with their fields, so it is handed to them here.
void ColorSchemeSO::OnEnable() {
    for (PatternConfiguration& configuration : elements) configuration.SetPattern(configuration.pattern);
}

// Configurations are applied in list order, so where two of them set the same property the later
// one stays.
void ColorSchemeSO::SetSchemeToGame() {
    for (PatternConfiguration& configuration : elements) configuration.SetToGO();
}

// Replaces the values stored in the scheme with the current ones from the game.
void ColorSchemeSO::GetSchemeFromGame() {
    for (PatternConfiguration& configuration : elements) configuration.GetFromGO();
}

// Compares structure, not values: the same patterns in the same order, with the same targets. Two
// schemes with different colours still count as the same.
bool ColorSchemeSO::isSame(const ColorSchemeSO& other) const {
    if (elements.size() != other.elements.size()) {
        ReportMismatch(Name(), other.Name(), ". Amount of patterns are not equal");
        return false;
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i].CheckValidityInterpolate(Name(), other.Name(), other.elements[i])) return false;
    }
    return true;
}

} // namespace topfloor
