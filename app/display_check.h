#pragma once
// Whether the program can reach a display at all, decided before the application object is
// made: Qt aborts the process when no platform plugin can connect, which leaves the user a
// core dump instead of a reason.

#include <string>
#include <vector>

// What decides which platform plugins Qt tries, in the order it tries them.
struct PlatformRequest {
    std::string explicitName; // -platform argument or QT_QPA_PLATFORM, may list several
    bool waylandDisplaySet = false;
    bool waylandSession = false; // XDG_SESSION_TYPE is "wayland"
};

// The base names ("xcb", "wayland", "offscreen", ...) of the plugins Qt tries, first to last.
std::vector<std::string> CandidatePlatforms(const PlatformRequest& request);

// True when one of the plugins Qt will try can connect to its display server, or when Qt is
// asked for a plugin that needs none. Otherwise prints one line to stderr that says why and
// how to start the program without a desktop, and returns false.
bool DisplayReachable(int argc, char** argv);
