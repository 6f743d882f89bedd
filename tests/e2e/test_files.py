"""Board files: save a position, reset the board, load the position back."""

import os
import unittest

from session import GameTest, slotfile, square, squarename
import pictures

START = {27: "白", 28: "黒", 35: "黒", 36: "白"}


class BoardFiles(GameTest):
    def test_save_reset_and_load_a_slot(self):
        a1, h8 = square("a1"), square("h8")
        self.click(a1)
        self.click(h8)
        self.click(h8)
        self.wait_texts("the edited board's counts", blackcount="3", whitecount="3")
        edited = self.squares()
        self.expect((edited[a1], edited[h8]) == ("a1 黒", "h8 白"), "the edited squares", (edited[a1], edited[h8]))

        self.choose("機能", "盤面保存", "Data1")
        path = os.path.join(self.session.workdir, slotfile(1))
        self.until(lambda: os.path.exists(path) and os.path.getsize(path) == 80,
                   slotfile(1) + " of 80 bytes in the working directory")
        with open(path, "rb") as f:
            rows = f.read().split(b"\r\n")
        self.assertEqual(rows[0], b"10000000", "the first row in " + slotfile(1))
        self.assertEqual(rows[7], b"00000002", "the last row in " + slotfile(1))
        self.assertEqual(len(rows), 9, "eight lines, each ended by CR LF")

        self.choose("機能", "盤面初期化")
        self.wait_texts("the reset's counts", blackcount="2", whitecount="2")
        start = [squarename(i) + " " + START.get(i, "空き") for i in range(64)]
        self.expect(self.squares() == start, "the board after the reset", self.squares())

        self.choose("機能", "盤面読み込み", "Data1")
        self.wait_texts("the loaded board's counts", blackcount="3", whitecount="3")
        self.expect(self.squares() == edited, "the board loaded from Data1", self.squares())
        want = [pictures.kind_of(n) for n in edited]
        self.look(lambda v: pictures.squares(v) == want, "the loaded board's pictures", pictures.squares)
        self.assertFalse(os.path.exists(os.path.join(self.session.workdir, slotfile(2))),
                         "saving to Data1 touched another slot")


if __name__ == "__main__":
    unittest.main()
