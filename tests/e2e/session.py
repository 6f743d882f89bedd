"""The real program in a private desktop session, and a test case that drives it as a person would.

Each test gets its own display server, its own D-Bus session with the accessibility bus
(at-spi-bus-launcher, which brings up at-spi2-registryd), and the program started in a fresh
working directory. The display server is one of three kinds, chosen by RUMONA_E2E_SESSION:

- "x11": a bare X server (Xvfb) with no window manager;
- "mutter": the same X server managed by GNOME's window manager, which frames the windows;
- "wayland": a headless Wayland compositor (weston) with the program on Qt's Wayland platform.

Menu commands go through the accessibility tree (the way a screen reader's user chooses them) or
the keyboard, squares are clicked with the mouse where they stand on the screen, texts are read
from the accessibility tree (what a label shows through its Text interface, what a screen reader
says of a control by its accessible name) and colours from pictures of the program's windows: on
X each window as the server holds it for that window, on Wayland a screenshot of the whole output. On Wayland
no client can move the pointer, type or learn where the compositor put a window: there squares
and buttons are pressed through their accessibility actions, and windows are found on the
screenshots. A test that types on Wayland has weston run as a window of an X server instead of
headless, and types into that window, as a keyboard would into the compositor.

A test may also have Orca listen (ScreenReader): it starts before the program, in the session's
D-Bus session with a home of its own, and what it speaks is read from its debug file.

Every process a session starts carries a token in its environment; closing the session ends
them by their process ids, including those started on its behalf (the accessibility bus and
its registry), so nothing outlives the test.
"""

import json
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
# The accessibility library comes with Debian's python, not with any other python on PATH.
SYSTEM_PYTHON = os.environ.get("RUMONA_E2E_PYTHON", "/usr/bin/python3")
LAUNCHER_PLACES = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")

KINDS = ("x11", "mutter", "wayland")
SCREEN_SIZE = (1024, 768)
# The Wayland desktop is one flat colour, so that a window stands out from it on a screenshot.
WAYLAND_DESKTOP = 0x204060

CAPTION = "ルモナ"
WELCOME = "ルモナ を楽しんでください。 "
EDIT_HINT = "試合中でないのでコマ配置の変更が可能です。"


def _layout():
    """The windows' layout in pixels, as the build wrote it from the program's own table."""
    path = os.environ.get("RUMONA_E2E_LAYOUT", "")
    try:
        with open(path) as f:
            return json.load(f)
    except OSError as error:
        raise RuntimeError(f"RUMONA_E2E_LAYOUT must name the layout that the build writes "
                           f"(layout.json in the build's tests/e2e), not {path!r}: {error}") from None


LAYOUT = _layout()
PLACES = LAYOUT["stage"]["places"]
CLIENT_SIZE = tuple(LAYOUT["stage"]["client"])
SPLASH_SIZE = tuple(LAYOUT["splash"]["client"])
DIALOG_SIZE = tuple(LAYOUT["version"]["client"])
# The splash and the version dialog have a thin fixed border outside their client areas.
BORDERS = range(1, 5)


def offcentre(outer, area=None):
    """How far an outer rectangle stands from the centre of `area` (x, y, width, height), by
    default the whole screen, across and down."""
    x, y, w, h = area or (0, 0) + SCREEN_SIZE
    return (outer[0] - x - (w - outer[2]) / 2, outer[1] - y - (h - outer[3]) / 2)


def bordered(size, rect):
    """True when `rect` is a window of client size `size`, with or without its thin border."""
    extra = (rect[2] - size[0], rect[3] - size[1])
    return extra[0] == extra[1] and extra[0] in (0,) + tuple(2 * b for b in BORDERS)


LABELS = {key: tuple(PLACES[key])
          for key in ("turn", "blackcount", "whitecount", "portrait", "message", "message2")}
# The side labels, read as they show it: their accessible names say more ("黒コマ 3" for a count
# that shows "3"). The message lines are named by what they show, and the portrait, a picture, is
# read by its name like a square.
SHOWN = ("turn", "blackcount", "whitecount")
# The headings over the side labels, each with the label it stands over.
HEADINGS = {heading: (tuple(PLACES[heading]), control)
            for heading, control in (("turnheading", "turn"), ("blackheading", "blackcount"),
                                     ("whiteheading", "whitecount"), ("portraitheading", "portrait"))}


def squarerect(index):
    """Where square `index` (0..63, a1 at the top left) stands in the client area."""
    return tuple(LAYOUT["stage"]["squares"][index])


def slotfile(n):
    """The file of board slot n in the game's working directory, as the game names it."""
    return f"data{n}.dat"


def squarename(index):
    return "abcdefgh"[index % 8] + str(index // 8 + 1)


def square(name):
    """The index of a square given as column letter and row digit, e.g. "d3"."""
    return "abcdefgh".index(name[0]) + 8 * (int(name[1]) - 1)


# ---- screenshots ------------------------------------------------------------------------------

class Screenshot:
    """An RGB picture: of the whole screen, read from the X server or from the PNG that weston's
    screenshooter wrote, or of one X window as that window holds it. `left` and `top` tell where
    its top-left pixel stands on the screen."""

    left = top = 0

    @classmethod
    def grab(cls, display, path, window=None):
        """The X screen's root window, or X window `window` by itself, as the server holds it,
        kept as a PNG at `path`.

        Read straight from the server: ImageMagick's import walks every window a window
        manager has made and takes more than a second for it under mutter. A window is read
        from itself rather than from the screen: under a compositing window manager it draws
        into a picture of its own, which the manager copies to the screen when it gets round to
        it, under load seconds later, now and then never for a part of it; the window's own
        picture is what the program drew. Without a compositor it is what the screen shows."""
        from Xlib import X, display as xdisplay, error as xerror  # python3-xlib, for Debian's python
        connection = xdisplay.Display(display)
        try:
            screen = connection.screen()
            if window is None:
                drawable, left, top = screen.root, 0, 0
                width, height, depth = screen.width_in_pixels, screen.height_in_pixels, screen.root_depth
            else:
                drawable = connection.create_resource_object("window", window)
                geometry = drawable.get_geometry()
                width, height, depth = geometry.width, geometry.height, geometry.depth
                place = screen.root.translate_coords(drawable, 0, 0)
                left, top = place.x, place.y
            data = drawable.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
        except xerror.XError as error:
            # A window that went away (or was never mapped) has no picture to read.
            what = "the screen" if window is None else f"window {window}"
            raise SessionError(f"the X server gave no picture of {what}: {error}") from None
        finally:
            connection.close()
        if depth not in (24, 32) or len(data) != width * height * 4:
            raise SessionError(f"the X server gave {len(data)} bytes for {width}x{height} pixels of depth {depth}")
        from PIL import Image  # python3-pil, for Debian's python
        # 24-bit and 32-bit depths come as blue, green, red and a padding or alpha byte per pixel.
        shot = cls.__new__(cls)
        shot.path, shot.left, shot.top = path, left, top
        shot._take(Image.frombytes("RGB", (width, height), bytes(data), "raw", "BGRX"))
        shot.image.save(path)
        return shot

    def __init__(self, path):
        from PIL import Image
        self.path = path
        with Image.open(path) as picture:
            self._take(picture.convert("RGB"))

    def _take(self, image):
        self.image, (self.width, self.height) = image, image.size
        self._pixels = image.load()
        # Row by row as bytes, three to a pixel, for the scans that read a whole row at a time.
        data, stride = image.tobytes(), self.width * 3
        self.rows = [data[y * stride:(y + 1) * stride] for y in range(self.height)]

    def pixel(self, x, y):
        return self._pixels[x, y]

    def onscreen(self, x, y):
        """The pixel that shows at point (x, y) of the screen."""
        return self.pixel(x - self.left, y - self.top)

    def background(self):
        """The colour that most of the screen's edge shows: the desktop's."""
        edge = {}
        for x in range(self.width):
            for y in (0, self.height - 1):
                c = self.pixel(x, y)
                edge[c] = edge.get(c, 0) + 1
        return max(edge, key=edge.get)

    def count(self, rect, colour):
        x0, y0, w, h = rect
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w) if self.pixel(x, y) == colour)


