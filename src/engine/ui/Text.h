#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutTypes.h"

namespace topfloor {

/// A label in the game's display face, with colour tags, an optional outline, and best fit between two sizes.
/// Characters that the display face lacks, such as Chinese and Cyrillic, come from the fallback face.
class Text : public Graphic, public ILayoutSource {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int size) { fontSize = size; }
    bool BestFit() const { return bestFit; }
    void SetBestFit(bool on) { bestFit = on; }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor anchor) { alignment = anchor; }
    Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color newColor) { outlineColor = newColor; }
    void SetOutlineWidth(float width) { outlineWidth = width; }

    /// The layout as it is drawn: the size that best fit chose, the lines, the glyphs.
    const LaidText& Laid();
    /// The width of the longest line and the height of all of them, unwrapped past the rectangle's width.
    Vec2 PreferredSize();

    void Populate(UiMesh& mesh, float pixelsPerUnit) override;
    const Texture* MainTexture() const override;
    LayoutSize SizeForLayout() override;

private:
    TextStyle Style(float pixelsPerUnit) const;
    /// Screen pixels to a canvas unit, from the transform alone: measuring must give what drawing gives, whether or
    /// not anything is drawn.
    float PixelsPerUnit();

    std::string text;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Color outlineColor = colors::black;
    /// In canvas units; 0 draws no outline.
    float outlineWidth = 0;

    LaidText laid;
    /// What `laid` was made from, so that an unchanged text is not laid out again each frame.
    struct Inputs {
        std::string text;
        TextStyle style;
        Vec2 box;
        int generation = -1;
        bool operator==(const Inputs&) const = default;
    };
    Inputs laidFrom;
};

} // namespace topfloor
