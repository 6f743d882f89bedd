"""Reads the program's accessibility tree for the tests, one JSON request a line on stdin.

It runs as a child process inside the test's own session (its DISPLAY and D-Bus address), so
each test talks to its own accessibility bus: the AT-SPI library binds itself to one bus for the
life of a process. Nothing here knows the game: it reports roles, names, states and places as
a screen reader would see them, and presses what a screen reader would press.

A control is read the two ways a screen reader reads it: by its accessible name, what is said
of it, and through its Text interface, what it shows as text. The two may differ (a name that
says what a number counts, beside the number shown), so each is read for what it is: a control
asked for its text that offers no Text interface is an error, never read by its name instead.

It registers no event listener. A Qt program that learns of one sends each key press to the
accessibility registry and handles it only when the registry answers, which under load upsets
key sequences such as Alt alone opening the menu bar; and when it learns of a listener that
registered after it started is itself a race. So what changes is read, not announced.
"""

import json
import os
import re
import select
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402  (brings the registry up the way assistive tools do)

SCREEN = Atspi.CoordType.SCREEN
POPUPS = (Atspi.Role.MENU, Atspi.Role.POPUP_MENU)

# The tests name roles as at-spi 2.46 does. Later releases name some roles differently (2.56
# calls a push button "button"), so the roles that the tests look for are told by their
# constants, and only the others by the library's own names.
ROLES = {getattr(Atspi.Role, constant): constant.lower().replace("_", " ")
         for constant in ("LABEL", "PUSH_BUTTON", "TOGGLE_BUTTON", "CHECK_BOX", "RADIO_BUTTON",
                          "SEPARATOR", "MENU", "MENU_BAR", "MENU_ITEM", "POPUP_MENU",
                          "CHECK_MENU_ITEM", "RADIO_MENU_ITEM", "FRAME", "DIALOG", "WINDOW",
                          "FILLER", "PANEL", "IMAGE", "APPLICATION")}


def rolename(node):
    return ROLES.get(node.get_role()) or node.get_role_name()


