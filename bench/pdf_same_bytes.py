"""Compares the requests bench/pdf_same_bytes.sh ran through two builds, byte for byte.

    pdf_same_bytes.py RUNS BEFORE AFTER

RUNS/BEFORE and RUNS/AFTER hold one folder a request, RUNS/BEFORE/<plug-in>/<road>/<case>, each
with its answer (rc.txt, stderr.txt), its streams (out/) and the files it wrote beside the
database (db/, the files it was given listed in given.txt); RUNS/cases.txt names for each
<road>/<case> the page a pdftocairo render of which judges a difference (see `judge`). A PDF
names the time it was made and an identifier that changes from one run to the next: both are
masked, as the tests mask them; a text file's own folder is written as "db", as the tests do.
Where the bytes differ, both are drawn at the same size (pictures as they are, PDF files by
pdftoppm, SVG by rsvg-convert) and the pixels compared: the largest difference in levels of any
channel, the pixels that differ at all, and which of the two is nearer pdftocairo's own drawing
of the page at the same place (over the pixels that differ). Prints one line a differing
request and a table of counts.
"""
import math
import multiprocessing
import os
import re
import subprocess
import sys
import tempfile

DATE = re.compile(rb"\(D:[0-9]{4,14}[^)]*\)")
ID = re.compile(rb"/ID\s*\[\s*<[0-9A-Fa-f]*>\s*<[0-9A-Fa-f]*>\s*\]")
XMP_DATE = re.compile(rb"(<xmp:[A-Za-z]*Date>|<xap:[A-Za-z]*Date>)[^<]*")
IMAGES = (".png", ".jpg", ".jpeg", ".tif", ".tiff", ".gif", ".bmp")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def comparable(name, data, folder):
    if name.lower().endswith(".pdf") or data.startswith(b"%PDF"):
        data = DATE.sub(b"(D:masked)", data)
        data = ID.sub(b"/ID [masked]", data)
        return XMP_DATE.sub(rb"\1masked", data)
    return data.replace(folder.encode(), b"db")


def outputs(request):
    """The request's streams and written files, by name relative to the request's folder."""
    given = set()
    if os.path.exists(os.path.join(request, "given.txt")):
        given = set(read(os.path.join(request, "given.txt")).decode().split())
    found = {}
    for part in ("out", "db"):
        top = os.path.join(request, part)
        for folder, _, names in os.walk(top):
            for name in names:
                relative = os.path.relpath(os.path.join(folder, name), top)
                if part == "db" and relative in given:
                    continue
                found[part + "/" + relative] = os.path.join(folder, name)
    return found


def run(command):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)


def raw_rgb(path, width=None, height=None, scratch=None):
    """The picture's pixels as 8-bit RGB over white, drawn at width x height where it is a
    document: (width, height, bytes) or None."""
    lower = path.lower()
    source = path
    if lower.endswith(".pdf") or read(path)[:5] == b"%PDF-":
        stem = os.path.join(scratch, "page")
        size = ["-scale-to-x", str(width), "-scale-to-y", str(height)] if width else ["-r", "72"]
        if run(["pdftoppm", "-png", "-singlefile"] + size + [path, stem]).returncode != 0:
            return None
        source = stem + ".png"
    elif lower.endswith(".svg"):
        source = os.path.join(scratch, "svg.png")
        size = ["-w", str(width), "-h", str(height)] if width else []
        if run(["rsvg-convert", "-b", "white"] + size + ["-o", source, path]).returncode != 0:
            return None
    elif not lower.endswith(IMAGES):
        return None
    info = run(["identify", "-format", "%w %h\n", source + "[0]"])
    if info.returncode != 0:
        return None
    w, h = (int(v) for v in info.stdout.split()[:2])
    pixels = run(["convert", source + "[0]", "-background", "white", "-alpha", "remove", "-alpha", "off",
                  "-depth", "8", "rgb:-"])
    if pixels.returncode != 0 or len(pixels.stdout) != w * h * 3:
        return None
    return w, h, pixels.stdout


