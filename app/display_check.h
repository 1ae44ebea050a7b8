// SPDX-License-Identifier: MIT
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

// Looks, on construction, whether one of the plugins Qt will try can connect to its display
// server, or whether Qt is asked for a plugin that needs none. When not, it prints one line to
// stderr that says why and how to start the program without a desktop.
//
// The X connection it tested stays open while the object lives: an X server resets when its
// last client leaves, and Qt's own connection, coming a moment later, would meet the server in
// the middle of that reset (a fresh Xvfb of xvfb-run, for instance, has no other client).
class DisplayCheck {
public:
    DisplayCheck(int argc, char** argv);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    bool Reachable() const { return reachable_; }

private:
    bool reachable_ = false;
    struct xcb_connection_t* connection_ = nullptr;
};
