#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/ColorSchemePattern.h"
#include "framework/ValueVariables.h"

namespace topfloor {

/// A location's look: for each pattern, the targets that it is applied to and the values that it writes there.
/// Applying writes materials, render settings and value assets that outlive the scene, so the last scheme applied
/// wins.
class ColorSchemeSO : public Asset {
public:
    /// One target of a pattern, with its values: one list per kind, each as long as the pattern has elements of that
    /// kind. The k-th element of a kind takes the k-th value of that kind.
    struct ConfigurationElement {
        static void Describe(Fields<ConfigurationElement>& fields);

        void SetPattern(Ref<ColorSchemePattern> pattern) { myPattern = std::move(pattern); }
        void ResetCounters() { nColor = nFloat = nInt = nTexture = nMaterial = nSprite = nGradient = 0; }
        /// Gives each list one default value for every element of its kind.
        void SetAllArrays();
        /// Whether each list is as long as the pattern has elements of its kind.
        bool CheckValidity() const;
        /// The next value of element `elementN`'s kind; nothing for an element without a kind, or when the list has
        /// run out.
        SchemeValue GetData(int elementN);
        /// Stores a value of element `elementN`'s kind at its cursor, which then moves on; with `setToPrevElement`,
        /// over the value stored last.
        void SetData(int elementN, const SchemeValue& obj, bool setToPrevElement);

        /// Writes every value of the pattern to this target.
        void SetToGO();
        /// Reads the target's present values into the lists.
        void GetFromGO();
        /// Steps through both value sequences side by side. Blending is not offered: nothing is written.
        void Interpolate(ConfigurationElement& other, float f);

        /// The target that the pattern's type uses, for comparing two schemes.
        const Object* Target() const;

        Ref<SceneObject> tarGO;
        Ref<Material> tarMat;
        Ref<ColorVariable> tarCol;
        Ref<FloatVariable> tarFloat;

        std::vector<Color> colorData;
        std::vector<float> floatData;
        std::vector<int> intData;
        std::vector<Ref<Texture>> textureData;
        std::vector<Ref<Material>> materialData;
        std::vector<Ref<Sprite>> spriteData;
        std::vector<Gradient> gradientData;

        Ref<ColorSchemePattern> myPattern;

    private:
        int Kind(int elementN) const;
        std::size_t Count(int kind) const;
        const RefConnector* Connector() const;

        /// Where a kind's list is read or written next.
        int& Cursor(int kind);

        // Where each kind's list is read or written next, while applying or capturing.
        int nColor = 0;
        int nFloat = 0;
        int nInt = 0;
        int nTexture = 0;
        int nMaterial = 0;
        int nSprite = 0;
        int nGradient = 0;
    };

    /// One pattern and the targets that it is applied to.
    struct PatternConfiguration {
        static void Describe(Fields<PatternConfiguration>& fields);

        void SetToGO();
        void GetFromGO();
        void SetPattern(Ref<ColorSchemePattern> newPattern);
        /// Resets the values of every element whose lists no longer fit the pattern.
        void CheckValidity();
        /// Whether this and `other` use the same pattern on the same targets; reports the first difference.
        bool CheckValidityInterpolate(const std::string& name1, const std::string& name2,
                                      const PatternConfiguration& other) const;
        void InterpolateToGO(PatternConfiguration& patConfig, float f);

        Ref<ColorSchemePattern> pattern;
        std::vector<ConfigurationElement> elements;
    };

    static void Describe(Fields<ColorSchemeSO>& fields);

    void SetSchemeToGame();
    void GetSchemeFromGame();
    /// Whether `other` can be blended with this: the same patterns on the same targets.
    bool isSame(const ColorSchemeSO& other) const;

    bool autoupdate = false;
    std::vector<bool> folded;
    std::vector<PatternConfiguration> elements;

private:
    void OnEnable() override;
};

} // namespace topfloor
