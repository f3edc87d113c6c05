#include "engine/render/Sprite.h"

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
    sprite->rect = rect.value_or(Rect{{0, 0}, Vec2(texture->Size())});
    sprite->texture = std::move(texture);
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    return sprite;
}

Rect Sprite::UvRect() const {
    const Vec2 size = texture ? Vec2(texture->Size()) : Vec2(1);
    if (size.x <= 0 || size.y <= 0) return {{0, 0}, {1, 1}};
    return {rect.min / size, rect.size / size};
}

Ref<Texture> RasteriseSvg(const std::string& document, const std::string& name, glm::ivec2 size) {
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(stream, size.x, size.y);
    SDL_RWclose(stream);
    if (!drawn) throw std::runtime_error(fmt::format("{} is no SVG that can be drawn: {}", name, IMG_GetError()));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) throw std::runtime_error(fmt::format("{} could not be converted: {}", name, SDL_GetError()));
    const glm::ivec2 drawnSize{rgba->w, rgba->h};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(drawnSize.x) * drawnSize.y * 4);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < drawnSize.y; ++y) {
        std::copy_n(source + static_cast<std::ptrdiff_t>(y) * rgba->pitch, drawnSize.x * 4,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * drawnSize.x * 4);
    }
    SDL_FreeSurface(rgba);
    auto texture = CreateAsset<Texture>(drawnSize, std::move(pixels));
    texture->SetName(name);
    return texture;
}

Ref<Sprite> Sprite::Load(std::string_view name) {
    const std::string key = "sprite " + std::string(name);
    return Use<AssetLibrary>().Remember<Sprite>(key, [&] {
        const std::string file = "sprites/" + std::string(name) + ".svg";
        const std::optional<std::string> document = Use<ContentFiles>().Read(file);
        if (!document) throw std::runtime_error("there is no sprite " + file);
        Ref<Sprite> sprite = Create(RasteriseSvg(*document, file));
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
