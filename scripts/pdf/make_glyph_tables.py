#!/usr/bin/env python3
"""Writes src/pdf/encodings/pzPDFGlyphTables.cpp: the upper halves (codes 0x80-0xFF) of the
twenty code-page tables of the PDF font encodings, each position a glyph name and its
character, or absent.

Characters come from Python's codecs, names from the Adobe Glyph List of Debian's aglfn
package, with the choices below where the list offers several names or where a table names a
character differently. Run it again only when a table changes; its output is checked in, so the
build needs no Python:

    python3 scripts/pdf/make_glyph_tables.py /usr/share/aglfn > src/pdf/encodings/pzPDFGlyphTables.cpp
"""

import codecs
import pathlib
import sys

# (id constant, codec, ISO part: C1 codes become ".notdef")
TABLES = [
    ("CP874", "cp874", False),
    ("CP1250", "cp1250", False),
    ("CP1251", "cp1251", False),
    ("CP1252", "cp1252", False),
    ("CP1253", "cp1253", False),
    ("CP1254", "cp1254", False),
    ("CP1255", "cp1255", False),
    ("CP1257", "cp1257", False),
    ("CP1258", "cp1258", False),
    ("ISO_8859_1", "iso8859_1", True),
    ("ISO_8859_2", "iso8859_2", True),
    ("ISO_8859_4", "iso8859_4", True),
    ("ISO_8859_5", "iso8859_5", True),
    ("ISO_8859_7", "iso8859_7", True),
    ("ISO_8859_9", "iso8859_9", True),
    ("ISO_8859_11", "iso8859_11", True),
    ("ISO_8859_15", "iso8859_15", True),
    ("ISO_8859_16", "iso8859_16", True),
    ("KOI8_R", "koi8_r", False),
    ("KOI8_U", "koi8_u", False),
]

# Positions that the codec assigns but the table leaves absent.
ABSENT = {
    # The 1987 edition of ISO 8859-7 has no euro, drachma or ypogegrammeni.
    "ISO_8859_7": {0xA4, 0xA5, 0xAA},
    # HOLAM HASER FOR VAV arrived in a later edition of code page 1255.
    "CP1255": {0xCA},
}

# Names chosen for every table, where the list offers several or none that we use.
CHOSEN = {
    0x00A0: "space", 0x00AD: "hyphen", 0x00B7: "periodcentered", 0x00B5: "mu", 0x03BC: "mu",
    0x0162: "Tcommaaccent", 0x0163: "tcommaaccent", 0x021A: "Tcommaaccent", 0x021B: "tcommaaccent",
    0x20AC: "Euro", 0x0110: "Dcroat", 0x0111: "dcroat", 0x02DC: "tilde", 0x00AF: "macron",
    0x0116: "Edotaccent", 0x0117: "edotaccent", 0x017B: "Zdotaccent", 0x017C: "zdotaccent",
    0x0122: "Gcommaaccent", 0x0123: "gcommaaccent", 0x0136: "Kcommaaccent", 0x0137: "kcommaaccent",
    0x013B: "Lcommaaccent", 0x013C: "lcommaaccent", 0x0145: "Ncommaaccent", 0x0146: "ncommaaccent",
    0x0156: "Rcommaaccent", 0x0157: "rcommaaccent", 0x0130: "Idotaccent",
    0x0150: "Ohungarumlaut", 0x0151: "ohungarumlaut", 0x0170: "Uhungarumlaut", 0x0171: "uhungarumlaut",
    0x0300: "gravecomb", 0x0301: "acutecomb", 0x0303: "tildecomb", 0x0309: "hookabovecomb",
    0x0323: "dotbelowcomb", 0x20AB: "dong", 0x0394: "Delta", 0x03A9: "Omega", 0x03C2: "sigma1",
    0x2015: "afii00208", 0x2116: "afii61352", 0x20AA: "afii57636", 0x200E: "afii299",
    0x200F: "afii300", 0x05F3: "gereshhebrew", 0x05F4: "gershayimhebrew",
    0x2591: "ltshade", 0x2592: "shade", 0x2593: "dkshade", 0x2320: "integraltp",
    0x2321: "integralbt", 0x25A0: "filledbox", 0x2219: "periodcentered", 0x00AB: "guillemotleft",
    0x00BB: "guillemotright", 0x2022: "bullet",
}

# Names that one table gives differently from all the others.
TABLE_CHOSEN = {
    "CP1255": {0x00AD: "sfthyphen", 0x00B7: "middot"},
    "KOI8_U": {0x2219: "bullet"},
}

