#!/usr/bin/python3
"""Where each plug-in draws a line of text, face by face, over a corpus of sfnt faces.

Every face (each face of a collection) of the machine's installed font files and of the Debian font
packages FONT_PACKAGES (fetched with apt-get download and unpacked into a scratch folder: nothing is
installed) is drawn alone, in a font configuration that lists only it, as "Hamburg" at 24 px with
its baseline at y 70 of a 300 x 120 drawing, through both plug-ins of each release build given. The
ink's rows (every pixel that is not near white, inside the picture's frame) are compared between
the plug-ins as they are: the default plug-in's are where the layout put the line.

    [FONT_PACKAGES='...'] [JOBS=4] [SAMPLE=n] [OUT=folder] bench/text_baselines.py BUILD [BUILD ...]

BUILD: a release build folder holding apps/kestrum-host and both plug-ins. SAMPLE keeps every n-th
face of the corpus (all by default). OUT keeps each build's table (faces.tsv: file, face index,
family, the line gap in pixels, each plug-in's first and last ink row and its ink pixels).
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTCollection, TTFont
from PIL import Image

DEFAULT_PACKAGES = (
    "fonts-noto-core fonts-texgyre fonts-texgyre-math fonts-freefont-otf fonts-stix fonts-lato "
    "fonts-linuxlibertine fonts-crosextra-carlito fonts-crosextra-caladea fonts-ebgaramond "
    "fonts-sil-gentiumplus fonts-sil-charis fonts-cantarell fonts-open-sans fonts-roboto-unhinted "
    "fonts-ipafont-gothic fonts-sil-scheherazade fonts-kacst fonts-farsiweb fonts-junicode"
)
WIDTH, HEIGHT, BASELINE, SIZE, FRAME = 300, 120, 70, 24, 2
SFNT = (".ttf", ".otf", ".ttc", ".otc")


def unpacked_packages(packages, folder):
    """The packages' files, unpacked into the folder (apt-get download, dpkg -x)."""
    debs = os.path.join(folder, "debs")
    os.makedirs(debs)
    os.chmod(folder, 0o755)
    os.chmod(debs, 0o777)  # apt downloads as its own user where it may
    subprocess.run(["apt-get", "download", "-qq", *packages], cwd=debs, check=True)
    root = os.path.join(folder, "root")
    for deb in sorted(os.listdir(debs)):
        subprocess.run(["dpkg", "-x", os.path.join(debs, deb), root], check=True)
    return root


def font_files(roots):
    files = set()
    for root in roots:
        for folder, _, names in os.walk(root):
            for name in names:
                path = os.path.join(folder, name)
                if name.lower().endswith(SFNT) and os.path.isfile(path):
                    files.add(os.path.realpath(path))
    return sorted(files)


def line_gap(font):
    """The face's line gap as FreeType reads it: OS/2's typographic one where the face asks for it."""
    os2 = font["OS/2"] if "OS/2" in font else None
    return os2.sTypoLineGap if os2 is not None and os2.fsSelection & 128 else font["hhea"].lineGap


def faces_of(path):
    """(path, index, line gap in px) of each face of the file that fontTools reads."""
    try:
        fonts = TTCollection(path, lazy=True).fonts if path.lower().endswith((".ttc", ".otc")) else [
            TTFont(path, lazy=True)]
    except Exception:
        return []
    faces = []
    for index, font in enumerate(fonts):
        try:
            gap = line_gap(font) / font["head"].unitsPerEm * SIZE
        except Exception:
            continue
        faces.append((path, index, gap))
    return faces


def family_of(path, index):
    """The family fontconfig names the face (the first of its family names); empty for none."""
    scanned = subprocess.run(["fc-scan", "--format", "%{index}\t%{family[0]}\n", path], capture_output=True,
                             text=True)
    for line in scanned.stdout.splitlines():
        number, _, family = line.partition("\t")
        if number == str(index):
            return family
    return ""


def ink_rows(png):
    """First and last row of ink inside the frame and the ink's pixels; (-1, -1, 0) for none."""
    picture = Image.open(png).convert("RGBA")
    white = Image.new("RGBA", picture.size, (255, 255, 255, 255))
    white.alpha_composite(picture)
    pixels = white.convert("RGB").load()
    rows, count = [], 0
    for y in range(FRAME, HEIGHT - FRAME):
        inked = sum(1 for x in range(FRAME, WIDTH - FRAME) if min(pixels[x, y]) < 192)
        if inked:
            rows.append(y)
            count += inked
    return (rows[0], rows[-1], count) if rows else (-1, -1, 0)


