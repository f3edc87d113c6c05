#pragma once

#include <string>
#include <vector>

#include "engine/core/NumberText.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Text.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Shows one value asset between a prefix and a postfix, or several through a composite format such as
/// "{0} of {1}", on an interface text and a text in the world. Numbers can be cut to a number of decimals, and
/// large ones shortened by steps with suffixes (2.5M).
class UIDynamicLabel : public Behaviour {
public:
    enum class LabelType { Simple = 0, Complex = 1 };

    static void Describe(Fields<UIDynamicLabel>& fields);

    /// Composes and shows the text, even when the label does not update every frame.
    void UpdateText();
    void UpdateResultString();
    void UpdateTextGraphics();
    /// Puts `s` between the prefix and the postfix, or into the format alone.
    void SetString(const std::string& s);

    std::string GetStringFromVariable(const Ref<ScriptObj_Variable>& VR) const;
    TextValue GetObjectFromVariable(const Ref<ScriptObj_Variable>& VR) const;
    /// The number cut, not rounded, to at most `precisionPoint` decimals; trailing zeros only with `addZeros`.
    std::string ClampFloat(float number) const;
    /// Divides by each step in turn that the number (over `tolerance`) still exceeds, and names the last one taken.
    void NumberReduction(float number, float& resNumber, std::string& postfix) const;

    // For events wired in content, such as a slider's change: the value's default text, through SetString.
    void GetStringFromBool(bool value);
    void GetStringFromInt(int value);
    void GetStringFromFloat(float value);
    void GetStringFromString(std::string value);
    void GetStringFromColor(Color value);
    void GetStringFromVector2(Vec2 value);
    void GetStringFromVector3(Vec3 value);
    void GetStringFromQuaternion(Quat value);

    LabelType labelType = LabelType::Simple;
    Ref<ScriptObj_Variable> data;
    StringReference prefix;
    StringReference postfix;
    StringReference result;
    std::string formatString;
    std::vector<Ref<ScriptObj_Variable>> dataArray;
    float shift = 0;
    /// -1 leaves floats in their default text.
    int precisionPoint = -1;
    bool addZeros = false;
    bool updateEveryFrame = true;
    bool bigNumberReduction = false;
    std::vector<float> steps;
    std::vector<std::string> stepPrefixes;
    float tolerance = 1;
    /// Carries the texts; none means this object.
    Ref<SceneObject> target;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    std::string FloatText(float number) const;

    Ref<Text> _textObj;
    Ref<TextMesh> _textMeshObj;
};

} // namespace topfloor
