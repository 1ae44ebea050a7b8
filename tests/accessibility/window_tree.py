# SPDX-License-Identifier: MIT
# Reads the running window as a screen reader does, over the desktop's accessibility bus
# (AT-SPI): every control of the main window, the chart and the help must have a name and a
# role, in German and after switching to English; a one-degree step must be announced once,
# with the core's words, while the running engine announces nothing; "Zustand ansagen" must
# show the whole state in a dialog. Prints the tree it read.
#   window_tree.py PROGRAM   (on a display and a private D-Bus session: window_tree.sh)
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
WAIT_SECONDS = 20
QUIET_SECONDS = 1.5

# Roles a user works or reads; each must have a name. Containers (fillers, panels without a
# title, the menu bar, popup menus) are read by what they hold.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_MENU, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LABEL,
    pyatspi.ROLE_IMAGE, pyatspi.ROLE_CHART, pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_DOCUMENT_TEXT,
}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def wait_for(what, find):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        pump(0.2)
    raise SystemExit("FAIL: no " + what + " within %d s" % WAIT_SECONDS)


def pump(seconds):
    """Lets the bus deliver for a while (events, the program's replies)."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid and app.childCount > 0:
            return app
    return None


def nodes(root):
    """Every object below root, with its depth."""
    stack = [(root, 0)]
    while stack:
        node, depth = stack.pop()
        yield node, depth
        children = [c for c in node if c is not None]
        stack.extend((c, depth + 1) for c in reversed(children))


def states(node):
    shown = (pyatspi.STATE_CHECKED, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SHOWING,
             pyatspi.STATE_ENABLED, pyatspi.STATE_CHECKABLE)
    held = node.getState()
    return [pyatspi.stateToString(s) for s in shown if held.contains(s)]


def dump(app, title):
    print("=== " + title)
    for node, depth in nodes(app):
        description = node.description
        line = '%s[%s] "%s"' % ("  " * depth, node.getRoleName(), node.name)
        if description:
            line += ' — "%s"' % description
        print(line + "  " + " ".join(states(node)))


def check_named(app, language):
    seen = 0
    for node, _ in nodes(app):
        if node.getRole() in NAMED_ROLES:
            seen += 1
            if not node.name.strip():
                fail("%s: a %s without a name under %s"
                     % (language, node.getRoleName(), node.parent.name or node.parent.getRoleName()))
    return seen


def find(app, role, name):
    for node, _ in nodes(app):
        if node.getRole() == role and (name.match(node.name) if hasattr(name, "match")
                                       else node.name == name):
            return node
    return None


def need(app, role, name, language):
    node = find(app, role, name)
    if node is None:
        fail("%s: no %s named %r" % (language, role, name))
    return node


def press(app, name):
    item = wait_for("menu item " + name, lambda: find(app, pyatspi.ROLE_MENU_ITEM, name)
                    or find(app, pyatspi.ROLE_CHECK_MENU_ITEM, name))
    item.queryAction().doAction(0)
    pump(0.3)


class Listener:
    """The description changes the window sends, by the object that sent them."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.heard,
                                               "object:property-change:accessible-description")

    def heard(self, event):
        self.events.append((event.source.name, event.source.getRoleName(),
                            event.source.description))

    def take(self):
        got, self.events = self.events, []
        return got


def announcements(events, digit_name):
    return [text for name, role, text in events if role == "label" and name.startswith(digit_name)]


