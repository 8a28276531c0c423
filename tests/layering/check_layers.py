#!/usr/bin/env python3
"""Fails when a source includes a header of a folder above its own in the dependency order.

Folders of one tier may include each other; a folder may include any folder of a lower
tier and the platform stand-ins. A src/ folder missing from the table is an error too,
so a new folder has to be placed in the order when it is added.
"""
import pathlib
import re
import sys

# Lowest tier first.
TIERS = [
    # The value classes throw the errors' exceptions and format through the settings;
    # the error object and the settings print through the values: one tier.
    {"base", "errors", "settings", "values"},
    {"geometry"},
    # The element model's paint bases sit low: the graphics' patterns and textures derive
    # from them. The rest of the element model sits at the top.
    {"elements/paints"},
    {"script"},
    {"io"},
    # The 2-D shape base owns a list of symbols, and symbols are texts, shapes and
    # polygons: the drawables of both folders form one library. The device interface
    # they draw through lives with them, since its gradient helpers read their paints.
    {"graphics", "text"},
    {"devices"},
    {"pdf"},
    {"layers"},
    {"chart"},
    {"drawing"},
    # The Windows back end: its output object belongs to the drawing, its device draws
    # what the layers hold.
    {"windows"},
    {"plugin"},
    {"elements"},
]

# Both forms of an include name a header of ours: "script/pzScript.h" and <script/pzScript.h>.
# An angle include whose first folder is none of ours is a library's or the system's.
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"/]+/[^"]+)"|<([^>/]+/[^>]+)>)', re.MULTILINE)
PLATFORM_FOLDERS = ("macos", "windows", "fmx")
PLATFORM = "platform"
PLATFORM_ROOT = pathlib.Path(".")


def includes_of(path):
    """The folder paths of the file's includes of our headers. A header found under
    platform/ is a stand-in's even where a src/ folder has the same name (windows/)."""
    found = []
    for quoted, angled in INCLUDE.findall(path.read_text(errors="replace")):
        include = quoted or angled
        if (PLATFORM_ROOT / include).is_file():
            found.append(PLATFORM)
            continue
        target = unit_of(include.split("/"))
        if angled and tier_of(target) is None and target not in PLATFORM_FOLDERS:
            continue
        found.append(target)
    return found


def unit_of(parts):
    """The element model's paint bases are a unit of their own below the rest of it."""
    if len(parts) > 1 and parts[0] == "elements" and parts[1] == "paints":
        return "elements/paints"
    return parts[0]


def tier_of(folder):
    for index, tier in enumerate(TIERS):
        if folder in tier:
            return index
    return None


def main(root):
    global PLATFORM_ROOT
    PLATFORM_ROOT = pathlib.Path(root) / "platform"
    src = pathlib.Path(root) / "src"
    if not src.is_dir():
        print(f"{root}: no src/ folder to check")
        print("0 passed, 1 failed")
        return 1
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = unit_of(path.relative_to(src).parts)
        own = tier_of(folder)
        if own is None:
            problems.append(f"{path}: folder '{folder}' has no place in the dependency order")
            continue
        for target in includes_of(path):
            if target == PLATFORM or (target in PLATFORM_FOLDERS and tier_of(target) is None):
                continue  # platform stand-ins sit below everything
            other = tier_of(target)
            if other is None:
                problems.append(f"{path}: includes unknown folder '{target}'")
            elif other > own:
                problems.append(f"{path}: '{folder}' may not include '{target}' (a higher tier)")
    # The stand-ins never reach into the system's own code.
    platform = pathlib.Path(root) / "platform"
    for path in sorted(platform.rglob("*")):
        if path.suffix in (".h", ".cpp") and path.is_file():
            for target in includes_of(path):
                if tier_of(target) is not None:
                    problems.append(f"{path}: a stand-in may not include '{target}'")
    for line in problems:
        print(line)
    print(f"{0 if problems else 1} passed, {1 if problems else 0} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