def draw(build, number, folder, windows):
    """The ink rows of the face's text through one plug-in of the build (the number-th given), with
    font answers of the build's own."""
    out = os.path.join(folder, f"{number}-{'windows' if windows else 'default'}")
    os.makedirs(out, exist_ok=True)
    environment = dict(os.environ, FONTCONFIG_FILE=os.path.join(folder, "fonts.conf"),
                       XDG_CACHE_HOME=os.path.join(folder, f"{number}-cache"))
    command = [os.path.join(build, "apps", "kestrum-host"), "--out", out, "--database",
               os.path.join(out, "database"), os.path.join(folder, "script.txt")]
    if windows:
        command.insert(1, "--windows")
    run = subprocess.run(command, env=environment, capture_output=True, timeout=120)
    png = os.path.join(out, "picture.png")
    if run.returncode != 0 or not os.path.exists(png):
        return (-2, -2, 0)
    return ink_rows(png)


def prepared(work, number, face):
    """A folder whose configuration lists the face's file alone, and the script that draws it."""
    path, index, _ = face
    family = family_of(path, index)
    if not family or '"' in family or ";" in family:
        return None
    folder = os.path.join(work, "faces", str(number))
    os.makedirs(os.path.join(folder, "fonts"))
    os.symlink(path, os.path.join(folder, "fonts", os.path.basename(path)))
    with open(os.path.join(folder, "fonts.conf"), "w") as conf:
        conf.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
                   f'  <dir>{folder}/fonts</dir>\n  <cachedir>{folder}/fontconfig</cachedir>\n</fontconfig>\n')
    with open(os.path.join(folder, "script.txt"), "w", encoding="utf-8") as script:
        script.write(f"OpenDrawing({WIDTH};{HEIGHT})\rBackground(white)\r"
                     f'AddText(10;{BASELINE};"Hamburg";"{family}";{SIZE};plain;black)\r')
    return folder, family


def measure(build, number, prepared_faces, jobs):
    def one(item):
        face, folder, family = item
        return face, family, draw(build, number, folder, False), draw(build, number, folder, True)

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return list(pool.map(one, prepared_faces))


def summary(label, rows):
    both = [r for r in rows if r[2][2] > 0 and r[3][2] > 0]
    lost = [r for r in rows if r[2][2] > 0 and r[3][2] <= 0]

    def off(r):
        return max(abs(r[3][0] - r[2][0]), abs(r[3][1] - r[2][1]))

    def within(limit):
        return sum(1 for r in both if off(r) <= limit)

    print(f"{label}: {len(rows)} faces drawn, {len(both)} with ink on both plug-ins, "
          f"{len(lost)} with ink on the default plug-in alone")
    gapped = [r for r in both if r[0][2] >= 1]
    print(f"  rows within 1 px: {within(1)}, within 2 px: {within(2)}; of the {len(gapped)} faces with a line "
          f"gap of 1 px or more, {sum(1 for r in gapped if off(r) <= 1)} within 1 px")
    worst = sorted(both, key=lambda r: -off(r))[:8]
    for face, family, mac, win in worst:
        print(f"  {os.path.basename(face[0])}#{face[1]} ({family}): default {mac[0]}-{mac[1]}, "
              f"windows {win[0]}-{win[1]}, line gap {face[2]:.1f} px")


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    builds = [os.path.abspath(b) for b in sys.argv[1:]]
    jobs = int(os.environ.get("JOBS", "4"))
    sample = int(os.environ.get("SAMPLE", "1"))
    packages = os.environ.get("FONT_PACKAGES", DEFAULT_PACKAGES).split()
    work = tempfile.mkdtemp(prefix="text-baselines-")
    try:
        roots = ["/usr/share/fonts", "/usr/share/texmf/fonts"]
        if packages:
            roots.append(unpacked_packages(packages, work))
        faces = [face for path in font_files(roots) for face in faces_of(path)][::sample]
        made = [(face, *folder) for number, face in enumerate(faces)
                if (folder := prepared(work, number, face)) is not None]
        print(f"{len(faces)} sfnt faces, {len(made)} of them with a family a script can name")
        for number, build in enumerate(builds):
            rows = measure(build, number, made, jobs)
            summary(build, rows)
            if os.environ.get("OUT"):
                os.makedirs(os.environ["OUT"], exist_ok=True)
                name = os.path.join(os.environ["OUT"], os.path.basename(build.rstrip("/")) + "-faces.tsv")
                with open(name, "w") as table:
                    for face, family, mac, win in rows:
                        table.write("\t".join(map(str, (face[0], face[1], family, f"{face[2]:.2f}", *mac, *win))) +
                                    "\n")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
