"""Reads the board off a screenshot: which picture each square shows, and where colours show."""

from session import LABELS, squarerect

# What a square's accessible name says it holds, as the picture shows it.
KINDS = {"空き": "empty", "黒": "black", "白": "white", "黒に返る途中": "edge-black", "白に返る途中": "edge-white"}


def kind_of(name):
    """The picture kind that a square's accessible name ("d3 黒", or during a human's turn
    "d3 空き、置けます") stands for."""
    content = name.split(" ", 1)[1] if name and " " in name else ""
    return KINDS.get(content.removesuffix("、置けます"), "unknown")


def _grey(p):
    return p[0] == p[1] == p[2]


def square_kind(view, index):
    """Which of the square pictures square `index` shows.

    The disc pictures are greys: a black disc is mostly dark, a white one mostly light, an
    edge-on disc a thin strip of both; an empty square shows only the board colour (and, at
    four crossings, a quarter of a board dot).
    """
    x, y, _, _ = squarerect(index)
    dark = light = 0
    upper_dark = upper_light = 0
    # The outermost ring of the picture is left out: the neighbours' borders overlap it.
    for py in range(1, 31):
        for px_ in range(1, 31):
            p = view.pixel(x + 1 + px_, y + 1 + py)
            if not _grey(p):
                continue
            if p[0] <= 0x60:
                dark += 1
                upper_dark += py < 16
            elif p[0] >= 0xB0:
                light += 1
                upper_light += py < 16
    if dark >= 300:
        return "black"
    if light >= 300:
        return "white"
    if dark < 40 and light < 40:
        return "empty"
    if dark + light >= 80:
        # Seen edge-on, the face that is turning up lies above.
        return "edge-black" if upper_dark > upper_light else "edge-white"
    return "unknown"


def squares(view):
    return [square_kind(view, i) for i in range(64)]


def board_point():
    """A point of square a1 that only the board colour covers, whatever picture it shows."""
    x, y, _, _ = squarerect(0)
    return (x + 4, y + 4)


def window_point():
    """A point of the client area that only the window's background covers."""
    return (2, 2)


def portrait_blank(view):
    """True when the portrait frame shows nothing but the window's background inside its border."""
    x, y, w, h = LABELS["portrait"]
    background = view.pixel(*window_point())
    return all(view.pixel(px_, py) == background
               for py in range(y + 2, y + h - 2) for px_ in range(x + 2, x + w - 2))


def focus_rings(view):
    """The squares on which a keyboard focus ring is drawn.

    The pictures are greys on the board colour; a ring is the one thing in a square that is
    neither.
    """
    board = view.pixel(*board_point())
    rings = []
    for i in range(64):
        x, y, w, h = squarerect(i)
        marked = sum(1 for py in range(y + 1, y + h - 1) for px_ in range(x + 1, x + w - 1)
                     if (p := view.pixel(px_, py)) != board and not _grey(p))
        if marked > 40:
            rings.append(i)
    return rings


def hinted(view):
    """The squares on which a red hint circle is drawn."""
    found = []
    for i in range(64):
        x, y, w, h = squarerect(i)
        red = sum(1 for py in range(y, y + h) for px_ in range(x, x + w)
                  if (p := view.pixel(px_, py))[0] >= 180 and p[1] <= 80 and p[2] <= 80)
        if red > 20:
            found.append(i)
    return found
