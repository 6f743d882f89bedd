#!/usr/bin/env python3
"""What makes the page installable and playable offline, written at build time.

  offline.py app --xpm ICON.xpm --designs designs.h --site SITE
      SITE/icons/icon-N.png for each size of the manifest, the game's window icon scaled up pixel
      by pixel, and SITE/manifest.webmanifest, coloured as the game's default design.
  offline.py worker --template sw.js --site SITE
      SITE/sw.js: the template with the site's file list and a version that is a hash of the
      template and of every file's name and bytes, so that any change gives the browser a new
      cache and the old one is dropped.

Only the standard library, so that any python 3 runs it, the tests' as well as the build's.
"""

import argparse
import hashlib
import json
import re
import struct
import sys
import zlib
from pathlib import Path

ICON_SIZES = (192, 512)
WORKER = 'sw.js'


def xpm_pixels(text):
    """The XPM's rows as lists of (r, g, b, a)."""
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    width, height, count, per = (int(v) for v in strings[0].split()[:4])
    colours = {}
    for line in strings[1:1 + count]:
        key, rest = line[:per], line[per:].split()
        value = rest[rest.index('c') + 1]
        if value.lower() == 'none':
            colours[key] = (0, 0, 0, 0)
        elif re.fullmatch(r'#[0-9A-Fa-f]{6}', value):
            colours[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5)) + (255,)
        else:
            sys.exit(f'offline.py: the icon names a colour "{value}" that is not #RRGGBB or None')
    rows = strings[1 + count:1 + count + height]
    if len(rows) != height or any(len(r) != width * per for r in rows):
        sys.exit('offline.py: the icon\'s rows do not match its header')
    return [[colours[r[x:x + per]] for x in range(0, len(r), per)] for r in rows]


def png(rows):
    """RGBA rows as a PNG file, with no chunk that would change from build to build."""
    height, width = len(rows), len(rows[0])

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))

    raw = b''.join(b'\0' + bytes(v for pixel in row for v in pixel) for row in rows)
    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def scaled(rows, size):
    """Nearest neighbour, so that the icon's pixels stay sharp squares."""
    height, width = len(rows), len(rows[0])
    return [[rows[y * height // size][x * width // size] for x in range(size)] for y in range(size)]


def default_design(text):
    """The (board, window) colours of the design the game starts in, from the design table."""
    number = re.search(r'defaultDesign\s*=\s*(\d+)', text)
    table = re.search(r'designs\{\{(.*?)\}\};', text, re.S)
    if not number or not table:
        sys.exit('offline.py: no defaultDesign or designs table in the designs header')
    body = re.sub(r'//[^\n]*', '', table.group(1))
    triple = r'\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}'
    entries = re.findall(r'\{\s*' + triple + r'\s*,\s*' + triple + r'\s*\}', body)
    index = int(number.group(1)) - 1
    if not 0 <= index < len(entries):
        sys.exit('offline.py: the default design is not in the designs table')
    colour = lambda values: '#' + ''.join(f'{int(v):02x}' for v in values)
    return colour(entries[index][:3]), colour(entries[index][3:])


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def make_app(xpm, designs, site):
    rows = xpm_pixels(xpm.read_text(encoding='utf-8'))
    icons = []
    for size in ICON_SIZES:
        name = f'icons/icon-{size}.png'
        write(site / name, png(scaled(rows, size)))
        icons.append({'src': name, 'sizes': f'{size}x{size}', 'type': 'image/png'})
    board, window = default_design(designs.read_text(encoding='utf-8'))
    # Relative to the manifest, which sits at the folder's top: the app is the folder, wherever
    # a host puts it.
    manifest = {'name': 'ルモナ', 'short_name': 'ルモナ', 'lang': 'ja', 'start_url': './',
                'scope': './', 'display': 'standalone', 'theme_color': board,
                'background_color': window, 'icons': icons}
    text = json.dumps(manifest, ensure_ascii=False, indent=2) + '\n'
    write(site / 'manifest.webmanifest', text.encode('utf-8'))


def site_files(site):
    """Every file of the folder but the worker, as the page names them, sorted."""
    return sorted(p.relative_to(site).as_posix() for p in site.rglob('*')
                  if p.is_file() and p.relative_to(site).as_posix() != WORKER)


def make_worker(template, site):
    source = template.read_text(encoding='utf-8')
    files = site_files(site)
    digest = hashlib.sha256(source.encode('utf-8'))
    for name in files:
        data = (site / name).read_bytes()
        digest.update(f'{name}\0{len(data)}\0'.encode('utf-8'))
        digest.update(data)
    for marker in ('@SITE_VERSION@', "['@SITE_FILES@']"):
        if source.count(marker) != 1:
            sys.exit(f'offline.py: the worker\'s template must hold {marker} once')
    worker = (source.replace('@SITE_VERSION@', digest.hexdigest()[:16])
              .replace("['@SITE_FILES@']", json.dumps(files, ensure_ascii=False)))
    write(site / WORKER, worker.encode('utf-8'))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    commands = parser.add_subparsers(dest='command', required=True)
    app = commands.add_parser('app')
    app.add_argument('--xpm', type=Path, required=True)
    app.add_argument('--designs', type=Path, required=True)
    app.add_argument('--site', type=Path, required=True)
    worker = commands.add_parser('worker')
    worker.add_argument('--template', type=Path, required=True)
    worker.add_argument('--site', type=Path, required=True)
    arguments = parser.parse_args()
    if arguments.command == 'app':
        make_app(arguments.xpm, arguments.designs, arguments.site)
    else:
        make_worker(arguments.template, arguments.site)


if __name__ == '__main__':
    main()
