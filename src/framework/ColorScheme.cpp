/*
 * Carries values between a scheme's data lists and the targets that its patterns write to.
 * Applying goes from scheme to element to pattern to property, and reading back takes the same
 * path in the other direction. Constant properties have no entry in a data list, so both walks
 * keep a separate counter for it. After an edit, validation rebuilds the lists that no longer fit
 * their patterns, and a scheme is applied automatically only if nothing had to be rebuilt.
 */
#include "framework/ColorScheme.h"

namespace topfloor {

void PatternSO::Describe(Fields<PatternSO>& fields) {
    fields.Add("targetTypeRestriction", &PatternSO::targetTypeRestriction);
    fields.Add("currentType", &PatternSO::currentType);
    fields.Add("elements", &PatternSO::elements);
}

std::vector<DataElement> PatternSO::InitData(const PatternSO* fromPattern) {
    std::vector<DataElement> data;
    if (!fromPattern) return data;
    for (const PatternElementSerializer& element : fromPattern->elements) {
        if (element.IsConstant()) continue;
        DataElement& value = data.emplace_back();
        value.name = element.GetDataName();
        value.type = element.GetDataType();
    }
    return data;
}

TargetElement PatternSO::InitTarget(const PatternSO* fromPattern) {
    TargetElement target;
    if (fromPattern) target.type = fromPattern->targetTypeRestriction;
    return target;
}

void PatternSO::OnValidate() {
    for (PatternElementSerializer& element : elements) element.Validate(currentType);
}

void ColorSchemeElement::PatternAndData::Describe(Fields<PatternAndData>& fields) {
    fields.Add("pattern", &PatternAndData::pattern);
    fields.Add("data", &PatternAndData::data);
    fields.Add("arrayLabel", &PatternAndData::arrayLabel);
}

void ColorSchemeElement::PatternAndData::SetToTarget(const TargetElement& target) const {
    if (!pattern) return;
    // Counts the properties that are not constant. For a colour, a constant and a float, the
    // colour takes data[0] and the float data[1]; counting the constant would send the float to
    // data[2].
    std::size_t i = 0;
    for (const PatternElementSerializer& element : pattern->Elements()) {
        if (element.IsConstant()) {
            element.SetDataToTarget(target, nullptr);
        } else {
            // A value missing from the end of the list leaves its property as it is.
            if (i < data.size()) element.SetDataToTarget(target, &data[i]);
            ++i;
        }
    }
}

void ColorSchemeElement::PatternAndData::GetFromTarget(const TargetElement& target) {
    if (!pattern) return;
    std::size_t i = 0;
    for (const PatternElementSerializer& element : pattern->Elements()) {
        if (element.IsConstant()) continue;
        if (i < data.size()) element.GetDataFromTarget(data[i], target);
        ++i;
    }
}

bool ColorSchemeElement::PatternAndData::Validate(TargetElement& target) {
    if (!ShouldInit(target)) return true;
    Init(target);
    return false;
}

bool ColorSchemeElement::PatternAndData::ShouldInit(const TargetElement& target) const {
    if (!pattern) return false;
    if (target.type != pattern->TargetTypeRestriction()) return true;
    const std::vector<DataElement> fresh = PatternSO::InitData(&*pattern);
    if (fresh.size() != data.size()) return true;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        // Names are not compared, so renaming a property keeps its value, while a change of type
        // or number starts the whole list over.
        if (fresh[i].type != data[i].type) return true;
    }
    return false;
}

void ColorSchemeElement::PatternAndData::Init(TargetElement& target) {
    arrayLabel = "data";
    if (!pattern) {
        data.clear();
        return;
    }
    arrayLabel = pattern->Name();
    // Set before the reading below, and kept in the element's target, which its other patterns
    // share. Without it the next ShouldInit would ask for another start.
    target.type = pattern->TargetTypeRestriction();
    // The list must have its entries first, because GetFromTarget fills existing ones and adds
    // none.
    data = PatternSO::InitData(&*pattern);
    GetFromTarget(target);
}

void ColorSchemeElement::Describe(Fields<ColorSchemeElement>& fields) {
    fields.Add("target", &ColorSchemeElement::target);
    fields.Add("patterns", &ColorSchemeElement::patterns);
    fields.Add("arrayLabel", &ColorSchemeElement::arrayLabel);
}

void ColorSchemeElement::SetToTarget() const {
    for (const PatternAndData& pattern : patterns) pattern.SetToTarget(target);
}

void ColorSchemeElement::GetFromTarget() {
    for (PatternAndData& pattern : patterns) pattern.GetFromTarget(target);
}

bool ColorSchemeElement::Validate() {
    bool valid = true;
    // Validate stands left of && so that it runs for each pattern; the other way round, the first
    // failure would skip the rest.
    for (PatternAndData& pattern : patterns) valid = pattern.Validate(target) && valid;
    arrayLabel = "Patterns";
    if (target.type == TargetElement::Type::None) {
        arrayLabel = "Non-target";
    } else if (const auto* named = dynamic_cast<const Asset*>(target.Selected())) {
        arrayLabel = named->Name();
    }
    return valid;
}

void ColorScheme::Describe(Fields<ColorScheme>& fields) {
    fields.Add("autoUpdate", &ColorScheme::autoUpdate);
    fields.Add("elements", &ColorScheme::elements);
}

void ColorScheme::ApplyPublic() const {
    for (const ColorSchemeElement& element : elements) element.SetToTarget();
}

void ColorScheme::Apply() {
    // The targets are written before the event, so listeners find the new look in place.
    ApplyPublic();
    OnApply();
}

void ColorScheme::Read() {
    for (ColorSchemeElement& element : elements) element.GetFromTarget();
}

void ColorScheme::OnValidate() {
    bool valid = true;
    for (ColorSchemeElement& element : elements) valid = element.Validate() && valid;
    if (!valid) {
        // Rebuilt values were just read from the target or are still defaults, so they are not
        // applied unasked; automatic updates stay off until switched on again.
        autoUpdate = false;
    } else if (autoUpdate) {
        Apply();
    }
}

} // namespace topfloor
