// SPDX-License-Identifier: MIT
#include "display_check.h"

#include <QString>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "translations.h"

namespace {

// The plugin Qt falls back on when nothing else is asked for.
constexpr char DefaultPlatform[] = "xcb";
constexpr char DefaultWaylandSocket[] = "wayland-0";

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value after an option such as "-platform" (Qt takes "--platform" as well), or "".
std::string Option(int argc, char** argv, std::string_view name) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.substr(0, 2) == "--") {
            arg.remove_prefix(1);
        }
        if (arg == name) {
            return argv[i + 1];
        }
    }
    return "";
}

std::vector<std::string> Split(const std::string& list, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        if (end > start) {
            parts.push_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

// The open connection, or null when the server does not answer.
xcb_connection_t* ConnectX(const std::string& display) {
    xcb_connection_t* connection =
        xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return connection;
}

bool WaylandServerAnswers() {
    std::string socketPath = Env("WAYLAND_DISPLAY");
    if (socketPath.empty()) {
        socketPath = DefaultWaylandSocket;
    }
    if (socketPath.front() != '/') {
        const std::string runtimeDir = Env("XDG_RUNTIME_DIR");
        if (runtimeDir.empty()) {
            return false;
        }
        socketPath = runtimeDir + "/" + socketPath;
    }
    sockaddr_un address{};
    if (socketPath.size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return ok;
}

QString Text(const char* source) {
    return i18n::Translate(core::TextKind::Window, "DisplayCheck", source);
}

void ReportNoDisplay(const char* program, const std::string& xDisplay) {
    const QString reason =
        xDisplay.empty()
            ? Text(QT_TRANSLATE_NOOP(
                  "DisplayCheck", "es ist keiner gesetzt (DISPLAY und WAYLAND_DISPLAY sind leer)"))
            : Text(QT_TRANSLATE_NOOP("DisplayCheck", "der X-Server \"%1\" antwortet nicht"))
                  .arg(QString::fromLocal8Bit(xDisplay.c_str()));
    const QString line =
        Text(QT_TRANSLATE_NOOP("DisplayCheck",
                               "kurbelschau: Kein Bildschirm zu öffnen: %1. Ohne Desktop startet "
                               "es so: xvfb-run -a -s '-screen 0 1280x1024x24' %2\n"))
            .arg(reason, QString::fromLocal8Bit(program));
    std::fputs(line.toUtf8().constData(), stderr);
}

} // namespace

std::vector<std::string> CandidatePlatforms(const PlatformRequest& request) {
    std::vector<std::string> names;
    if (!request.explicitName.empty()) {
        names = Split(request.explicitName, ';');
    } else {
        // Qt's own order: Wayland first when a Wayland session is announced, then X.
        if (request.waylandDisplaySet || request.waylandSession) {
            names.push_back("wayland");
        }
        names.push_back(DefaultPlatform);
    }
    for (std::string& name : names) {
        name = name.substr(0, name.find(':')); // "xcb:option=value" is the xcb plugin
    }
    return names;
}

DisplayCheck::DisplayCheck(int argc, char** argv) {
    PlatformRequest request;
    request.explicitName = Option(argc, argv, "-platform");
    if (request.explicitName.empty()) {
        request.explicitName = Env("QT_QPA_PLATFORM");
    }
    std::string xDisplay = Option(argc, argv, "-display");
    if (xDisplay.empty()) {
        xDisplay = Env("DISPLAY");
    }
    request.waylandDisplaySet = !Env("WAYLAND_DISPLAY").empty();
    request.waylandSession = Env("XDG_SESSION_TYPE") == "wayland";

    for (const std::string& platform : CandidatePlatforms(request)) {
        if (platform == "xcb") {
            connection_ = ConnectX(xDisplay);
            reachable_ = connection_ != nullptr;
        } else if (platform.rfind("wayland", 0) == 0) {
            reachable_ = WaylandServerAnswers();
        } else {
            reachable_ = true; // drawn into memory or onto a device: no display server needed
        }
        if (reachable_) {
            return;
        }
    }
    ReportNoDisplay(argc > 0 ? argv[0] : "kurbelschau", xDisplay);
}

DisplayCheck::~DisplayCheck() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}
