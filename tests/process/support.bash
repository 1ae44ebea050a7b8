# SPDX-License-Identifier: MIT
# Shared by the whole-process tests (sourced; the name keeps it from being run as a test).
# They drive the program as a user does, through the X server, with xdotool.

# Runs the calling script again on a display of its own (with_display.sh decides which), once.
run_on_display() {
    local with_display=$1 script=$2
    shift 2
    if [[ -z ${KURBELSCHAU_ON_DISPLAY:-} ]]; then
        KURBELSCHAU_ON_DISPLAY=1 exec bash "$with_display" bash "$script" "$@"
    fi
}

require() {
    local tool
    for tool; do
        if ! command -v "$tool" >/dev/null; then
            echo "FAIL: $tool is needed to drive the window" >&2
            exit 1
        fi
    done
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/check.bash"

# The first visible window of the process whose name matches, waiting up to 20 s for it. A
# search that meets a window vanishing under it (Qt's helper windows come and go at the start)
# ends with an X error, so it is tried again rather than waited on with --sync.
visible_window_of() { # pid, name pattern
    local i found
    for ((i = 0; i < 100; i++)); do
        found=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1)
        if [[ -n $found ]]; then
            echo "$found"
            return
        fi
        sleep 0.2
    done
}

# The visible top-level window of the process called "Kurbelschau"; Qt's hidden helper windows
# carry similar names.
window_of() { visible_window_of "$1" '^Kurbelschau$'; }

# The visible working-cycle chart of the process, once it is shown.
chart_of() { visible_window_of "$1" '^Taktdiagramm'; }

# Without a window manager nobody gives the window the keyboard, so it is focused first.
press_keys() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" && xdotool key "$@"
}

# What a window manager sends when the user clicks the window's close box: a WM_DELETE_WINDOW
# request. (xdotool's windowclose destroys the X window instead, as another program may; see
# foreign_close.sh.)
request_close() {
    python3 - "$1" <<'PY'
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("request_close: no X display")
window = int(sys.argv[1])
event = XEvent()
event.xclient.type = CLIENT_MESSAGE
event.xclient.display = display
event.xclient.window = window
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.xclient.data[1] = 0  # CurrentTime
x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
PY
}

# Waits up to `seconds` for the process, a child of this shell, to end and puts its exit code
# into `code`; a process still running then is killed and `code` is "timeout".
wait_for_exit() {
    local pid=$1 seconds=$2 i
    for ((i = 0; i < seconds * 10; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null
        code=timeout
        return
    fi
    wait "$pid"
    code=$?
}
