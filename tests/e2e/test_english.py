"""The game under an English locale, chosen the standard way: the start-up, a human move with
hints, a spectator match to its result and a mission banner, all read back in English."""

import re
import unittest

from session import GameTest, square, squarename
import pictures

CAPTION = "Rumona"
WELCOME = "Have fun with Rumona!"
EDIT_HINT = "No match on: click the squares to edit the board."

MENUS = {
    ("Game",): ["Two Players", "Mukuru's Owner (Beginner)", "Mukuru (Standard)", "Dog vs. Owner",
                "Robo (Mission Mode)"],
    ("Game", "Mukuru's Owner (Beginner)"): ["Move First (Black)", "Move Second (White)",
                                            "Move First (White)", "Move Second (Black)"],
    ("Game", "Dog vs. Owner"): ["Watch Mukuru (Black) vs. Owner (White)",
                                "Watch Owner (Black) vs. Mukuru (White)"],
    ("Tools",): ["Reset Board", "Stop Match", "", "Save Board", "Load Board"],
    ("Tools", "Save Board"): ["Slot 1", "Slot 2", "Slot 3"],
    ("Tools", "Load Board"): ["Slot 1", "Slot 2", "Slot 3"],
    ("Colours",): ["Dark Yellow", "Light Yellow", "Green", "Yellow-Green", "Grey"],
    ("Help",): ["Contents", "", "About Rumona"],
}


def japanese(text):
    """Kana, kanji, the corner brackets of speech and half-width kana; not the full-width Latin
    letters of the robot's banner."""
    return any(0x3000 <= ord(c) <= 0x9FFF or 0xFF61 <= ord(c) <= 0xFF9F for c in text or "")


class English(GameTest):
    locale = {"LANG": "en_US.UTF-8", "LANGUAGE": "en"}
    caption = CAPTION

    def test_start_up_in_english(self):
        texts = self.texts()
        self.expect(texts == {"turn": "EDIT", "blackcount": "2", "whitecount": "2", "portrait": "Rival: none",
                              "message": WELCOME, "message2": EDIT_HINT},
                    "the labels after the start-up", texts)
        self.expect_spoken("after the start-up", turn="Turn: none, editing the board", blackcount="Black discs: 2",
                           whitecount="White discs: 2", turnheading="Turn", blackheading="Black",
                           whiteheading="White", portraitheading="Rival")
        bar = self.session.ask("menubar", window=CAPTION)
        self.expect(bar["items"] == ["Game", "Tools", "Colours", "Help"], "the menu bar", bar["items"])
        for path, captions in MENUS.items():
            items = [i["name"] for i in self.menustate(*path).get("items", [])]
            self.expect(items == captions, f"the items of {' > '.join(path)}", items)
        names = self.squares()
        want = [squarename(i) + " " + {27: "white", 28: "black", 35: "black", 36: "white"}.get(i, "empty")
                for i in range(64)]
        self.expect(names == want, "the squares' names after the start-up", names)

    def test_a_human_move_with_hints(self):
        self.choose("Game", "Mukuru's Owner (Beginner)", "Move First (Black)")
        self.wait_texts("the match against the owner to begin", turn="BLK", portrait="Rival: Mukuru's owner")
        self.click(square("a1"))
        legal = [square(n) for n in ("d3", "c4", "f5", "e6")]
        self.look(lambda view: pictures.hinted(view) == legal,
                         "hint circles on d3, c4, f5 and e6 after a click on a1")
        self.click(square("d3"))
        texts = self.wait_texts("the owner's English comment and black to move again",
                                message=re.compile("^\u201c"), turn="BLK", blackcount="3", whitecount="3")
        self.expect(not japanese(texts["message"]) and not japanese(texts["message2"]),
                    "the owner's comment in English", texts)
        # Black waits for its click; the clipped BLK is heard in whole words.
        self.expect_spoken("after the owner's reply", turn="Turn: black", blackcount="Black discs: 3",
                           whitecount="White discs: 3")
        self.expect(self.names([square("d3")])[square("d3")] == "d3 black", "d3 after the move",
                    self.names([square("d3")]))

    def test_a_spectator_match_to_its_result(self):
        # The message lines and the turn label change with every move, under load faster than
        # they are read one after another: what they show is recorded from before the match.
        self.record(["turn", "message", "message2"], period=0.02)
        self.choose("Game", "Dog vs. Owner", "Watch Mukuru (Black) vs. Owner (White)")
        self.wait_texts("the spectator match to begin", portrait="Rival: Mukuru")
        texts = self.wait_texts("the spectator match to reach its result", timeout=150,
                                where=lambda t: t["message"].startswith("Game over!"))
        self.expect(texts["message"] in ("Game over!  Black wins!", "Game over!  White wins!",
                                         "Game over!  It's a draw!"), "the result", texts)
        texts = self.wait_texts("the edit mode after the match", message2=EDIT_HINT, turn="EDIT")
        self.expect(int(texts["blackcount"]) + int(texts["whitecount"]) > 4, "the counts at the end", texts)
        shown = self.recorded(["turn", "message", "message2"])
        turns = set(shown["turn"])
        seen = {t for k in ("message", "message2") for t in shown[k] if t}
        self.expect(turns >= {"BLK", "WHT"}, "the turn label while the computers play", turns)
        self.expect(not any(japanese(t) for t in seen), "Japanese on the message lines",
                    sorted(t for t in seen if japanese(t)))
        self.expect(any(t.startswith("\u201c") for t in seen), "the computers' comments", sorted(seen))

    def test_a_mission_banner(self):
        self.choose("Game", "Robo (Mission Mode)")
        self.wait_texts("the first mission's banner", message="MISSION 1", message2="DEFEAT ME.",
                        turn="BLK", portrait="Rival: Robo")


if __name__ == "__main__":
    unittest.main()
