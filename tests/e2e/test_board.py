"""Editing the board outside a match, with the mouse and with the keyboard."""

import unittest

from session import GameTest, square, squarename
import pictures

# An edit click turns empty into black, black into white and white into empty.
FOLLOWING = {"空き": "黒", "黒": "白", "白": "空き"}


class BoardEditing(GameTest):
    def test_clicks_cycle_a_square_through_black_white_and_empty(self):
        a1 = square("a1")
        for name, kind, counts in (("a1 黒", "black", ("3", "2")), ("a1 白", "white", ("2", "3")),
                                   ("a1 空き", "empty", ("2", "2"))):
            self.click(a1)
            self.until(lambda: self.names([a1])[a1] == name or None, f"square a1 to read {name!r}")
            self.wait_texts(f"the counts after a1 became {name!r}", blackcount=counts[0], whitecount=counts[1])
            self.look(lambda v: pictures.square_kind(v, a1) == kind, f"a1 is named {name!r} but its picture",
                      lambda v: pictures.square_kind(v, a1))
        # The rest of the board is untouched.
        self.expect(self.squares()[1:] == [squarename(i) + " " + {27: "白", 28: "黒", 35: "黒", 36: "白"}.get(i, "空き")
                                           for i in range(1, 64)], "the other squares changed")

    def test_keyboard_moves_between_squares_and_edits_with_space_and_enter(self):
        self.needkeyboard()
        self.focuswindow()
        self.look(lambda v: pictures.focus_rings(v) == [], "a focus ring is drawn before any key was pressed",
                  pictures.focus_rings)

        self.keys("Tab")
        start = self.wait_focus("a square to take the keyboard focus on Tab")
        self.look(lambda v: pictures.focus_rings(v) == [start], "the focus ring after Tab", pictures.focus_rings)

        # Right and Down step to the neighbouring squares, round the edges of the board.
        target = (start % 8 + 1) % 8 + 8 * ((start // 8 + 1) % 8)
        self.keys("Right", "Down")
        self.wait_focus(f"the focus to reach {squarename(target)}", target)
        content = self.names([target])[target].split(" ", 1)[1]
        for key in ("space", "Return"):
            want = squarename(target) + " " + FOLLOWING[content]
            self.keys(key)
            self.until(lambda: self.names([target])[target] == want or None,
                       f"{key} on {squarename(target)} to act as a click and make it {want!r}")
            content = FOLLOWING[content]
        self.look(lambda v: pictures.focus_rings(v) == [target], "the focus ring after the arrows",
                  pictures.focus_rings)

        # The mouse takes over: the ring goes until a key is pressed again.
        h8 = square("h8")
        self.click(h8)
        self.until(lambda: self.names([h8])[h8] == "h8 黒" or None, "the click on h8 to place a black disc")
        self.look(lambda v: pictures.focus_rings(v) == [], "a focus ring is drawn while the mouse is in use",
                  pictures.focus_rings)
        self.keys("Tab")
        again = self.wait_focus("Tab to bring the keyboard focus back to a square")
        self.look(lambda v: pictures.focus_rings(v) == [again], "the focus ring once the keyboard is used again",
                  pictures.focus_rings)

    def wait_focus(self, what, square=None):
        def probe():
            f = self.focused()
            return (f,) if f is not None and square in (None, f) else None
        return self.until(probe, what)[0]

    def focused(self):
        """The square that holds the keyboard focus, as the accessibility tree tells it."""
        controls = self.controls(states=True)
        byindex = {c["index"]: c for c in controls}
        hits = [i for i in range(64) if "focused" in byindex[self.place[i]]["states"]]
        return hits[0] if len(hits) == 1 else None


if __name__ == "__main__":
    unittest.main()
