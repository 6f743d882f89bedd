"""What Orca says of the browser page in Debian's chromium: the square that the keyboard focus
enters, and a move that the page announces in its live region, in Japanese and in English. The
page is served from the built site on this machine's loopback; chromium runs in the session's X
server, as a person's browser would, since in headless mode the keys never reach the page."""

import functools
import http.server
import json
import os
import re
import shutil
import threading
import time
import unittest

from listening import BUTTON, Listening, says
from session import Session, SessionError, square

# The emscripten build's site (scripts/run --web --build-only), named by the build.
SITE = os.environ.get("RUMONA_SITE", "")

JAPANESE = {
    "lang": "ja",
    "title": "ルモナ",
    # The square that Tab enters first: its name, with what stands on it.
    "entered": re.compile("([a-h][1-8]) (空き|黒|白)(、置けます)? " + BUTTON + "\\."),
    "humans": "黒の番です。",
    "d3": f"d3 空き、置けます {BUTTON}.",
    "moved": "黒 d3、1 個返りました。 黒 4、白 1。 白の番です。",
    "placed": "d3 黒",
    "e3": f"e3 空き、置けます {BUTTON}.",
}

ENGLISH = {
    "lang": "en",
    "title": "Rumona",
    "entered": re.compile("([a-h][1-8]) (empty|black|white)(, playable)? " + BUTTON + "\\."),
    "humans": "Black to move.",
    "d3": f"d3 empty, playable {BUTTON}.",
    "moved": "Black d3, 1 turned. Black 4, white 1. White to move.",
    "placed": "d3 black",
    "e3": f"e3 empty, playable {BUTTON}.",
}


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class PageSpeech(Listening):
    """One chromium on the page per language, with Orca listening from before it starts: Orca
    that comes up after the browser never hears the page finish loading. The session's program
    is the browser."""

    def setUp(self):
        if not SITE or not os.path.isfile(os.path.join(SITE, "index.html")):
            self.skipTest(f"no built page at RUMONA_SITE={SITE!r}: scripts/run --web --build-only builds it")
        self.browser = shutil.which("chromium")
        if self.browser is None:
            self.skipTest("chromium is missing: scripts/setup test installs it")
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=SITE))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)
        self.session = Session("", self.artifacts, self.kind, screenreader=True, typing=True)
        self.addCleanup(self.session.close)
        self.addCleanup(lambda: self.failed() and self.keeplogs("chromium", "orca", "orca-debug"))
        self.expected = []
        self.addCleanup(self.keeptranscript)
        try:
            self.session.startdesktop()
        except SessionError as error:
            self.fail(f"the test session did not start: {error}")

    def failifended(self, what):
        if self.session.game is not None and self.session.game.poll() is not None:
            self.fail(f"waiting for {what}: chromium ended with status {self.session.game.returncode}\n"
                      + self.session.log("chromium")[-3000:])

    def open(self, said):
        """Starts chromium on the page in the language of `said`, and waits until Orca has heard
        the page load and learnt of its window, which shows once the splash has gone."""
        profile = os.path.join(self.session.root, "chromium")
        # A page in another language than the browser's brings up the offer to translate it,
        # which Orca reads out and which takes the keyboard's focus from the page.
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
            json.dump({"translate": {"enabled": False}}, f)
        # Without the renderer's accessibility switched on from the start Orca reads the page out
        # twice. As root, chromium's sandbox cannot start, and its WebAssembly trap handler fails to.
        argv = [self.browser, "--force-renderer-accessibility", "--disable-features=WebAssemblyTrapHandler",
                f"--user-data-dir={profile}", "--no-first-run", "--disable-gpu",
                "--window-position=0,0", "--window-size=1024,768",
                f"http://127.0.0.1:{self.server.server_port}/index.html?lang={said['lang']}"]
        if os.getuid() == 0:
            argv.insert(1, "--no-sandbox")
        env = dict(self.session.env, HOME=os.path.join(self.session.root, "browserhome"))
        since = self.heard()
        self.session.game = self.session.spawn("chromium", argv, env=env)
        self.hear(f"Finished loading {said['title']}.", since, "the page to finish loading")
        # The menu bar and the board that Tab can reach come with the window, which Orca learns
        # of as the landmark named by the page's title, without a word. Orca 43 writes it in its
        # debug file as "[landmark | Title]", Orca 48 as "[landmark: 'Title']".
        window = re.compile(r"children-changed:add .*\[landmark(?: \| |: ')" + re.escape(said["title"])
                            + r"(?:\]|'\])")
        reader, deadline = self.session.reader, time.monotonic() + self.speech_timeout
        while not any(window.search(line) for line in reader.lines):
            self.failifended("the page's window")
            if time.monotonic() > deadline:
                self.fail("Orca never learnt of the page's window; it said:\n" + self.transcript(reader.spoken()))
            time.sleep(0.05)
            reader.update()

    def enter(self, said, what):
        """Tabs into the board and gives the square that Orca names as the focus lands on it."""
        since = self.heard()
        self.keys("Tab")
        at = self.hear(said["entered"], since, what)
        return square(said["entered"].fullmatch(self.session.reader.spoken()[at]).group(1))

    def play(self, said):
        self.open(said)
        # Orca keeps the letter keys for its browse mode until the focus is in a control: the menu
        # bar's first title, then the board, where it takes focus mode.
        self.keys("Tab")
        self.enter(said, "the square that the focus enters")
        # Back to the first title, and the first command of its menu: a match of two people.
        since = self.heard()
        self.keys("shift+Tab", "Down", "Return")
        self.hear(said["humans"], since, "the match between two people beginning")
        # The command leaves the focus on the window and Orca in browse mode.
        here, there = self.enter(said, "the square that the focus enters again"), square("d3")
        dx, dy = there % 8 - here % 8, there // 8 - here // 8
        since = self.heard()
        self.keys(*(["Right" if dx > 0 else "Left"] * abs(dx) + ["Down" if dy > 0 else "Up"] * abs(dy)))
        self.hear(said["d3"], since, "the square that black may play, d3")
        since = self.heard()
        self.keys("space")
        self.hear(said["moved"], since, "black's move, from the page's live region")
        # The square is read with its piece once the focus comes back to it. (Orca 48 reads the
        # focused square's new name after the move as well: a page cannot change a name unheard.)
        since = self.heard()
        self.keys("Right")
        self.hear(said["e3"], since, "e3, on the right of d3")
        since = self.heard()
        self.keys("Left")
        self.hear(f"{said['placed']} {BUTTON}.", since, "d3 with black's piece, on coming back to it")
        # Each once: a page that Orca reads through a tree that came up late, as without the
        # renderer's accessibility switched on from the start, it reads out twice on load.
        heard = self.session.reader.spoken()
        twice = [want for want in (f"Finished loading {said['title']}.", said["humans"], said["moved"])
                 if sum(1 for utterance in heard if says(utterance, want)) != 1]
        self.assertFalse(twice, "not spoken exactly once; Orca said:\n" + self.transcript(heard))

    def test_japanese(self):
        self.play(JAPANESE)

    def test_english(self):
        self.play(ENGLISH)


if __name__ == "__main__":
    unittest.main()