def judge_pixels(case, width, height, scratch):
    """pdftocairo's drawing of the case's page placed on a white canvas of width x height as the
    road places it, or None. The case holds the page's file, the placement's left, top, width and
    height, and for tiles the cell's (the page's own size): the drawing puts the placement's corner
    on the nearest whole pixel and cuts it at its size."""
    if case is None:
        return None
    fields = case.split("\t")
    page, (left, top, w, h) = fields[0], (float(v) for v in fields[1:5])
    cell_w, cell_h = (float(fields[5]), float(fields[6])) if len(fields) > 6 else (w, h)
    stem = os.path.join(scratch, "judge")
    if run(["pdftocairo", "-png", "-singlefile", "-f", "1", "-l", "1", "-scale-to-x", str(max(1, round(cell_w))),
            "-scale-to-y", str(max(1, round(cell_h))), page, stem]).returncode != 0:
        return None
    drawn = raw_rgb(stem + ".png", scratch=scratch)
    if drawn is None:
        return None
    dw, dh, data = drawn
    canvas = bytearray(b"\xff" * (width * height * 3))
    x0, y0 = math.floor(left + 0.5), math.floor(top + 0.5)
    x_end, y_end = min(width, x0 + round(w)), min(height, y0 + round(h))
    for row in range(math.ceil(h / cell_h)):
        for column in range(math.ceil(w / cell_w)):
            cx, cy = x0 + round(column * cell_w), y0 + round(row * cell_h)
            first, last = max(0, cx), min(x_end, cx + dw)
            if last <= first:
                continue
            for y in range(max(0, cy), min(y_end, cy + dh)):
                source = ((y - cy) * dw + first - cx) * 3
                canvas[(y * width + first) * 3:(y * width + last) * 3] = data[source:source + (last - first) * 3]
    return bytes(canvas)


def pixel_difference(before, after, case, size, scratch):
    """(largest level difference, differing pixels, verdict) of two outputs, or None where they
    cannot be drawn at one size."""
    a = raw_rgb(before, *size, scratch=scratch)
    if a is None:
        return None
    b = raw_rgb(after, *size, scratch=scratch)
    if b is None or a[:2] != b[:2]:
        return None
    width, height, pa, pb = a[0], a[1], a[2], b[2]
    largest = 0
    differing = []
    row = width * 3
    for top in range(0, len(pa), row):
        if pa[top:top + row] == pb[top:top + row]:
            continue
        for i in range(top, top + row, 3):
            if pa[i:i + 3] != pb[i:i + 3]:
                differing.append(i)
                largest = max(largest, *(abs(pa[i + c] - pb[i + c]) for c in range(3)))
    if not differing:
        return 0, 0, "no judge needed"
    judge = judge_pixels(case, width, height, scratch)
    verdict = "no judge"
    if judge is not None:
        off_a = sum(abs(pa[i + c] - judge[i + c]) for i in differing for c in range(3))
        off_b = sum(abs(pb[i + c] - judge[i + c]) for i in differing for c in range(3))
        verdict = ("after nearer pdftocairo (%d against %d levels over them)" % (off_b, off_a) if off_b < off_a else
                   "before nearer pdftocairo (%d against %d levels over them)" % (off_a, off_b) if off_a < off_b else
                   "both as near pdftocairo")
    return largest, len(differing), verdict


