/*
 * Keeps focus and quitting behind static calls. A signal only sets a flag, which the next
 * IsQuitting turns into a Quit.
 */
#include "engine/core/Application.h"

#include <atomic>
#include <csignal>
#include <utility>

namespace topfloor {
namespace {

std::atomic<bool> signalled = false;

} // namespace

void Application::SetFocus(bool focused) {
    Application& application = Use<Application>();
    // Setting the state that already holds raises no event.
    if (std::exchange(application.focused, focused) != focused) application.EventFocusChanged(focused);
}

bool Application::IsQuitting() {
    if (signalled.exchange(false)) Quit();
    return Use<Application>().quitting;
}

void Application::QuitOnSignals() {
    for (const int number : {SIGTERM, SIGINT}) std::signal(number, [](int) { signalled = true; });
}

} // namespace topfloor