def check_language(app, listener, texts):
    language = texts["language"]
    frame = need(app, pyatspi.ROLE_FRAME, "Kurbelschau", language)
    # The panel, the menus, the chart and the help, as opened by the menu.
    for role, name in texts["controls"]:
        need(app, role, name, language)
    digit = need(app, pyatspi.ROLE_LABEL, texts["digit"], language)
    chart = need(app, pyatspi.ROLE_CHART, texts["chart"], language)
    status = need(app, pyatspi.ROLE_LABEL, texts["status"], language)
    seen = check_named(app, language)
    print("%s: %d named objects" % (language, seen))

    # Running, the engine announces nothing: no text goes out per frame.
    listener.take()
    pump(QUIET_SECONDS)
    quiet = announcements(listener.take(), texts["digitStart"])
    if quiet:
        fail("%s: the running engine announced %r" % (language, quiet[:3]))

    press(app, texts["step"])
    pump(1.0)
    said = announcements(listener.take(), texts["digitStart"])
    print("%s: after a one-degree step: %r" % (language, said))
    if len(said) != 1 or not texts["announcement"].fullmatch(said[0]):
        fail("%s: one announcement after the step expected, heard %r" % (language, said))
    else:
        for node, what in ((digit, "digit"), (status, "status line"), (chart, "chart")):
            if said[0] not in node.description:
                fail("%s: the %s says %r, not %r" % (language, what, node.description, said[0]))

    # The whole state, in a dialog that a screen reader reads as it opens.
    press(app, texts["describe"])
    dialog = wait_for("state dialog", lambda: find(app, pyatspi.ROLE_DIALOG, texts["dialog"])
                      or find(app, pyatspi.ROLE_ALERT, texts["dialog"]))
    text = " ".join(n.name for n, _ in nodes(dialog) if n.getRole() == pyatspi.ROLE_LABEL)
    print("%s: described: %s" % (language, text))
    if not texts["state"].search(text):
        fail("%s: the state dialog says %r" % (language, text))
    dump(app, language + ", the state dialog open")
    ok = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
    if ok is None:
        fail("%s: the state dialog has no OK button" % language)
    else:
        ok.queryAction().doAction(0)
    pump(0.5)
    return frame


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="de_DE.UTF-8")
    for variable in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(variable, None)
    program = subprocess.Popen([PROGRAM], env=env)
    try:
        listener = Listener()
        app = wait_for("window on the accessibility bus", lambda: application(program.pid))
        wait_for("main window", lambda: find(app, pyatspi.ROLE_FRAME, "Kurbelschau"))
        for item in ("Taktdiagramm", "Statuszeile", "Anleitung"):
            press(app, item)
        pump(1.0)
        dump(app, "German")
        digit = re.compile(r"Zuletzt gezündet: Zylinder \d+")
        check_language(app, listener, {
            "language": "German",
            "controls": [
                (pyatspi.ROLE_PUSH_BUTTON, "Ansicht nach links unten drehen"),
                (pyatspi.ROLE_SCROLL_BAR, "Zoom"),
                (pyatspi.ROLE_SCROLL_BAR, "Schrittweite"),
                (pyatspi.ROLE_RADIO_BUTTON, "Uhrzeigersinn"),
                (pyatspi.ROLE_CHECK_BOX, "Zündstopp"),
                (pyatspi.ROLE_IMAGE, "Bild des Motors"),
                (pyatspi.ROLE_MENU_ITEM, "Zustand ansagen"),
                (pyatspi.ROLE_FRAME, "Taktdiagramm"),
                (pyatspi.ROLE_PUSH_BUTTON, "Speichern …"),
                (pyatspi.ROLE_FRAME, "Kurbelschau – Anleitung"),
            ],
            "digit": digit, "digitStart": "Zuletzt gezündet",
            "chart": "Taktdiagramm", "status": "Statuszeile",
            "step": "Einen Grad vor",
            "announcement": re.compile(r"Kurbelwinkel \d+°, Zylinder \d+ (im|beim) \S+"),
            "describe": "Zustand ansagen", "dialog": "Zustand",
            "state": re.compile(r"V6 mit 120° Spreizwinkel, Kurbelwinkel \d+°, zuletzt "
                                r"gezündet: Zylinder \d+; Zylinder 1 (im|beim) .*Zylinder 6 "),
        })

        press(app, "English")
        pump(1.0)
        dump(app, "English")
        check_language(app, listener, {
            "language": "English",
            "controls": [
                (pyatspi.ROLE_PUSH_BUTTON, "Turn the view down and left"),
                (pyatspi.ROLE_SCROLL_BAR, "Zoom"),
                (pyatspi.ROLE_SCROLL_BAR, "Step width"),
                (pyatspi.ROLE_CHECK_BOX, "Ignition stop"),
                (pyatspi.ROLE_IMAGE, "Picture of the engine"),
                (pyatspi.ROLE_MENU_ITEM, "Describe state"),
                (pyatspi.ROLE_FRAME, "Kurbelschau – Guide"),
            ],
            "digit": re.compile(r"Fired last: cylinder \d+"), "digitStart": "Fired last",
            "chart": "Working-cycle chart", "status": "Status line",
            "step": "One degree forward",
            "announcement": re.compile(r"Crank angle \d+°, cylinder \d+ (at|in the) .+"),
            "describe": "Describe state", "dialog": "State",
            "state": re.compile(r"V6 with 120° bank angle, crank angle \d+°, fired last: "
                                r"cylinder \d+; cylinder 1 (at|in the) .*cylinder 6 "),
        })
    finally:
        # SIGTERM ends the program as its exit command does. Its code is not held to 0: under
        # the sanitizers a library unloaded before the leak check at exit now and then shows
        # as a leak in an unknown module, which no suppression can name (scripts/test-sanitizers).
        program.terminate()
        code = program.wait(timeout=WAIT_SECONDS)
    if code < 0:
        fail("the program was ended by signal %d" % -code)
    if failures:
        print("%d failures" % len(failures))
        sys.exit(1)
    print("PASS")


main()
