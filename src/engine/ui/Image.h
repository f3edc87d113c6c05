#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutTypes.h"

namespace topfloor {

/// A sprite in an element's rectangle: stretched, sliced by its borders, or filled only in part.
class Image : public Graphic, public ILayoutSource {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    static void Describe(Fields<Image>& fields);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> newSprite) { sprite = std::move(newSprite); }
    Type GetType() const { return type; }
    void SetType(Type newType) { type = newType; }
    float FillAmount() const { return fillAmount; }
    /// Kept in 0..1.
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod method) { fillMethod = method; }
    /// For a horizontal fill: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    /// Radial: 0 from the bottom, 1 right, 2 top, 3 left.
    void SetFillOrigin(int origin) { fillOrigin = origin; }
    void SetFillClockwise(bool clockwise) { fillClockwise = clockwise; }

    void Populate(UiMesh& mesh, float pixelsPerUnit) override;
    const Texture* MainTexture() const override { return sprite && sprite->texture ? &*sprite->texture : nullptr; }
    LayoutSize SizeForLayout() override;

private:
    void AddSliced(UiMesh& mesh, const Rect& rect, const Rect& uv) const;
    void AddFilled(UiMesh& mesh, const Rect& rect, const Rect& uv) const;
    Rect DrawnRect() const;

    Ref<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
};

/// A texture in an element's rectangle, such as a picture that a camera renders, showing `uvRect` of it.
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    const Ref<Texture>& GetTexture() const { return texture; }
    void SetTexture(Ref<Texture> newTexture) { texture = std::move(newTexture); }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect rect) { uvRect = rect; }

    void Populate(UiMesh& mesh, float pixelsPerUnit) override;
    const Texture* MainTexture() const override { return texture ? &*texture : nullptr; }

private:
    Ref<Texture> texture;
    Rect uvRect{{0, 0}, {1, 1}};
};

} // namespace topfloor