# ---- the session ------------------------------------------------------------------------------

class SessionError(RuntimeError):
    pass


# The program's language is gettext's choice by the environment: LANGUAGE, LC_ALL, LC_MESSAGES,
# LANG. A session takes none of them from whoever runs the tests (LANGUAGE counts even under
# C.UTF-8) and starts the program under C.UTF-8, today's Japanese, unless a test asks for a
# locale of its own.
JAPANESE = {"LANG": "C.UTF-8"}


class Session:
    def __init__(self, program, artifacts, kind="x11", locale=None, screenreader=False, typing=False, panel=0):
        if kind not in KINDS:
            raise SessionError(f"no session of kind {kind!r}; there are {KINDS}")
        self.kind = kind
        self.program = program
        self.artifacts = artifacts
        self.token = uuid.uuid4().hex
        self.root = tempfile.mkdtemp(prefix="rumona-e2e-")
        self.workdir = os.path.join(self.root, "work")
        self.runtime = os.path.join(self.root, "runtime")
        os.mkdir(self.workdir)
        os.mkdir(self.runtime, 0o700)
        self.processes = []  # (what, Popen) in start order
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_RUNTIME", "DISPLAY", "WAYLAND",
                                         "LANG", "LC_"))}
        self.env.update(RUMONA_E2E_TOKEN=self.token, XDG_RUNTIME_DIR=self.runtime)
        self.env.update(JAPANESE if locale is None else locale)
        self.display = None
        self.game = None
        self.agent = None
        self.logs = {}
        # Orca, when the test listens to what a screen reader says: a ScreenReader once started.
        self.screenreader = screenreader
        self.reader = None
        # On Wayland, whether the test types: weston then runs in a window of an X server, and
        # passes on to the program the keys that the X server gets.
        self.typing = typing
        # The height of a panel that reserves the top of the screen under a window manager, if any.
        self.panel = panel

    # ---- starting ------------------------------------------------------------------------
    def spawn(self, what, argv, **kwargs):
        log = open(os.path.join(self.root, what + ".log"), "wb")
        self.logs[what] = log.name
        kwargs.setdefault("stdout", log)
        kwargs.setdefault("stderr", log)
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        try:
            proc = subprocess.Popen(argv, env=kwargs.pop("env", self.env), **kwargs)
        except FileNotFoundError:
            raise SessionError(f"{argv[0]} is missing: scripts/setup test installs it") from None
        finally:
            log.close()
        self.processes.append((what, proc))
        return proc

    def start(self):
        platform = self.startdesktop()
        game_env = dict(self.env, QT_QPA_PLATFORM=platform, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        QT_ACCESSIBILITY="1")
        self.game = self.spawn("rumona", [self.program], env=game_env, cwd=self.workdir)
        self.started = time.monotonic()
        self.agent = self.spawn("agent", [SYSTEM_PYTHON, os.path.join(HERE, "atspi_agent.py"),
                                          str(self.game.pid)],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def startdesktop(self):
        """The display server, the buses and Orca if the test listens: all but the program, which
        another program (a browser) may stand in for. Gives Qt's platform for the server."""
        if self.kind == "wayland":
            if self.typing:
                self._startx()
            self._startbus()
            self._startweston()
            platform = "wayland"
        else:
            self._startx()
            self._startbus()
            if self.kind == "mutter":
                self._startmutter()
            if self.panel:
                self._startpanel()
            platform = "xcb"
        if self.screenreader:
            # Before the program, so that the program knows from its start that someone listens.
            self.reader = ScreenReader(self)
        return platform

    def _startx(self):
        # The X server picks a free display itself and tells us which.
        reader, writer = os.pipe()
        self.spawn("xvfb", ["Xvfb", "-displayfd", str(writer), "-screen", "0", "%dx%dx24" % SCREEN_SIZE,
                            "-nolisten", "tcp", "-noreset"], pass_fds=[writer])
        os.close(writer)
        try:
            number = self._readline(reader, 10, "Xvfb did not report its display")
        finally:
            os.close(reader)
        self.display = ":" + number
        self.env["DISPLAY"] = self.display

    def _startbus(self):
        bus = self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                  "--print-address=1"], stdout=subprocess.PIPE)
        address = self._readline(bus.stdout.fileno(), 10, "the D-Bus session did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

        launcher = next((p for p in LAUNCHER_PLACES if os.access(p, os.X_OK)), None)
        if launcher is None:
            raise SessionError("at-spi-bus-launcher is missing: install at-spi2-core")
        self.spawn("atspi", [launcher, "--launch-immediately"])
        self._until(lambda: self._hasowner("org.a11y.Bus"), 10, "the accessibility bus did not start")

    def _startmutter(self):
        self.spawn("mutter", ["mutter", "--x11", "--replace", "--sm-disable"])
        # A window manager that has taken over the screen names itself on the root window; only
        # then does the program's first window go through it.
        def managing():
            if self.processes[-1][1].poll() is not None:
                raise SessionError("mutter ended: " + self.log("mutter")[-2000:])
            return "window id #" in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
        self._until(managing, 20, "mutter did not take over the screen")

    def _startpanel(self):
        # Only a window manager makes a work area of what the panels leave free.
        if self.kind != "mutter":
            raise SessionError(f"a panel reserves nothing in a session of kind {self.kind!r}")
        panel = self.spawn("panel", [SYSTEM_PYTHON, os.path.join(HERE, "panel.py"), str(self.panel)])
        free = (0, self.panel, SCREEN_SIZE[0], SCREEN_SIZE[1] - self.panel)

        def reserved():
            if panel.poll() is not None:
                raise SessionError("the panel ended: " + self.log("panel")[-2000:])
            return self.workarea() == free
        self._until(reserved, 20, f"the window manager did not take the panel's strip out of its work area {free}")

    def _startweston(self):
        # Headless, drawn in memory by the CPU; the debugging protocol lets the test take
        # screenshots. The desktop is a flat colour with no panel, so windows are easy to find,
        # and windows come and go without fading, so a screenshot shows only what is up.
        config = os.path.join(self.root, "weston.ini")
        with open(config, "w") as f:
            f.write("[core]\nidle-time=0\n\n[shell]\nbackground-color=0xff%06x\n"
                    "panel-position=none\nlocking=false\nanimation=none\nclose-animation=none\n"
                    "startup-animation=none\nfocus-animation=none\n" % WAYLAND_DESKTOP)
        socket = "wayland-rumona"
        backend = "x11-backend.so" if self.typing else "headless-backend.so"
        self.spawn("weston", ["weston", "--backend=" + backend, "--use-pixman", "--debug",
                              "--width=%d" % SCREEN_SIZE[0], "--height=%d" % SCREEN_SIZE[1],
                              "--socket=" + socket, "--config=" + config])
        weston = self.processes[-1][1]

        def up():
            if weston.poll() is not None:
                raise SessionError("weston ended: " + self.log("weston")[-2000:])
            # The desktop is drawn once the shell's own client has set up its background.
            return os.path.exists(os.path.join(self.runtime, socket)) and "launching" in self.log("weston")
        self._until(up, 20, "weston did not open its socket")
        self.env["WAYLAND_DISPLAY"] = socket
        if not self.typing:
            self.env.pop("DISPLAY", None)
            return
        # The keys go to weston's window, which takes the X server's focus now, before any client
        # is there. Each change of that focus has weston take the keyboard from its clients and
        # give it back; done while the program runs, under load the program was now and then
        # left inactive, with the keys that followed lost.
        self.x("xdotool", "search", "--sync", "--class", "Weston Compositor", "windowfocus", "--sync")

    @staticmethod
    def _readline(fd, timeout, failure):
        deadline = time.monotonic() + timeout
        data = b""
        os.set_blocking(fd, False)
        while b"\n" not in data:
            if time.monotonic() > deadline:
                raise SessionError(failure)
            try:
                chunk = os.read(fd, 4096)
            except BlockingIOError:
                chunk = None
            if chunk == b"":
                raise SessionError(failure)
            if chunk:
                data += chunk
            else:
                time.sleep(0.02)
        return data.split(b"\n")[0].decode().strip()

    def _hasowner(self, name):
        out = subprocess.run(["dbus-send", "--bus=" + self.env["DBUS_SESSION_BUS_ADDRESS"],
                              "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                             env=self.env, capture_output=True, text=True)
        return "boolean true" in out.stdout

    @staticmethod
    def _until(check, timeout, failure):
        deadline = time.monotonic() + timeout
        while not check():
            if time.monotonic() > deadline:
                raise SessionError(failure)
            time.sleep(0.05)

    # ---- closing -------------------------------------------------------------------------
    def close(self):
        if self.agent is not None and self.agent.stdin:
            try:
                self.agent.stdin.close()
            except OSError:
                pass
        if self.reader is not None:
            self.reader.stop()
        # The game first, the servers it talks to last.
        for what, proc in reversed(self.processes):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(3)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
            if proc.stdout:
                proc.stdout.close()
        # Whatever was started on the session's behalf (the accessibility bus, its registry).
        for pid in self.strays():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.root, ignore_errors=True)
        deadline = time.monotonic() + 5
        while (left := self.strays()) and time.monotonic() < deadline:
            time.sleep(0.05)
        if left:
            raise SessionError(f"processes of the test session outlived it: {left}")

    def strays(self):
        marker = b"RUMONA_E2E_TOKEN=" + self.token.encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if marker in f.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                continue
        return found

    def log(self, what):
        try:
            with open(self.logs[what], "rb") as f:
                return f.read().decode(errors="replace")
        except (KeyError, OSError):
            return ""

    # ---- the accessibility tree ----------------------------------------------------------
    def ask(self, op, **args):
        if self.agent is None:
            raise SessionError("the accessibility reader was not started: the session did not come up")
        if self.agent.poll() is not None:
            raise SessionError("the accessibility reader ended: " + self.log("agent")[-2000:])
        self.agent.stdin.write((json.dumps(dict(args, op=op), ensure_ascii=False) + "\n").encode())
        self.agent.stdin.flush()
        # A program that hangs must fail the test, not stall it.
        if not select.select([self.agent.stdout], [], [], 30)[0]:
            raise SessionError(f"the accessibility tree did not answer {op} within 30 s")
        line = self.agent.stdout.readline()
        if not line:
            raise SessionError("the accessibility reader ended: " + self.log("agent")[-2000:])
        answer = json.loads(line)
        if not answer["ok"]:
            raise LookupError(answer["error"])
        return answer["result"]

    # ---- the display server --------------------------------------------------------------
    def x(self, *argv, check=True, cwd=None):
        """Runs a client of the display server in the session and gives what it printed."""
        out = subprocess.run(list(argv), env=self.env, capture_output=True, text=True, timeout=20, cwd=cwd)
        if check and out.returncode != 0:
            raise SessionError(f"{' '.join(argv)} failed: {out.stderr.strip()}")
        return out.stdout

    def visible(self):
        """The program's X windows that a person can see, as (id, title, (x, y, width, height)):
        mapped, and not made fully transparent (as a window is while it waits for its frame)."""
        out = self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid), check=False)
        found = []
        for w in (int(w) for w in out.split()):
            try:
                opacity = self.x("xprop", "-id", str(w), "_NET_WM_WINDOW_OPACITY", check=False)
                if re.search(r"=\s*0\s*$", opacity):
                    continue
                title = self.x("xdotool", "getwindowname", str(w)).rstrip("\n")
                found.append((w, title, self.geometry(w)))
            except SessionError:
                continue  # gone in the meantime
        return found

    def rootproperty(self, name, window=None):
        """The numbers of a window's property (the root window's by default), as xprop tells them."""
        out = self.x("xprop", *(("-id", str(window)) if window else ("-root",)), name, check=False)
        # "NAME(CARDINAL) = 1, 2" for numbers, "NAME(WINDOW): window id # 0x1, 0x2" for windows.
        found = re.search(r"^[^=:]*[=:]\s*(.*)$", out.strip())
        return [int(v, 0) for v in re.findall(r"0x[0-9a-f]+|\d+", found.group(1))] if found else []

    def workarea(self):
        """The first desktop's work area that the window manager tells, (x, y, width, height)."""
        area = self.rootproperty("_NET_WORKAREA")
        return tuple(area[:4]) if len(area) >= 4 else None

    def netstate(self, window):
        """The states of an X window in _NET_WM_STATE, without their common prefix."""
        out = self.x("xprop", "-id", str(window), "_NET_WM_STATE", check=False)
        return sorted(re.findall(r"_NET_WM_STATE_(\w+)", out))

    def focus(self):
        """The X window that has the focus: under a window manager the one it made active, on a
        bare server the one that holds the server's input focus."""
        if self.kind == "mutter":
            active = self.rootproperty("_NET_ACTIVE_WINDOW")
            return active[0] if active else None
        out = self.x("xdotool", "getwindowfocus", check=False).strip()
        return int(out) if out.isdigit() else None

    def stacking(self, windows):
        """The given X windows in their stacking order, bottom first: under a window manager as
        it tells it, on a bare server as the root window holds its children."""
        if self.kind == "mutter":
            order = self.rootproperty("_NET_CLIENT_LIST_STACKING")
        else:
            from Xlib import display as xdisplay
            connection = xdisplay.Display(self.display)
            try:
                order = [w.id for w in connection.screen().root.query_tree().children]
            finally:
                connection.close()
        return [w for w in order if w in windows]

    def closewindow(self, window):
        """Asks an X window to close as a window's close button does: under a window manager
        through the manager (_NET_CLOSE_WINDOW), which then asks the window; on a bare server
        the window itself (WM_DELETE_WINDOW)."""
        from Xlib import X, display as xdisplay, protocol
        connection = xdisplay.Display(self.display)
        try:
            target = connection.create_resource_object("window", window)
            root = connection.screen().root
            if self.kind == "mutter":
                # Sent as a pager would (source 2), at the current time.
                message = protocol.event.ClientMessage(
                    window=target, client_type=connection.intern_atom("_NET_CLOSE_WINDOW"),
                    data=(32, [X.CurrentTime, 2, 0, 0, 0]))
                root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
            else:
                message = protocol.event.ClientMessage(
                    window=target, client_type=connection.intern_atom("WM_PROTOCOLS"),
                    data=(32, [connection.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
                target.send_event(message, event_mask=X.NoEventMask)
            # A round trip, so that the server has taken the request before the connection goes.
            connection.sync()
        finally:
            connection.close()

    def geometry(self, window):
        """(x, y, width, height) of an X window on the screen, as xwininfo tells it."""
        out = self.x("xwininfo", "-id", str(window))
        value = {k: int(re.search(k + r":\s+(-?\d+)", out).group(1))
                 for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"])

    def frame(self, window):
        """The window manager's frame round an X window (left, right, top, bottom); none without one."""
        out = self.x("xprop", "-id", str(window), "_NET_FRAME_EXTENTS", check=False)
        found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(v) for v in found.groups()) if found else (0, 0, 0, 0)

    def outer(self, window):
        """An X window's outer rectangle on the screen, the window manager's frame included."""
        x, y, w, h = self.geometry(window)
        left, right, top, bottom = self.frame(window)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def screenshot(self, path, window=None):
        """The whole screen, or on X with `window` that X window's own picture, kept at `path`."""
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if self.kind != "wayland":
            try:
                return Screenshot.grab(self.display, path, window)
            except ImportError:
                raise SessionError("python3-xlib is missing: scripts/setup test installs it") from None
        # weston's screenshooter writes the whole output, named by the time, where it runs; no
        # Wayland client can read another's window by itself.
        if window is not None:
            raise SessionError("on Wayland there is no picture of one window, only of the whole output")
        where = tempfile.mkdtemp(dir=self.root)
        self.x("weston-screenshooter", cwd=where)
        shots = os.listdir(where)
        if len(shots) != 1:
            raise SessionError(f"weston-screenshooter left {shots}")
        shutil.move(os.path.join(where, shots[0]), path)
        os.rmdir(where)
        return Screenshot(path)


# ---- a screen reader --------------------------------------------------------------------------

# Orca writes what it speaks to its debug file as lines "SPEECH OUTPUT: 'text'", which is what a
# test hears; but the file that --debug-file opens is written through a block buffer, where the
# last words can stay for as long as Orca has nothing more to say. So Orca is started with its
# debug file opened here, line by line, at the level that holds the speech without every
# event's details. Orca 43 and 48 keep the file and the level in the same two settings, and
# leave them as they are when no --debug-file is given.
ORCA_LAUNCHER = """
import runpy, sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")
sys.argv[1:] = []
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""
# What Orca writes as it enters its main loop, once its listeners are registered: "Starting
# ATSPI registry." (Orca 43), "Starting Atspi main event loop" (48).
ORCA_READY = re.compile(r"ORCA: Starting ATSPI", re.IGNORECASE)
# One utterance: its text, then the voice when it is not the default one and the voice's
# settings (Orca 43 "'text'{...}", Orca 48 "'text' {...}"). The text may hold quotes itself.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?: ?\{.*\})?$")


def ownprocessids():
    """The command that runs a program in a process id namespace of its own, or none where the
    system allows none.

    Orca will not start while another Orca of the same user runs anywhere it can see (a person's
    own, or another test's), and with --replace it would kill that one; in a namespace of its own
    it sees none. As root the namespace needs nothing more; another user maps itself into a user
    namespace for it."""
    argv = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.getuid() != 0:
        argv.insert(1, "--map-current-user")
    try:
        works = subprocess.run(argv + ["true"], capture_output=True, timeout=20).returncode == 0
    except (FileNotFoundError, subprocess.TimeoutExpired):
        works = False
    return argv if works else []


class ScreenReader:
    """Orca in the session, with a home of its own so that nobody's settings count, and what it
    has spoken so far, utterance by utterance.

    On Wayland the session must be one that types: Orca 43 reads the keyboard map from an X
    server, as it would from Xwayland on a desktop, and only that session has one."""

    def __init__(self, session):
        self.session = session
        home = os.path.join(session.root, "home")
        os.mkdir(home)
        env = dict(session.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"),
                   XDG_STATE_HOME=os.path.join(home, ".local", "state"),
                   # Nothing Orca sets in GSettings outlives it, nor starts a settings service.
                   GSETTINGS_BACKEND="memory")
        self.path = os.path.join(session.root, "orca-debug.log")
        session.logs["orca-debug"] = self.path
        self.lines = []
        self.utterances = []
        self.read = 0
        self.pending = b""
        self.proc = session.spawn("orca", ownprocessids() + [SYSTEM_PYTHON, "-c", ORCA_LAUNCHER, self.path],
                                  env=env)

        def ready():
            self.update()
            if self.proc.poll() is not None:
                raise SessionError(f"Orca ended with status {self.proc.returncode}: "
                                   + session.log("orca")[-2000:] + "\n".join(self.lines[-20:]))
            return any(ORCA_READY.search(line) for line in self.lines)
        session._until(ready, 60, "Orca did not start listening")

    def stop(self):
        """Ends Orca at once. In a namespace of its own it is the namespace's first process, and
        the unshare that waits for it ignores a request to terminate; killed, unshare takes Orca
        with it, and Orca everything else in the namespace (its speech server)."""
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()

    def update(self):
        """Reads what Orca has written since the last reading, whole lines only."""
        try:
            with open(self.path, "rb") as f:
                f.seek(self.read)
                data = f.read()
        except FileNotFoundError:
            return
        self.read += len(data)
        data = self.pending + data
        cut = data.rfind(b"\n") + 1
        self.pending = data[cut:]
        for line in data[:cut].decode("utf-8", errors="replace").splitlines():
            self.lines.append(line)
            found = UTTERANCE.search(line)
            if found:
                self.utterances.append(found.group(1))

    def spoken(self):
        """Every utterance so far, in order."""
        self.update()
        return list(self.utterances)


# ---- the test case ----------------------------------------------------------------------------

class GameTest(unittest.TestCase):
    """Starts the program for each test and waits until the splash has made way for the main window."""

    kind = os.environ.get("RUMONA_E2E_SESSION", "x11")
    program = os.environ.get("RUMONA_PROGRAM", "")
    # Whether Orca runs in the session, listening to the program; whether the test types on
    # Wayland too.
    screenreader = False
    typing = False
    # The height of a panel along the top of the screen, started before the program (mutter only).
    panel = 0
    # The program's locale (None: today's Japanese) and the main window's caption under it.
    locale = None
    caption = CAPTION
    artifacts = os.environ.get("RUMONA_E2E_ARTIFACTS") or os.path.join(tempfile.gettempdir(), "rumona-e2e-shots")
    wait_timeout = 15.0

    def setUp(self):
        if not self.program or not os.access(self.program, os.X_OK):
            self.fail(f"RUMONA_PROGRAM must name the rumona binary, not {self.program!r}")
        self.shots = 0
        self.session = Session(self.program, self.artifacts, self.kind, self.locale, self.screenreader,
                               self.typing, self.panel)
        self.addCleanup(self.session.close)
        self.addCleanup(self.keepevidence)  # cleanups run last-in first-out: before the close
        try:
            self.session.start()
        except SessionError as error:
            self.fail(f"the test session did not start: {error}")
        self.splash = self.until(lambda: self.splashwindow(), "the splash window to appear")
        self.splashshown()
        self.window = self.until(lambda: self.mainwindow(explain=True), "the main window to replace the splash")
        self.shown = time.monotonic()
        self.firstplace = self.session.outer(self.window) if self.x11 else None
        self.origin = self.clientorigin()
        self.place = self.findcontrols()
        if self.session.kind == "mutter":
            # A window manager gives a new window the focus as it maps it; wait for that, as a
            # person sees the window come up before they click into it.
            self.until(self.hasfocus, "the main window to get the focus from the window manager")
            # And the pointer comes into the window before the first click, as a hand brings it
            # there: under mutter a first click that jumps the pointer in from outside the window
            # was now and then lost (about one run in four); moving in first never lost one.
            self.session.x("xdotool", "mousemove", "--sync", str(self.origin[0] + 2), str(self.origin[1] + 2))
            time.sleep(0.2)

    def hasfocus(self):
        out = self.session.x("xdotool", "getactivewindow", check=False).strip()
        return out.isdigit() and int(out) == self.window

    @property
    def x11(self):
        return self.session.kind != "wayland"

    def splashshown(self):
        """Called once the splash is on the screen, for a test to look at it while it stands."""

    def failed(self):
        """Whether the case has failed, in setUp or in the test."""
        outcome = getattr(self, "_outcome", None)
        # Python 3.11 records a failed assertion in the result and leaves the outcome's success
        # set; look in both.
        result = getattr(outcome, "result", None)
        return outcome is not None and (not outcome.success or any(
            test is self for test, _ in (result.failures + result.errors if result is not None else [])))

    def keeplogs(self, *whats):
        """The session's logs `whats`, under the build folder beside the screenshots."""
        for what in whats:
            text = self.session.log(what)
            if text:
                os.makedirs(self.artifacts, exist_ok=True)
                name = re.sub(r"[^\w.-]+", "_", f"{self.session.kind}.{self.id().split('.', 1)[-1]}-{what}.log")
                with open(os.path.join(self.artifacts, name), "w") as f:
                    f.write(text)

    def keepevidence(self):
        """After a failure, in setUp or in the test: a screenshot and the logs under the build folder."""
        if self.failed():
            if self.shots == 0:
                self.shoot("failed")
                if self.x11 and getattr(self, "window", None):
                    # The main window's own picture beside the screen's: under a compositor
                    # the two can differ, and which one was wrong tells where to look.
                    self.shoot("failed-window", window=self.window)
            # And what a screen reader would find, on every kind of session.
            try:
                tree = self.session.ask("dump")
            except (LookupError, SessionError) as error:
                tree = {"error": str(error)}
            os.makedirs(self.artifacts, exist_ok=True)
            name = re.sub(r"[^\w.-]+", "_", f"{self.session.kind}.{self.id().split('.', 1)[-1]}-atspi.json")
            with open(os.path.join(self.artifacts, name), "w") as f:
                json.dump(tree, f, ensure_ascii=False, indent=1)
            # What the program and the accessibility reader printed goes with the screenshot.
            self.keeplogs("rumona", "agent", "mutter", "weston", "orca", "orca-debug")

    # ---- windows -------------------------------------------------------------------------
    def splashwindow(self):
        # The splash has no caption of its own; it is the program's window of the splash's size.
        if not self.x11:
            return next(("splash" for w in self.session.ask("windows")
                         if "showing" in w["states"] and w["name"] == "" and bordered(SPLASH_SIZE, w["rect"])),
                        None)
        return next((w for w, _, g in self.session.visible() if bordered(SPLASH_SIZE, g)), None)

    def mainwindow(self, explain=False):
        """The main window once it is up and the splash has gone; with `explain`, what is up
        instead is raised as a LookupError.

        On X it is the program's X window; on Wayland, where a client sees no window of its
        own on the screen, the accessibility tree tells that it is up."""
        if not self.x11:
            shown = [(w["name"], w["rect"]) for w in self.session.ask("windows") if "showing" in w["states"]]
        else:
            shown = [(title, g) for _, title, g in self.session.visible()]
        if any(title == "" and bordered(SPLASH_SIZE, g) for title, g in shown):
            return None
        hits = [i for i, (title, g) in enumerate(shown) if title == self.caption and g[2] == CLIENT_SIZE[0]]
        if not hits and shown and explain:
            # Say what is there instead, so that a wrong caption or size reads plainly.
            raise LookupError(f"no window captioned {self.caption!r} and {CLIENT_SIZE[0]} pixels wide; "
                              f"the program shows {shown}")
        if not hits:
            return None
        return self.session.visible()[hits[0]][0] if self.x11 else "main"

    def clientorigin(self):
        """The client area's top-left corner on the screen: the window's place, below the menu bar.

        The window is mapped first and centred right after, so this waits until the place that
        X reports and the place that the accessibility tree reports agree. On Wayland the
        accessibility tree counts from the window's own corner, and the place on the screen is
        found on a screenshot.
        """
        def probe():
            bar = self.session.ask("menubar", window=self.caption)
            if not bar:
                raise LookupError("the main window has no menu bar")
            area = self.session.ask("controls", window=self.caption)["area"]["rect"]
            if not self.x11:
                return (tuple(area[:2]), tuple(area[:2])), tuple(area[2:])
            x, y, _, _ = self.session.geometry(self.window)
            origin = (x, y + bar["rect"][3])
            if tuple(area[:2]) != origin:
                raise LookupError(f"the client area stands at {area[:2]}, not below the menu bar at {origin}")
            return (origin, origin), tuple(area[2:])
        (self.treeorigin, origin), size = self.until(probe, "the main window to settle with its client area below the menu bar")
        self.assertEqual(size, CLIENT_SIZE, "the client area's size")
        if not self.x11:
            origin = self.until(lambda: self.findclient(self.session.screenshot(self.artifact("find", keep=False))),
                                "the main window's client area on a screenshot")
        return origin

    def findclient(self, shot):
        """Where the client area of the main window stands on the screen, found on a screenshot
        (or a picture of the window) by its colours as they are at the start: the first point of
        the window's colour, read row by row from the top, with the board's colour where square
        a1 shows it."""
        window, board = (255, 255, 192), (128, 128, 0)
        for y in range(shot.height - CLIENT_SIZE[1] + 1):
            row = shot.rows[y]
            for x in range(shot.width - CLIENT_SIZE[0] + 1):
                if (row[3 * x], row[3 * x + 1], row[3 * x + 2]) == window:
                    if shot.pixel(x + 12, y + 12) == board and shot.pixel(x + 2, y + 2) == window:
                        return (shot.left + x, shot.top + y)
        return None

    def outline(self, window, size):
        """A bordered window's place and look: its caption, its outer rectangle on the screen
        (frame included) and the picture it was read from. On X the rectangle comes from the
        window's geometry and the window manager's frame, and the look from the window's own
        picture, or from the screen where a frame that the window manager draws is part of it;
        on Wayland both come from the screenshot, the window as the one thing there that is not
        the flat desktop."""
        if self.x11:
            title = self.session.x("xdotool", "getwindowname", str(window)).rstrip("\n")
            outer = self.session.outer(window)
            own = outer == self.session.geometry(window)
            shot = self.session.screenshot(self.artifact("outline", keep=False), window if own else None)
            return title, outer, shot
        shot = self.session.screenshot(self.artifact("outline", keep=False))
        # The accessibility tree names a frame by its caption; a dialog's name there is for screen
        # readers alone, whose title bar, if any, the screenshot shows.
        title = next(w["name"] if w["role"] == "frame" else ""
                     for w in self.session.ask("windows") if "showing" in w["states"])
        desktop = shot.background()
        x0 = y0 = None
        for y, row in enumerate(shot.rows):
            xs = [x for x in range(shot.width) if (row[3 * x], row[3 * x + 1], row[3 * x + 2]) != desktop]
            if xs:
                if y0 is None:
                    y0, x0, x1 = y, xs[0], xs[-1]
                x0, x1, y1 = min(x0, xs[0]), max(x1, xs[-1]), y
        if y0 is None:
            self.fail(f"nothing but the desktop on the screenshot {shot.path}")
        return title, (x0, y0, x1 - x0 + 1, y1 - y0 + 1), shot

    def expect_bordered(self, outline, size, what):
        """A splash or dialog, as `outline` saw it: a thin visible border of even width all round
        its client area, no title bar (the frame is no taller on top) and no caption. Gives the
        outer rectangle."""
        title, outer, shot = outline
        extra = (outer[2] - size[0], outer[3] - size[1])
        self.expect(extra[0] == extra[1] and extra[0] // 2 in BORDERS and extra[0] % 2 == 0,
                    f"{what}: outer size {outer[2:]} for a client area of {size}: a border of 1 to 4 pixels "
                    "all round, with no title bar, adds 2 to 8 pixels to both", outer, shot)
        b = extra[0] // 2
        x, y, w, h = outer
        band = [(px_, py) for py in range(y, y + h) for px_ in range(x, x + w)
                if not (x + b <= px_ < x + w - b and y + b <= py < y + h - b)]
        inside = [(px_, py) for py in range(y + b, y + h - b) for px_ in range(x + b, x + w - b)
                  if not (x + b < px_ < x + w - b - 1 and y + b < py < y + h - b - 1)]
        inner = {}
        for p in inside:
            c = shot.onscreen(*p)
            inner[c] = inner.get(c, 0) + 1
        edge = max(inner, key=inner.get)
        faint = [p for p in band if max(abs(a - e) for a, e in zip(shot.onscreen(*p), edge)) < 48]
        self.expect(not faint, f"{what}: the border does not stand out from the window's edge colour {edge}; "
                    f"{len(faint)} of {len(band)} border pixels are close to it, e.g. {faint[:4]}", outer, shot)
        self.expect(title == "", f"{what} has a caption", title, shot)
        return outer

    def expect_centred(self, outer, what, area=None):
        """The outer rectangle centred to within a pixel either way on `area` (x, y, width,
        height), by default the whole screen."""
        off = offcentre(outer, area)
        where = f"the area {area} that the panels leave free" if area else f"the {SCREEN_SIZE} screen"
        self.expect(abs(off[0]) <= 1 and abs(off[1]) <= 1,
                    f"{what} is not centred on {where} by its outer rectangle {outer}: off by {off}", outer)

    def expect_focus(self, window, what):
        """Waits until X window `window` has the focus."""
        def probe():
            found = self.session.focus()
            if found != window:
                raise LookupError(f"the focus is on X window {found}, not on {window}")
            return True
        self.until(probe, f"{what} to have the focus")

    def expect_above(self, upper, lower, what):
        """Waits until X window `upper` stands above X window `lower`."""
        def probe():
            order = self.session.stacking((upper, lower))
            if order != [lower, upper]:
                raise LookupError(f"the stacking order, bottom first, is {order} of {upper} over {lower}")
            return True
        self.until(probe, what)

    # ---- waiting and failing -------------------------------------------------------------
    def artifact(self, label, keep=True):
        """Where a screenshot goes: under the build folder to keep, else in the session's folder."""
        if not keep:
            self.screens = getattr(self, "screens", 0) + 1
            return os.path.join(self.session.root, f"{label}-{self.screens}.png")
        self.shots += 1
        name = f"{self.session.kind}.{self.id().split('.', 1)[-1]}-{self.shots}-{label}.png"
        return os.path.join(self.artifacts, re.sub(r"[^\w.-]+", "_", name))

    def shoot(self, label, view=None, window=None):
        """Keeps a picture under the build folder for a failure: `view`'s, or a new one of the
        screen or of X window `window`."""
        path = self.artifact(label)
        try:
            if view is not None:
                os.makedirs(self.artifacts, exist_ok=True)
                shutil.copyfile(view.path, path)
            else:
                self.session.screenshot(path, window)
        except (SessionError, OSError, subprocess.TimeoutExpired) as error:
            return f"(no screenshot: {error})"
        return path

    def failifended(self, what):
        """Fails at once, with the program's last words, if it is no longer running."""
        if self.session.game.poll() is not None:
            self.fail(f"waiting for {what}: the program ended with status {self.session.game.returncode}\n"
                      + self.session.log("rumona")[-3000:])

    def until(self, probe, what, timeout=None):
        """Calls `probe` until it gives something true; fails with a screenshot if it never does."""
        deadline = time.monotonic() + (timeout or self.wait_timeout)
        last = None
        while True:
            try:
                last = probe()
            except LookupError as error:
                last = error
            else:
                if last:
                    return last
            self.failifended(what)
            if time.monotonic() > deadline:
                shot = self.shoot("timeout")
                if self.x11 and getattr(self, "window", None):
                    shot += ", the main window's own picture " + self.shoot("timeout-window", window=self.window)
                self.fail(f"waiting for {what}: last seen {last!r}; screenshot {shot}")
            time.sleep(0.05)

    def expect(self, check, what, shown=None, view=None):
        """Fails with a screenshot unless `check` holds; `view` is the screenshot it was read from."""
        if not check:
            shot = self.shoot("unexpected", view)
            self.fail(f"{what}; on the screen: {shown!r}; screenshot {shot}")

    # ---- what a screen reader tells ------------------------------------------------------
    def controls(self, states=False):
        return self.session.ask("controls", window=self.caption, states=states)["controls"]

    def at(self, controls, rect, roles=None):
        """The control standing at `rect` of the client area, of one of the given roles."""
        want = [self.treeorigin[0] + rect[0], self.treeorigin[1] + rect[1], rect[2], rect[3]]
        return next((c for c in controls if c["rect"] == want and (roles is None or c["role"] in roles)), None)

    def findcontrols(self):
        """Finds each label, heading and square by where it stands, as a sighted person would.

        A control missing from its place fails the test here: the screen is not the game's.
        """
        controls = self.controls()
        found, missing = {}, []
        for key, rect in list(LABELS.items()) + [(k, h[0]) for k, h in HEADINGS.items()]:
            # The portrait is told to be an image while it shows a rival's picture.
            c = self.at(controls, rect, ("label", "image") if key == "portrait" else ("label",))
            if c is None:
                missing.append(key)
            else:
                found[key] = c["index"]
        for i in range(64):
            c = self.at(controls, squarerect(i))
            if c is None:
                missing.append("square " + squarename(i))
            else:
                found[i] = c["index"]
        self.expect(not missing, f"nothing accessible stands where these belong: {missing}",
                    [(c["role"], c["name"], c["rect"]) for c in controls])
        return found

    def names(self, keys):
        """The accessible names of the given labels and squares: what a screen reader says of them."""
        return dict(zip(keys, self.session.ask("names", window=self.caption,
                                               indices=[self.place[k] for k in keys])))

    def reading(self, keys):
        """How each control is read: a label that shows text by that text, else by its name."""
        return [[self.place[k], "text" if k in SHOWN else "name"] for k in keys]

    def texts(self):
        """What the turn label, both counts and both message lines show, and the portrait's name."""
        keys = list(LABELS)
        return dict(zip(keys, self.session.ask("read", window=self.caption, controls=self.reading(keys))))

    def expect_spoken(self, what, **want):
        """The labels' accessible names, read at once, are the given ones."""
        names = self.names(list(want))
        self.expect(names == want, f"what a screen reader says of the labels {what}", names)

    def expect_headings_tied(self):
        """Each heading is the label of the control it stands over, and that control is labelled by
        it and by nothing else, as a screen reader is told both ways round."""
        keys = list(HEADINGS) + [h[1] for h in HEADINGS.values()]
        found = dict(zip(keys, self.session.ask("relations", window=self.caption,
                                                indices=[self.place[k] for k in keys])))

        def targets(key, kind, other):
            """The targets of `key`'s relations of the kind, each as its child index and whether
            it stands where `other` does."""
            return sorted((t["index"], t["rect"] == self.treerect(other)) for r in found[key] if r["type"] == kind
                          for t in r["targets"])
        for heading, (_, control) in HEADINGS.items():
            self.expect(targets(heading, "label-for", control) == [(self.place[control], True)],
                        f"heading {heading} is told to be the label of {control} (child {self.place[control]}) alone",
                        found[heading])
            self.expect(targets(control, "labelled-by", heading) == [(self.place[heading], True)],
                        f"{control} is told to be labelled by heading {heading} (child {self.place[heading]}) alone",
                        found[control])

    def treerect(self, key):
        """Where the accessibility tree puts label or heading `key`, as `at` looks for it."""
        rect = LABELS[key] if key in LABELS else HEADINGS[key][0]
        return [self.treeorigin[0] + rect[0], self.treeorigin[1] + rect[1], rect[2], rect[3]]

    def squares(self):
        """The 64 squares' accessible names, square a1 first."""
        found = self.names(list(range(64)))
        return [found[i] for i in range(64)]

    def wait_texts(self, what, timeout=None, where=None, **want):
        """Waits until the labels show as given (the portrait: is named as given); a value may be
        a compiled pattern, and `where` a further condition on all the texts."""
        def probe():
            t = self.texts()
            for key, value in want.items():
                if isinstance(value, re.Pattern):
                    if t[key] is None or not value.search(t[key]):
                        return None
                elif t[key] != value:
                    return None
            return t if where is None or where(t) else None
        return self.until(probe, what + (f" (labels {want})" if want else ""), timeout)

    def look(self, check, what, shown=None, timeout=None):
        """Reads the main window until `check` holds for what it shows, and gives that view;
        fails with the last view kept, and `shown` of it, if it never does.

        The program paints after it has changed what the accessibility tree tells, and the X
        server may take the paint in pieces between two readings; so a picture that does not
        agree yet with the tree is read again until the paint has come or the time is up."""
        deadline = time.monotonic() + (timeout or self.wait_timeout)
        while True:
            view = self.screen()
            if check(view):
                return view
            self.failifended(what)
            if time.monotonic() > deadline:
                kept = self.shoot("unexpected", view)
                screen = self.shoot("screen") if self.x11 else kept
                self.fail(f"{what}; in the window: {shown(view) if shown else None!r}; "
                          f"picture {kept}, screenshot {screen}")
            time.sleep(0.05)

    # ---- what controls go through --------------------------------------------------------
    def record(self, keys, period=0.003):
        """Starts recording every text the given labels show and every name the given squares
        take, read every `period` seconds, before the action whose effect may show for a moment
        only: a watch begun after the action can miss it."""
        self.session.ask("record", window=self.caption, controls=self.reading(keys), period=period)

    def recorded(self, keys, until=None, key=None, timeout=5.0):
        """Ends the recording of `keys`: each one's texts or names since it began, in order.
        With `until`, a pattern, first waits until `key` has had one that matches it."""
        args = {"indices": [self.place[k] for k in keys]}
        if until is not None:
            args.update(until=until, index=self.place[key], timeout=timeout)
        found = self.session.ask("recorded", window=self.caption, **args)
        return {k: found[str(self.place[k])] for k in keys}

    # ---- acting as a person --------------------------------------------------------------
    def choose(self, *path):
        """Chooses a menu command through the accessibility tree."""
        try:
            self.session.ask("press", window=self.caption, path=list(path))
        except LookupError as error:
            shot = self.shoot("menu")
            self.fail(f"cannot choose {' > '.join(path)}: {error}; screenshot {shot}")

    def menustate(self, *path):
        """What the accessibility tree tells of a menu item, and of the items under it."""
        try:
            return self.session.ask("menu", window=self.caption, path=list(path))
        except LookupError as error:
            shot = self.shoot("menu")
            self.fail(f"no menu item {' > '.join(path)}: {error}; screenshot {shot}")

    def click(self, index):
        """Clicks square `index` with the primary mouse button in the middle of its picture; on
        Wayland, where no client moves the pointer, presses it through the accessibility tree."""
        if not self.x11:
            try:
                self.session.ask("act", window=self.caption, index=self.place[index])
            except LookupError as error:
                self.fail(f"cannot press square {squarename(index)}: {error}")
            return
        x, y, w, h = squarerect(index)
        # The server takes the motion and the click in order, so the click lands where it moved.
        self.session.x("xdotool", "mousemove", str(self.origin[0] + x + w // 2),
                       str(self.origin[1] + y + h // 2), "click", "1")

    def needkeyboard(self):
        if not self.x11 and not self.session.typing:
            self.skipTest("a Wayland client cannot type into another program's window")

    def keys(self, *names):
        self.session.x("xdotool", "key", "--delay", "40", *names)

    def focuswindow(self, window=None):
        if self.session.typing and not self.x11:
            # Weston's window has the X server's focus from the start, and weston gives the keys
            # to the window it has made active: the one shown last.
            return
        window = self.window if window is None else window
        if self.session.kind == "mutter":
            # Under a window manager a window gets the focus by asking the manager for it.
            self.session.x("xdotool", "windowactivate", "--sync", str(window))
        else:
            self.session.x("xdotool", "windowfocus", "--sync", str(window))

    def screen(self):
        """What the main window shows, read in client-area coordinates: on X the window's own
        picture, on Wayland a screenshot of the whole output."""
        path = self.artifact("screen", keep=False)
        shot = self.session.screenshot(path, self.window) if self.x11 else self.session.screenshot(path)
        return ClientView(shot, self.origin)


class ClientView:
    """A picture read in client-area coordinates."""

    def __init__(self, shot, origin):
        self.shot = shot
        # Where the client area starts in the picture.
        self.origin = (origin[0] - shot.left, origin[1] - shot.top)
        self.path = shot.path

    def pixel(self, x, y):
        return self.shot.pixel(self.origin[0] + x, self.origin[1] + y)

    def count(self, rect, colour):
        x, y, w, h = rect
        return self.shot.count((self.origin[0] + x, self.origin[1] + y, w, h), colour)
