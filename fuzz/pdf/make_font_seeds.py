#!/usr/bin/env python3
"""Writes the seed corpus of the font-file fuzz target (fuzz/corpus/sfnt): small sfnt files cut
down from DejaVu Sans and Liberation Mono (their own head, OS/2, hhea and name tables, ten
glyphs' metrics, a post table of format 2 or 3 and a format 4 cmap), a file with a table
directory only, and one seed Flate-compressed as a ".z" font file is stored.

    python3 fuzz/pdf/make_font_seeds.py fuzz/corpus/sfnt
"""
import os
import struct
import sys
import zlib

SOURCES = {
    "dejavu": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "liberation-mono": "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf",
}
GLYPHS = 10


def tables_of(data):
    count = struct.unpack(">H", data[4:6])[0]
    tables = {}
    for i in range(count):
        entry = data[12 + 16 * i: 28 + 16 * i]
        tag = entry[:4].decode("latin-1")
        offset, length = struct.unpack(">II", entry[8:16])
        tables[tag] = data[offset:offset + length]
    return tables


def build(tables):
    tags = sorted(tables)
    out = struct.pack(">IHHHH", 0x00010000, len(tags), 0, 0, 0)
    offset = 12 + 16 * len(tags)
    body = b""
    for tag in tags:
        table = tables[tag]
        out += tag.encode("latin-1") + struct.pack(">III", 0, offset + len(body), len(table))
        body += table + b"\0" * (-len(table) % 4)
    return out + body


def post(version, header):
    if version == 3:
        return struct.pack(">I", 0x00030000) + header[4:32]
    # .notdef, space, A, B, then a name of its own ("uni20AC"), the rest standard names
    indices = [0, 3, 36, 37, 258, 38, 39, 40, 41, 259]
    extra = [b"uni20AC", b"dieresis.alt"]
    table = struct.pack(">I", 0x00020000) + header[4:32] + struct.pack(">H", len(indices))
    table += b"".join(struct.pack(">H", i) for i in indices)
    return table + b"".join(bytes([len(n)]) + n for n in extra)


def cmap():
    # One segment mapping U+0020..U+0028 onto glyphs 1..9, and the closing segment.
    ends, starts, deltas = [0x28, 0xFFFF], [0x20, 0xFFFF], [(1 - 0x20) & 0xFFFF, 1]
    segments = len(ends)
    sub = struct.pack(">HHHHHHH", 4, 16 + 8 * segments, 0, 2 * segments, 0, 0, 0)
    sub += b"".join(struct.pack(">H", v) for v in ends) + b"\0\0"
    sub += b"".join(struct.pack(">H", v) for v in starts)
    sub += b"".join(struct.pack(">H", v) for v in deltas)
    sub += b"\0\0" * segments
    return struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub


def reduced(path, post_version):
    source = tables_of(open(path, "rb").read())
    tables = {tag: source[tag] for tag in ("head", "OS/2", "name", "fpgm", "prep", "cvt ")}
    hhea = bytearray(source["hhea"])
    hhea[34:36] = struct.pack(">H", GLYPHS)
    maxp = bytearray(source["maxp"][:6])
    maxp[4:6] = struct.pack(">H", GLYPHS)
    tables.update({"hhea": bytes(hhea), "maxp": bytes(maxp), "hmtx": source["hmtx"][:4 * GLYPHS],
                   "post": post(post_version, source["post"]), "cmap": cmap(),
                   "loca": b"\0" * (2 * GLYPHS + 2), "glyf": b""})
    return build(tables)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    seeds = {
        "dejavu-post2.ttf": reduced(SOURCES["dejavu"], 2),
        "dejavu-post3.ttf": reduced(SOURCES["dejavu"], 3),
        "liberation-mono-post2.ttf": reduced(SOURCES["liberation-mono"], 2),
        "directory-only.ttf": build({"name": b"", "cmap": b"", "maxp": b"", "hmtx": b"", "hhea": b"",
                                     "post": b""}),
    }
    seeds["dejavu-post2.ttf.z"] = zlib.compress(seeds["dejavu-post2.ttf"])
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
