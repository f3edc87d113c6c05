#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace topfloor {

std::string Clipboard::Text() {
    Clipboard& clipboard = Use<Clipboard>();
    if (!Services::Find<Window>() || !SDL_HasClipboardText()) return clipboard.kept;
    char* text = SDL_GetClipboardText();
    std::string copied = text ? text : "";
    SDL_free(text);
    return copied;
}

bool Clipboard::SetText(const std::string& text) {
    Use<Clipboard>().kept = text;
    // The system's clipboard lives with its video driver, so it is there only beside a window.
    if (!Services::Find<Window>()) return false;
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warning("The clipboard refused the text: {}", SDL_GetError());
    return false;
}

} // namespace topfloor