class Agent:
    def __init__(self, pid):
        self.pid = pid
        self.app = None
        # Control -> (node, the names it has had since the recording began).
        self.recordings = {}
        self.period = None  # seconds between two readings of the recorded controls

    # ---- finding things ------------------------------------------------------------------
    def application(self):
        if self.app is not None:
            try:
                self.app.clear_cache()
                if self.app.get_process_id() == self.pid:
                    return self.app
            except GLib.Error:
                pass
            self.app = None
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            try:
                if child is not None and child.get_process_id() == self.pid:
                    # The program changes its texts all the time; read them fresh on every call.
                    child.set_cache_mask(Atspi.Cache.NONE)
                    self.app = child
                    return child
            except GLib.Error:
                continue
        raise LookupError(f"no application with process id {self.pid} on the accessibility bus")

    def windows(self):
        return self.children(self.application())

    def window(self, name):
        for w in self.windows():
            if w.get_name() == name:
                return w
        raise LookupError(f"no window named {name!r}; there are {[w.get_name() for w in self.windows()]}")

    @staticmethod
    def children(node):
        # A child that went away between the count and the reading comes back as None.
        kids = (node.get_child_at_index(i) for i in range(node.get_child_count()))
        return [c for c in kids if c is not None]

    @staticmethod
    def indexed(node):
        """A node's children with their child indices, the ones later requests are given: a
        child that went away leaves its index unused rather than moving the others down."""
        kids = ((i, node.get_child_at_index(i)) for i in range(node.get_child_count()))
        return [(i, c) for i, c in kids if c is not None]

    def control(self, area, index):
        node = area.get_child_at_index(index)
        if node is None:
            raise LookupError(f"the client area has no child {index} (it has {area.get_child_count()})")
        return node

    @staticmethod
    def read(node, how):
        """A control's accessible name ("name") or the text it shows, through its Text
        interface ("text")."""
        if how == "name":
            return node.get_name()
        if how != "text":
            raise LookupError(f"a control is read by its name or its text, not by {how!r}")
        if "Text" not in node.get_interfaces():
            raise LookupError(f"{rolename(node)} {node.get_name()!r} offers no Text interface, "
                              f"only {node.get_interfaces()}: what it shows cannot be read")
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))

    def clientarea(self, window):
        """A window's client area: its first child that is not the menu bar."""
        areas = [c for c in self.children(self.window(window)) if c.get_role() != Atspi.Role.MENU_BAR]
        if not areas:
            raise LookupError(f"window {window!r} has no client area")
        return areas[0]

    def menuitem(self, window, path):
        bars = [c for c in self.children(self.window(window)) if c.get_role() == Atspi.Role.MENU_BAR]
        if not bars:
            raise LookupError(f"window {window!r} has no menu bar")
        node = bars[0]
        for depth, caption in enumerate(path):
            if depth > 0:
                # Below the menu bar, an item's commands hang from its popup menu.
                popups = [c for c in self.children(node) if c.get_role() in POPUPS]
                if not popups:
                    raise LookupError(f"menu item {path[:depth]} has no submenu")
                node = popups[0]
            items = self.children(node)
            found = [c for c in items if c.get_name() == caption]
            if not found:
                raise LookupError(
                    f"no menu item {caption!r} under {path[:depth] or 'the menu bar'}; "
                    f"there are {[c.get_name() for c in items]}")
            node = found[0]
        return node

    # ---- describing ----------------------------------------------------------------------
    @staticmethod
    def describe(node, states=True, actions=False):
        info = {"role": rolename(node), "name": node.get_name()}
        try:
            e = node.get_extents(SCREEN)
            info["rect"] = [e.x, e.y, e.width, e.height]
        except GLib.Error:
            info["rect"] = None
        if states:
            s = node.get_state_set()
            info["states"] = sorted(
                n for n, st in (("enabled", Atspi.StateType.ENABLED),
                                ("showing", Atspi.StateType.SHOWING),
                                ("visible", Atspi.StateType.VISIBLE),
                                ("focused", Atspi.StateType.FOCUSED),
                                ("focusable", Atspi.StateType.FOCUSABLE))
                if s.contains(st))
        if actions:
            info["actions"] = [node.get_action_name(i) for i in range(node.get_n_actions())]
        return info

    # ---- requests ------------------------------------------------------------------------
    def op_windows(self, _):
        return [self.describe(w) for w in self.windows()]

    def op_tree(self, req):
        """A window's children down to the given depth."""
        def walk(node, depth):
            info = self.describe(node, states=req.get("states", True))
            if depth > 0:
                info["children"] = [walk(c, depth - 1) for c in self.children(node)]
            return info
        return walk(self.window(req["window"]), req.get("depth", 1))

    def op_controls(self, req):
        """The controls of a window's client area, each with its child index."""
        area = self.clientarea(req["window"])
        return {"area": self.describe(area, states=False),
                "controls": [dict(self.describe(c, states=req.get("states", False)), index=i)
                             for i, c in self.indexed(area)]}

    def op_names(self, req):
        """The names of a window's client-area controls with the given child indices."""
        area = self.clientarea(req["window"])
        return [self.control(area, i).get_name() for i in req["indices"]]

    def op_read(self, req):
        """Client-area controls, each given as [child index, "name" or "text"], read that way."""
        area = self.clientarea(req["window"])
        return [self.read(self.control(area, i), how) for i, how in req["controls"]]

    def op_relations(self, req):
        """The relations of client-area controls (by child index): for each, every relation's
        type as at-spi names it ("label-for") and its targets, each with its own child index."""
        area = self.clientarea(req["window"])
        found = []
        for i in req["indices"]:
            relations = []
            for relation in self.control(area, i).get_relation_set() or []:
                targets = [relation.get_target(k) for k in range(relation.get_n_targets())]
                relations.append({"type": relation.get_relation_type().value_nick,
                                  "targets": [dict(self.describe(t, states=False), index=t.get_index_in_parent())
                                              for t in targets if t is not None]})
            found.append(relations)
        return found

    def op_menubar(self, req):
        window = self.window(req["window"])
        bars = [c for c in self.children(window) if c.get_role() == Atspi.Role.MENU_BAR]
        if not bars:
            return None
        bar = bars[0]
        return dict(self.describe(bar, states=False),
                    items=[c.get_name() for c in self.children(bar)])

    def op_menu(self, req):
        node = self.menuitem(req["window"], req["path"])
        info = self.describe(node, actions=True)
        popups = [c for c in self.children(node) if c.get_role() in POPUPS]
        if popups:
            info["items"] = [self.describe(c, actions=True) for c in self.children(popups[0])]
        return info

    def op_press(self, req):
        """Presses a menu item as a screen reader's user would."""
        return self.doaction(self.menuitem(req["window"], req["path"]))

    def op_act(self, req):
        """Presses a client-area control (by child index) or a window's control (by name)
        through its accessibility action, as a screen reader's activate does."""
        if "index" in req:
            node = self.clientarea(req["window"]).get_child_at_index(req["index"])
        else:
            found, todo = [], [self.window(req["window"])]
            while todo and not found:
                kids = self.children(todo.pop(0))
                found = [c for c in kids if c.get_name() == req["name"]]
                todo += kids
            if not found:
                raise LookupError(f"no {req['name']!r} in window {req['window']!r}")
            node = found[0]
        return self.doaction(node)

    @staticmethod
    def doaction(node):
        names = [node.get_action_name(i) for i in range(node.get_n_actions())]
        for wanted in ("press", "click", "activate"):
            for i, name in enumerate(names):
                if name.lower() == wanted:
                    return node.do_action(i)
        raise LookupError(f"{rolename(node)} {node.get_name()!r} offers no press or click action, only {names}")

    def op_dump(self, req):
        """The whole accessibility tree of the program, for the record of a failed test."""
        def walk(node, depth):
            info = self.describe(node, actions=True)
            if depth < 12:
                kids = self.children(node)
                if kids:
                    info["children"] = [walk(c, depth + 1) for c in kids if c is not None]
            return info
        return [walk(w, 0) for w in self.windows()]

    # ---- recording what controls go through ----------------------------------------------
    # A picture may show for a moment only (a disc turning over for 170 ms), and the program may
    # have moved on before a request sent after the action that caused it is even read. So a
    # recording begins before the action: it reads the controls at once, and then again every
    # few milliseconds whenever no request is being answered, the action included (on Wayland
    # the press of a square is itself a request).
    def op_record(self, req):
        """Starts recording a window's client-area controls, each given as [child index, "name"
        or "text"] and read that way every `period` seconds. A control is recorded one way at a
        time."""
        area = self.clientarea(req["window"])
        nodes = {i: (self.control(area, i), how) for i, how in req["controls"]}
        clash = [i for i, (_, how) in nodes.items() if i in self.recordings and self.recordings[i][1] != how]
        if clash:
            raise LookupError(f"controls {clash} are already recorded the other way")
        # Read once before anything is recorded: a control that cannot be read the way asked
        # fails the request, not the readings between requests, which go unanswered.
        first = {i: self.read(node, how) for i, (node, how) in nodes.items()}
        for i, (node, how) in nodes.items():
            self.recordings[i] = (node, how, [first[i]])
        self.period = min(self.period or 1.0, req.get("period", 0.003))
        return {str(i): first[i] for i in nodes}

    def op_recorded(self, req):
        """Ends a recording: every distinct name or text each control had since it began, in
        order.

        With `until`, waits first (up to `timeout` seconds) until control `index` has had a
        reading that matches it."""
        indices = req["indices"]
        missing = [i for i in indices if i not in self.recordings]
        if missing:
            raise LookupError(f"no recording of controls {missing}")
        if "until" in req:
            pattern = re.compile(req["until"])
            seen = self.recordings[req["index"]][2]
            deadline = time.monotonic() + req.get("timeout", 5.0)
            while not any(pattern.search(n or "") for n in seen) and time.monotonic() < deadline:
                time.sleep(self.period)
                self.poll()
        self.poll(indices)
        found = {str(i): self.recordings[i][2] for i in indices}
        for i in indices:
            del self.recordings[i]
        if not self.recordings:
            self.period = None
        return found

    def poll(self, indices=None):
        for i in self.recordings if indices is None else indices:
            node, how, seen = self.recordings[i]
            value = self.read(node, how)
            if not seen or seen[-1] != value:
                seen.append(value)


def waitforinput(fd, timeout):
    """True once `fd` has something to read, False after `timeout` seconds (None: no limit)."""
    return bool(select.select([fd], [], [], timeout)[0])


def main():
    agent = Agent(int(sys.argv[1]))
    # Requests come one a line. While a recording runs, the time between them goes to reading
    # the recorded controls.
    fd = sys.stdin.fileno()
    pending = b""
    while True:
        while b"\n" not in pending:
            if not waitforinput(fd, agent.period):
                try:
                    agent.poll()
                except (GLib.Error, LookupError):
                    pass  # the program or the control went away; the next request tells the test
                continue
            chunk = os.read(fd, 65536)
            if not chunk:
                return
            pending += chunk
        line, pending = pending.split(b"\n", 1)
        req = json.loads(line)
        try:
            result = getattr(agent, "op_" + req["op"])(req)
            answer = {"ok": True, "result": result}
        except (LookupError, GLib.Error) as error:
            answer = {"ok": False, "error": str(error)}
        sys.stdout.write(json.dumps(answer, ensure_ascii=False) + "\n")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
