// Whether this run draws on a screen.
#include "frontends/cli/OnScreen.h"

#include <cstdlib>

namespace kelvarin::cli {

// Decides from environment variables, read through `env`, whether a window could be shown. The
// overload without arguments supplies a lookup over std::getenv, while other callers can pass
// variables of their own.
bool displayAvailable(const EnvLookup& env) {
    const auto set = [&](const char* name) {
        const auto value = env(name);
        return value && !value->empty();
    };
    // An unset variable is an empty optional, which never equals "offscreen".
    if (env("QT_QPA_PLATFORM") == std::optional<std::string>("offscreen"))
        return false;
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

bool displayAvailable() {
    return displayAvailable([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
}

}  // namespace kelvarin::cli