def compare(task):
    """One request of both builds: (kind, lines, largest difference, differing pixels, verdict side)
    where kind is same, failed, timed out, answer (exit or text differ), pixels or bytes (the bytes
    differ, the pixels do not)."""
    plugin, road, case, a, b, judge, canvas = task
    rc_a, rc_b = read(a + "/rc.txt").strip(), read(b + "/rc.txt").strip()
    err_a, err_b = read(a + "/stderr.txt"), read(b + "/stderr.txt")
    if rc_a in (b"124", b"137") or rc_b in (b"124", b"137"):
        return "timed out", ["before exit %s, after exit %s" % (rc_a.decode(), rc_b.decode())], 0, 0, ""
    files_a, files_b = outputs(a), outputs(b)
    lines = []
    kind = "same" if rc_a == b"0" else "failed"
    largest = pixels = 0
    side = ""
    if rc_a != rc_b or err_a != err_b:
        kind = "answer"
        lines.append("answer: before exit %s %r, after exit %s %r" % (
            rc_a.decode(), err_a[:100].decode(errors="replace"), rc_b.decode(), err_b[:100].decode(errors="replace")))
    for name in sorted(set(files_a) | set(files_b)):
        if name not in files_a or name not in files_b:
            lines.append("%s written by the %s build only" % (name, "before" if name in files_a else "after"))
            kind = "answer"
            continue
        if comparable(name, read(files_a[name]), a) == comparable(name, read(files_b[name]), b):
            continue
        size = canvas if name.lower().endswith((".pdf", ".svg")) else (None, None)
        with tempfile.TemporaryDirectory() as scratch:
            found = pixel_difference(files_a[name], files_b[name], judge, size, scratch)
        if kind == "same":
            kind = "bytes"
        if found is None:
            lines.append("%s: bytes differ, not drawn at one size" % name)
            continue
        lines.append("%s: bytes differ, %d levels at most, %d pixels, %s" % (name, *found))
        if found[1]:
            if kind in ("same", "bytes"):
                kind = "pixels"
            if found[0] > largest or (found[0] == largest and found[1] > pixels):
                largest, pixels, side = found[0], found[1], found[2].split()[0]
    if kind == "failed":
        lines = [" / ".join(err_a.decode(errors="replace").split("\n")).strip(" /")[:120]]
    return kind, lines, largest, pixels, side


def main():
    runs, before_name, after_name = sys.argv[1:4]
    jobs = int(sys.argv[4]) if len(sys.argv) > 4 else os.cpu_count()
    cases = {}
    with open(os.path.join(runs, "cases.txt")) as f:
        for line in f:
            key, _, rest = line.rstrip("\n").partition("\t")
            cases[key] = rest or None
    canvas = {}
    with open(os.path.join(runs, "canvas.txt")) as f:
        for line in f:
            road, w, h = line.split()
            canvas[road] = (int(w), int(h))
    tasks = []
    before_root = os.path.join(runs, before_name)
    for plugin in sorted(os.listdir(before_root)):
        for road in sorted(os.listdir(os.path.join(before_root, plugin))):
            for case in sorted(os.listdir(os.path.join(before_root, plugin, road))):
                tasks.append((plugin, road, case, os.path.join(before_root, plugin, road, case),
                              os.path.join(runs, after_name, plugin, road, case), cases.get(road + "/" + case),
                              canvas.get(road, (None, None))))
    with multiprocessing.Pool(jobs) as pool:
        results = pool.map(compare, tasks, chunksize=4)
    counts = {}
    alike = {}
    kinds = ("same", "failed", "timed out", "bytes", "pixels", "answer")
    for (plugin, road, case, *_), (kind, lines, largest, pixels, side) in zip(tasks, results):
        tally = counts.setdefault((plugin, road), dict.fromkeys(kinds + ("before", "after", "both", "no"), 0))
        tally[kind] += 1
        if kind == "failed":
            alike.setdefault((plugin, road, lines[0]), []).append(case)
        elif kind != "same":
            print("%s: %s %s %s\n  %s" % ("differs" if kind != "timed out" else kind, plugin, road, case,
                                          "\n  ".join(lines)))
        if pixels:
            tally[side] += 1
            if (largest, pixels) > tally.get("worst", (0, 0, ""))[:2]:
                tally["worst"] = (largest, pixels, case)
    for (plugin, road, answer), names in sorted(alike.items()):
        print("failed alike: %s %s, %d answered %r: %s" % (plugin, road, len(names), answer,
                                                           " ".join(names) if len(names) <= 12 else
                                                           " ".join(names[:12]) + " ..."))
    print()
    print("| plug-in | road | same bytes | failed alike | timed out | bytes differ, pixels same | pixels differ |"
          " answer differs | largest difference | nearer pdftocairo: before / after / tie or no judge |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for (plugin, road), t in counts.items():
        worst = "%d levels, %d pixels (%s)" % t["worst"] if "worst" in t else "-"
        print("| %s | %s | %d | %d | %d | %d | %d | %d | %s | %d / %d / %d |" % (
            plugin, road, t["same"], t["failed"], t["timed out"], t["bytes"], t["pixels"], t["answer"], worst,
            t["before"], t["after"], t["both"] + t["no"]))


if __name__ == "__main__":
    main()
