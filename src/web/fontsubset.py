"""Cuts the page's fonts down to the characters of the game's texts, as WOFF2 files.

The characters come from where every text the page can show stands:
- the catalogues and their template (po/): every translatable text, each Japanese message id
  and its translations;
- the help pages, as the site serves them, and the page's own files (its title, whatever text
  its style sheet writes with content);
- printable ASCII whole, the alphabet of the texts that nothing translates: the squares' names,
  the counts and numbers filled into the texts, the addresses, the version.
A text whose character is none of these fails the page's tests, which read the cmaps of the
fonts written here.

Usage: fontsubset.py --font REGULAR.ttc=OUT.woff2 --font BOLD.ttc=OUT.woff2 --face FAMILY
                     [--characters LIST] TEXT_FILE...
Each collection gives the face whose family name is FAMILY (as fonts-noto-cjk's collections hold
the same family for each language, one face each).
"""

import argparse
import html.parser
import re
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# What the page draws as a text: horizontal lines in one direction, kerned as the browser does by
# default; no vertical text, no proportional kana (palt), no other features asked.
LAYOUT_FEATURES = ["kern"]
# The vertical metrics serve only vertical text.
DROPPED_TABLES = ["VORG", "vhea", "vmtx"]
# The names a browser reads (family, style, full and PostScript names, version) and the
# copyright and licence, which the font's licence asks to travel with it.
NAME_IDS = [0, 1, 2, 3, 4, 5, 6, 13, 14]


def po_strings(text):
    """The texts of a catalogue: msgid, msgid_plural and msgstr, each joined from its lines.

    The header (the entry whose id is empty) describes the file and is never shown."""
    entries = []
    current = None
    for line in text.splitlines():
        line = line.strip()
        keyword = re.match(r"^(msgctxt|msgid|msgid_plural|msgstr(?:\[\d+\])?)\s+(\".*\")$", line)
        if keyword:
            current = [keyword.group(1), unquote(keyword.group(2))]
            entries.append(current)
        elif line.startswith('"') and current is not None:
            current[1] += unquote(line)
        elif not line.startswith("#") and line:
            raise ValueError("not a catalogue line: " + line)
    strings = []
    header = False
    for keyword, value in entries:
        if keyword == "msgid":
            header = value == ""
        if keyword != "msgctxt" and not header:
            strings.append(value)
    return strings


def unquote(quoted):
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    body = quoted[1:-1]
    return re.sub(r"\\(.)", lambda m: escapes.get(m.group(1), m.group(1)), body)


class PageText(html.parser.HTMLParser):
    """A page's text as a reader sees it: what it shows and the attributes read aloud."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.text = []
        self.skipping = 0

    def handle_starttag(self, tag, attrs):
        if tag in ("style", "script"):
            self.skipping += 1
        for name, value in attrs:
            if name in ("title", "alt", "aria-label") and value:
                self.text.append(value)

    def handle_endtag(self, tag):
        if tag in ("style", "script"):
            self.skipping -= 1

    def handle_data(self, data):
        if not self.skipping:
            self.text.append(data)


def file_strings(path):
    with open(path, encoding="utf-8") as file:
        text = file.read()
    if path.endswith((".po", ".pot")):
        return po_strings(text)
    if path.endswith(".html"):
        parser = PageText()
        parser.feed(text)
        parser.close()
        return parser.text
    if path.endswith(".css"):
        return [unquote(m) for m in re.findall(r"content:\s*(\"(?:[^\"\\]|\\.)*\")", text)]
    raise ValueError("no reader for " + path)


def characters(paths):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for path in paths:
        for text in file_strings(path):
            found.update(text)
    # Line breaks, tabs and the other controls lay the text out; they draw nothing.
    return sorted(c for c in found if not unicodedata.category(c).startswith("C"))


def face_of(collection_path, family):
    collection = TTCollection(collection_path, lazy=True)
    for number, font in enumerate(collection.fonts):
        names = font["name"]
        name = names.getDebugName(16) or names.getDebugName(1)
        if name == family:
            return number
    raise SystemExit(f"{collection_path} holds no face of the family {family}")


def cut(collection_path, number, text, out_path):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = LAYOUT_FEATURES
    options.drop_tables += DROPPED_TABLES
    options.name_IDs = NAME_IDS
    options.hinting = False
    options.desubroutinize = True
    options.font_number = number
    # The source's own date, so that the same texts cut the same bytes.
    font = TTFont(collection_path, fontNumber=number, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    missing = [c for c in text if ord(c) not in font.getBestCmap()]
    if missing:
        raise SystemExit(f"{collection_path} has no glyph for: {''.join(missing)}")
    font.flavor = "woff2"
    font.save(out_path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", action="append", required=True, metavar="TTC=WOFF2")
    parser.add_argument("--face", required=True)
    parser.add_argument("--characters", help="writes the characters cut to, one line")
    parser.add_argument("texts", nargs="+")
    arguments = parser.parse_args()
    text = "".join(characters(arguments.texts))
    for pair in arguments.font:
        collection_path, out_path = pair.split("=", 1)
        cut(collection_path, face_of(collection_path, arguments.face), text, out_path)
    if arguments.characters:
        with open(arguments.characters, "w", encoding="utf-8") as file:
            file.write(text + "\n")


if __name__ == "__main__":
    sys.exit(main())
