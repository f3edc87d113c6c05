#include "engine/platform/Window.h"

#include <cstdlib>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace topfloor {

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

namespace {

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

/// Keeps the GL driver's libraries loaded until the process ends. Unloaded with the context, the driver leaves memory
/// behind that the leak checker can no longer trace, and loading it again for the next window is slow.
void PinDriver() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("/dri/") != name.npos || name.find("libEGL_mesa") != name.npos ||
                name.find("libLLVM") != name.npos || name.find("libglapi") != name.npos) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("Top Floor could not open its window: {} ({})", what, SDL_GetError()));
}

} // namespace

Window::Window(const Options& options) : handles(std::make_unique<Handles>()) {
    // A window asked for where there is nowhere to show it is refused, rather than played unseen; a video driver named
    // in SDL_VIDEODRIVER is taken as the player's own choice.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (options.visible && !HasDisplay() && !(driver && *driver)) {
        throw std::runtime_error(
            "there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
            "set): run the game on a desktop, or under xvfb-run");
    }
    visible = options.visible && HasDisplay();
    // The off-screen driver gives a GLES context through EGL with no display at all.
    if (!visible) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no video");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // One sample a pixel. Under the software rasteriser four samples smoothed no edge that a picture shows, yet they
    // cost nearly half of the frame at the highest quality.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    handles->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.size.x, options.size.y, flags);
    if (!handles->window) Fail("no window");
    handles->context = SDL_GL_CreateContext(handles->window);
    if (!handles->context) Fail("no GLES 3 context");
    SDL_GL_MakeCurrent(handles->window, handles->context);
    PinDriver();
    // The frame loop keeps its own pace, whatever the display's refresh rate.
    SDL_GL_SetSwapInterval(0);
    id = SDL_GetWindowID(handles->window);
    // A window whose events nobody reads is taken for a hung one, and could not be closed.
    Use<Input>();
    Log::Info("Drawing with {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() {
    SDL_GL_DeleteContext(handles->context);
    SDL_DestroyWindow(handles->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(Use<Window>().handles->window, &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(handles->window);
}

std::vector<std::uint8_t> Window::ReadPixels() const {
    const glm::ivec2 size = Size();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL counts rows from the bottom.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (size.y - 1 - y) * row);
    }
    return pixels;
}

} // namespace topfloor
