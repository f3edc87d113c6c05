/*
 * Makes sprites from SVG files and works out which part of a texture each one shows. Loading reads
 * the document and looks for a size on its root element: with one, the texture gets that size now
 * and a function that draws the pixels later; without one, the document is drawn at once to learn
 * its size. Both paths draw through the same SDL code and end in a sprite that the asset library
 * remembers by name. Content that overrides a border or pivot gets its own sprite on the shared
 * texture.
 */
#include "engine/render/Sprite.h"

#include <cctype>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentFiles.h"
#include "engine/fields/Node.h"
#include "engine/fields/Reader.h"

namespace topfloor {

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Add("border", &Sprite::border);
    fields.Add("pivot", &Sprite::pivot);
    fields.Add("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture, std::optional<Rect> rect, Vec2 pivot, float pixelsPerUnit,
                           Vec4 border) {
    auto sprite = CreateAsset<Sprite>();
    // The texture's size is read before the pointer is moved away on the next line.
    sprite->rect = rect.value_or(Rect{{0, 0}, Vec2(texture->Size())});
    sprite->texture = std::move(texture);
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    return sprite;
}

Rect Sprite::UvRect() const {
    const Vec2 size = texture ? Vec2(texture->Size()) : Vec2(1);
    // Guards the division below against an empty texture by answering the whole of it. Otherwise a
    // 64 by 64 rectangle at (64, 0) in a 256 by 128 texture gives a minimum of (0.25, 0) and a
    // size of (0.25, 0.5).
    if (size.x <= 0 || size.y <= 0) return {{0, 0}, {1, 1}};
    return {rect.min / size, rect.size / size};
}

namespace {

/// The SVG's pixels at `size`, or at its own size when that is zero, and the size they came out at.
std::vector<std::uint8_t> DrawSvg(const std::string& document, const std::string& name, glm::ivec2 size,
                                  glm::ivec2& drawnSize) {
    // The stream reads the document's own memory without copying it, and the SVG loader leaves the
    // stream open, so it is closed here whether or not the drawing worked.
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(stream, size.x, size.y);
    SDL_RWclose(stream);
    if (!drawn) throw std::runtime_error(fmt::format("{} is no SVG that can be drawn: {}", name, IMG_GetError()));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) throw std::runtime_error(fmt::format("{} could not be converted: {}", name, SDL_GetError()));
    drawnSize = {rgba->w, rgba->h};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(drawnSize.x) * drawnSize.y * 4);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may be larger than its width times four bytes,
    // while the result is packed without gaps.
    for (int y = 0; y < drawnSize.y; ++y) {
        std::copy_n(source + static_cast<std::ptrdiff_t>(y) * rgba->pitch, drawnSize.x * 4,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * drawnSize.x * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

/// The whole number in `attribute="..."` of an element's text, or 0 when it has none.
int WholeAttribute(std::string_view element, std::string_view attribute) {
    const std::string opening = std::string(attribute) + "=\"";
    for (std::size_t at = element.find(opening); at != std::string_view::npos; at = element.find(opening, at + 1)) {
        // Not the end of a longer name, such as stroke-width.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(element[at - 1]))) continue;
        const std::string_view rest = element.substr(at + opening.size());
        const std::size_t end = rest.find('"');
        constexpr std::size_t longest = 5;
        // Five digits at most keep the value within 99999, far from overflowing an int. An empty,
        // unclosed or longer value counts as none.
        if (end == std::string_view::npos || end == 0 || end > longest) return 0;
        int value = 0;
        for (const char digit : rest.substr(0, end)) {
            // Anything but digits makes the whole value count as none: "64" gives 64, but "64px",
            // "12.5" and "100%" give 0, and the caller then has to draw the document to learn its
            // size.
            if (digit < '0' || digit > '9') return 0;
            value = value * 10 + (digit - '0');
        }
        return value;
    }
    return 0;
}

} // namespace

Ref<Texture> RasteriseSvg(const std::string& document, const std::string& name, glm::ivec2 size) {
    glm::ivec2 drawnSize;
    std::vector<std::uint8_t> pixels = DrawSvg(document, name, size, drawnSize);
    auto texture = CreateAsset<Texture>(drawnSize, std::move(pixels));
    texture->SetName(name);
    return texture;
}

std::optional<glm::ivec2> SvgPixelSize(std::string_view document) {
    const std::size_t start = document.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = document.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    // Only the root element's own text is searched, so that the width of a shape inside the
    // drawing is not taken for the document's.
    const std::string_view element = document.substr(start, end - start);
    const glm::ivec2 size{WholeAttribute(element, "width"), WholeAttribute(element, "height")};
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return size;
}

Ref<Sprite> Sprite::Load(std::string_view name) {
    const std::string key = "sprite " + std::string(name);
    return Use<AssetLibrary>().Remember<Sprite>(key, [&] {
        const std::string file = "sprites/" + std::string(name) + ".svg";
        std::optional<std::string> document = Use<ContentFiles>().Read(file);
        if (!document) throw std::runtime_error("there is no sprite " + file);
        // A document that states its size in whole pixels is drawn only when the sprite is first drawn.
        Ref<Texture> texture;
        if (const std::optional<glm::ivec2> size = SvgPixelSize(*document)) {
            // The function may run long after this call has returned, so it owns its size, file
            // name and document instead of referring to the locals here.
            texture = CreateAsset<Texture>(*size, [size = *size, file, svg = std::move(*document)] {
                glm::ivec2 drawnSize;
                std::vector<std::uint8_t> pixels = DrawSvg(svg, file, size, drawnSize);
                // The sprite's rectangle was set from the stated size before anything was drawn,
                // so pixels of another size would not fit it.
                if (drawnSize != size)
                    throw std::runtime_error(
                        fmt::format("{} came out at {} by {} pixels, not at the {} by {} it states", file, drawnSize.x,
                                    drawnSize.y, size.x, size.y));
                return pixels;
            });
            texture->SetName(file);
        } else {
            texture = RasteriseSvg(*document, file);
        }
        Ref<Sprite> sprite = Create(std::move(texture));
        sprite->SetName(std::string(name));
        return sprite;
    });
}

Ref<Sprite> Sprite::FromContent(const Node& node, Reader& reader) {
    Ref<Sprite> sprite;
    BlameOn(node, [&] {
        if (node.IsText()) {
            sprite = Load(node.Text());
            return;
        }
        // A sprite with its own border or pivot is a copy of the plain one that shares its texture.
        const Ref<Sprite> plain = Load(node.At("file").Text());
        // Copied because `plain` is the one that every other user of this name shares; writing the
        // overrides into it would change them all. The texture and rectangle are not among the
        // described fields and are handed over separately.
        auto made = CopyAsset(*plain);
        made->texture = plain->texture;
        made->rect = plain->rect;
        for (const Node& entry : node.Entries()) {
            if (entry.Key() != "file") ClassOf<Sprite>().ReadField(&*made, entry, reader);
        }
        sprite = made;
    });
    return sprite;
}

} // namespace topfloor