# Names that a table lists in full or as samples: the output is checked against them.
EXPECTED = {
    "CP1252": {0x80: "Euro", 0x83: "florin", 0x9F: "Ydieresis", 0xA0: "space", 0xAD: "hyphen",
               0xB5: "mu", 0xB7: "periodcentered", 0xC6: "AE", 0xD0: "Eth", 0xDF: "germandbls",
               0xFF: "ydieresis"},
    "CP1254": {0xDD: "Idotaccent", 0xFD: "dotlessi", 0xD0: "Gbreve", 0xFE: "scedilla"},
    "ISO_8859_15": {0xA4: "Euro", 0xBE: "Ydieresis", 0xBC: "OE"},
    "CP1250": {0x8D: "Tcaron", 0xFF: "dotaccent", 0xA1: "caron", 0xA5: "Aogonek",
               0xAA: "Scedilla", 0xBC: "Lcaron", 0xBD: "hungarumlaut", 0xDE: "Tcommaaccent"},
    "ISO_8859_2": {0xA1: "Aogonek", 0xA2: "breve", 0xA5: "Lcaron", 0xB7: "caron", 0xD0: "Dcroat",
                   0xD5: "Ohungarumlaut", 0xDE: "Tcommaaccent"},
    "ISO_8859_16": {0xAA: "Scommaaccent", 0xA5: "quotedblbase", 0xB5: "quotedblright",
                    0xD7: "Sacute", 0xDE: "Tcommaaccent", 0xFE: "tcommaaccent", 0xA2: "aogonek"},
    "CP1251": {0xA8: "afii10023", 0xB9: "afii61352", 0x88: "Euro", 0xC5: "afii10022",
               0xC6: "afii10024", 0x8F: "afii10145", 0x9F: "afii10193", 0xA5: "afii10050",
               0xB4: "afii10098", 0x8D: "afii10061", 0x8E: "afii10060"},
    "ISO_8859_5": {0xF0: "afii61352", 0xFD: "section", 0xAF: "afii10145", 0xFF: "afii10193",
                   0xAE: "afii10062"},
    "CP1255": {0xAD: "sfthyphen", 0xB7: "middot", 0xA4: "afii57636", 0xAA: "multiply",
               0xBA: "divide", 0xC0: "afii57799", 0xC4: "afii57793", 0xD7: "gereshhebrew",
               0xD8: "gershayimhebrew", 0xE0: "afii57664", 0xEA: "afii57674", 0xF5: "afii57685",
               0xFA: "afii57690", 0xFD: "afii299", 0xFE: "afii300"},
    "KOI8_R": {0x80: "SF100000", 0xFF: "afii10044", 0x95: "periodcentered", 0x9E: "periodcentered",
               0x9A: "space", 0xA4: "SF520000", 0xBD: "SF530000", 0xAE: "SF260000",
               0xBE: "SF440000", 0xC1: "afii10065", 0xE1: "afii10017"},
    "KOI8_U": {0x95: "bullet", 0xA4: "afii10101", 0xBD: "afii10050", 0xAE: "SF260000",
               0xBE: "SF440000"},
    "CP1253": {0xB5: "mu", 0xEC: "mu", 0xFE: "omegatonos", 0xA1: "dieresistonos",
               0xA2: "Alphatonos", 0xC4: "Delta", 0xCB: "Lambda", 0xD9: "Omega", 0xF2: "sigma1",
               0xAF: "afii00208", 0xB4: "tonos", 0xC0: "iotadieresistonos",
               0xE0: "upsilondieresistonos"},
    "ISO_8859_7": {0xA1: "quoteleft", 0xA2: "quoteright", 0xB5: "dieresistonos",
                   0xB6: "Alphatonos", 0xEB: "lambda", 0xF3: "sigma"},
    "CP1257": {0xCC: "Gcommaaccent", 0x8D: "dieresis", 0x8E: "caron", 0x8F: "cedilla",
               0x9D: "macron", 0x9E: "ogonek", 0xA8: "Oslash", 0xAF: "AE", 0xFF: "dotaccent",
               0xCB: "Edotaccent", 0xDD: "Zdotaccent"},
    "ISO_8859_4": {0xA2: "kgreenlandic", 0xAC: "Tbar", 0xBD: "Eng", 0xBE: "zcaron", 0xBF: "eng",
                   0xD0: "Dcroat", 0xAB: "Gcommaaccent", 0xFF: "dotaccent"},
    "CP874": {0xFB: "khomutthai", 0xA1: "kokaithai", 0xDA: "phinthuthai", 0xDF: "bahtthai",
              0xF0: "zerothai", 0xFA: "angkhankhuthai", 0xD1: "maihanakatthai"},
    "ISO_8859_11": {0xD1: "maihanakatthai", 0xA0: "space"},
    "CP1258": {0xC3: "Abreve", 0xCC: "gravecomb", 0xD0: "Dcroat", 0xD2: "hookabovecomb",
               0xD5: "Ohorn", 0xDD: "Uhorn", 0xDE: "tildecomb", 0xEC: "acutecomb",
               0xF2: "dotbelowcomb", 0xFE: "dong", 0xFF: "ydieresis"},
}

