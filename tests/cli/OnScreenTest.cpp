// When a run counts as having a screen.
#include <gtest/gtest.h>

#include <map>

#include "frontends/cli/OnScreen.h"

namespace kelvarin::cli {
namespace {

// Gives displayAvailable a made-up environment for each row and checks its answer, so the result
// doesn't depend on the machine that runs the test.
TEST(OnScreen, ADisplayVariableMeansAScreenUnlessQtDrawsOffscreen) {
    struct Row {
        const char* name;
        std::map<std::string, std::string> env;
        bool screen;
    };
    const Row rows[] = {
        {"nothing set", {}, false},
        {"X display", {{"DISPLAY", ":0"}}, true},
        {"Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {"empty display", {{"DISPLAY", ""}}, false},
        {"offscreen Qt", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "offscreen"}}, false},
        {"another Qt platform", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb"}}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An unset name gives nullopt and a set one its text, so the "empty display" row arrives
        // as a variable that is set but empty, which must still count as no screen.
        const EnvLookup env = [&](const char* name) -> std::optional<std::string> {
            const auto found = row.env.find(name);
            return found == row.env.end() ? std::nullopt : std::optional(found->second);
        };
        EXPECT_EQ(displayAvailable(env), row.screen);
    }
}

}  // namespace
}  // namespace kelvarin::cli
