"""What the speech tests share: a session with Orca listening and the keyboard typing, waits
for what Orca speaks, the check that each awaited announcement is spoken once, and walking the
keyboard focus over the board."""

import os
import re
import subprocess
import time
import unicodedata

from session import GameTest, square


def says(utterance, want):
    """Whether an utterance is the text `want`, or matches it whole if it is a pattern. Orca
    ends a text that ends in no punctuation with a full stop, its pause before what follows."""
    if not isinstance(want, str):
        return want.fullmatch(utterance) is not None
    return utterance == want or (utterance == want + "." and not unicodedata.category(want[-1]).startswith("P"))


def orcamajor():
    """The major version of the installed Orca, from its package, or 0 where none is known."""
    version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "orca"],
                             capture_output=True, text=True, check=False).stdout
    found = re.match(r"(?:\d+:)?(\d+)", version)
    return int(found.group(1)) if found else 0


# What Orca calls a button after its name: Orca 43 (Debian 12) says "push button", later ones
# (Debian 13's 48) "button".
BUTTON = "push button" if orcamajor() <= 43 else "button"
# What Orca says of a control that cannot be used now.
GREYED = "grayed"


class Listening(GameTest):
    """A game with Orca listening; each case waits for what it speaks."""

    screenreader = True
    typing = True
    # Orca speaks some time after the program has told it; under load, seconds later.
    speech_timeout = 45.0

    def setUp(self):
        super().setUp()
        # Every announcement the test has waited for, each to be heard once in all.
        self.expected = []
        self.addCleanup(self.keeptranscript)

    def keeptranscript(self):
        """All that Orca said, passed or failed, under the build folder beside the screenshots:
        what a listener heard is the test's evidence."""
        os.makedirs(self.artifacts, exist_ok=True)
        name = re.sub(r"[^\w.-]+", "_", f"{self.session.kind}.{self.id().split('.', 1)[-1]}-spoken.txt")
        with open(os.path.join(self.artifacts, name), "w") as f:
            f.write(self.transcript(self.session.reader.spoken()) + "\n")

    # ---- listening -----------------------------------------------------------------------
    def heard(self):
        """How many utterances Orca has spoken so far: where the next step's speech begins."""
        return len(self.session.reader.spoken())

    def hear(self, want, since, what):
        """Waits until Orca speaks `want`, a whole utterance or a pattern for one, at or after
        utterance `since`, and gives the utterance's place. Fails with all that Orca said if it
        never does."""
        self.expected.append(want)
        deadline = time.monotonic() + self.speech_timeout
        while True:
            said = self.session.reader.spoken()
            for at in range(since, len(said)):
                if says(said[at], want):
                    return at
            self.failifended(what)
            if time.monotonic() > deadline:
                self.fail(f"Orca did not say {what}, {want!r}, after utterance {since}; it said:\n"
                          + self.transcript(said))
            time.sleep(0.05)

    def expect_once(self):
        """Each announcement that was waited for is spoken once only: none told twice over, nor
        read again from a label that has moved on."""
        said = self.session.reader.spoken()
        twice = [want for want in self.expected
                 if sum(1 for utterance in said if says(utterance, want)) != 1]
        self.expect(not twice, f"announcements not spoken exactly once: {twice}; Orca said:\n"
                    + self.transcript(said))

    @staticmethod
    def transcript(said):
        return "\n".join(f"{at:3}: {utterance}" for at, utterance in enumerate(said))

    # ---- the keyboard --------------------------------------------------------------------
    def takefocus(self):
        """Brings the keyboard focus to the board, as Tab does in the window."""
        self.focuswindow()
        self.keys("Tab")
        self.waitfocus("a square to take the keyboard focus on Tab")

    def press(self, name, key="space"):
        """Walks the keyboard focus to square `name` with the arrow keys and presses `key` on it,
        if one is given."""
        here, there = self.waitfocus("a square with the keyboard focus"), square(name)
        dx, dy = there % 8 - here % 8, there // 8 - here // 8
        steps = ["Right" if dx > 0 else "Left"] * abs(dx) + ["Down" if dy > 0 else "Up"] * abs(dy)
        if steps:
            self.keys(*steps)
        self.waitfocus(f"the keyboard focus to reach {name}", there)
        if key:
            self.keys(key)

    def waitfocus(self, what, want=None):
        """Waits until one square holds the keyboard focus (square `want`, if given), as the
        accessibility tree tells it, and gives that square."""
        def probe():
            byindex = {c["index"]: c for c in self.controls(states=True)}
            hits = [i for i in range(64) if "focused" in byindex[self.place[i]]["states"]]
            return hits if len(hits) == 1 and want in (None, hits[0]) else None
        return self.until(probe, what)[0]