# Entries that one run writes into an empty map (codes 0-255).
COUNTS = {"CP874": 225, "CP1250": 251, "CP1251": 255, "CP1252": 251, "CP1253": 239,
          "CP1254": 249, "CP1255": 233, "CP1257": 244, "CP1258": 247, "ISO_8859_7": 250,
          "ISO_8859_11": 248}


def read_glyph_list(folder):
    """Every name of the list for each character (in the list's order) and the names of the
    list for new fonts, which settle a choice when several remain."""
    names = {}
    for line in (folder / "glyphlist.txt").read_text().splitlines():
        if line.startswith("#") or ";" not in line:
            continue
        name, codes = line.split(";")
        if " " in codes.strip():
            continue
        names.setdefault(int(codes, 16), []).append(name)
    new_fonts = {}
    for line in (folder / "aglfn.txt").read_text().splitlines():
        if line.startswith("#") or ";" not in line:
            continue
        code, name, _ = line.split(";")
        new_fonts[int(code, 16)] = name
    return names, new_fonts


def name_of(table, char, names, new_fonts):
    chosen = TABLE_CHOSEN.get(table, {}).get(char) or CHOSEN.get(char)
    if chosen:
        return chosen
    candidates = [n for n in names.get(char, []) if not n.startswith("uni")]
    if not candidates:
        raise SystemExit(f"{table}: U+{char:04X} has no name in the list")
    afii = [n for n in candidates if n.startswith("afii")]
    if afii and (0x0400 <= char <= 0x04FF or 0x0590 <= char <= 0x05FF):
        return afii[0]
    if char in new_fonts and new_fonts[char] in candidates:
        return new_fonts[char]
    if len(candidates) > 1:
        raise SystemExit(f"{table}: U+{char:04X} has several names {candidates}; choose one")
    return candidates[0]


def upper_half(table, codec, iso, names, new_fonts):
    rows = []
    for code in range(0x80, 0x100):
        if iso and code < 0xA0:
            rows.append((".notdef", code))
            continue
        try:
            text = bytes([code]).decode(codec)
        except UnicodeDecodeError:
            text = None
        if text is None or code in ABSENT.get(table, ()):
            rows.append((None, 0))
            continue
        char = ord(text)
        rows.append((name_of(table, char, names, new_fonts), char))
    return rows


def check(table, rows, all_names):
    expected = EXPECTED.get(table, {})
    for code, name in expected.items():
        got = rows[code - 0x80][0]
        if got != name:
            raise SystemExit(f"{table} 0x{code:02X}: {got} where {name} is expected")
    count = 128 + sum(1 for name, _ in rows if name is not None)
    if count != COUNTS.get(table, 256):
        raise SystemExit(f"{table}: {count} entries where {COUNTS.get(table, 256)} are expected")
    for name, _ in rows:
        if name is None or name == ".notdef":
            continue
        if name not in all_names or len(name) > 20 or name.startswith("uni"):
            raise SystemExit(f"{table}: {name} is not a usable name of the list")


def emit(tables):
    out = ["// Generated by scripts/pdf/make_glyph_tables.py; edit the script, not this file.",
           "// The upper halves (codes 0x80-0xFF) of the code-page tables: a glyph name and its",
           "// character for each code, or no name where the table writes nothing.",
           "", '#include "pdf/encodings/pzPDFGlyphTables.h"', "", "namespace Trelvin {", ""]
    for table, rows in tables:
        out.append(f"const pzPDFGlyphRow kUpperHalf_{table}[128] = {{")
        for code, (name, char) in enumerate(rows, 0x80):
            text = "nullptr" if name is None else f'"{name}"'
            out.append(f"    {{{text}, 0x{char:04X}}},  // 0x{code:02X}")
        out.append("};")
        out.append("")
    out.append("} // namespace Trelvin")
    return "\n".join(out) + "\n"


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/aglfn")
    names, new_fonts = read_glyph_list(folder)
    all_names = {n for group in names.values() for n in group}
    tables = []
    for table, codec, iso in TABLES:
        codecs.lookup(codec)
        rows = upper_half(table, codec, iso, names, new_fonts)
        check(table, rows, all_names)
        tables.append((table, rows))
    koi8 = dict(tables)
    differ = [c for c in range(128) if koi8["KOI8_R"][c][0] != koi8["KOI8_U"][c][0]]
    if [c + 0x80 for c in differ] != [0x95, 0xA4, 0xA6, 0xA7, 0xAD, 0xB4, 0xB6, 0xB7, 0xBD]:
        raise SystemExit(f"KOI8-R and KOI8-U differ at {[hex(c + 0x80) for c in differ]}")
    sys.stdout.write(emit(tables))


main()
