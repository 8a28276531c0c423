"""The PDF pages of the address-space ladder (bench/memory_ladder.sh), written into a folder: pages
that take the renderer's memory in ways of their own, each a file named in PAGES.
    pdf_ladder_pages.py FOLDER
"""
import subprocess
import sys
import tempfile
import zlib

from pdf_pages import document, page, stream

FORM = "/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Group << /S /Transparency >> "


def soft_mask_objects(first, groups=1, key="SMask", inherited=False):
    """A band painted through a luminosity soft mask (all of it through on the left, half on the
    right) inside `groups` nested transparency groups, the outermost drawn at 80 % opacity, as
    objects numbered from `first`: (page resources, page contents, objects). The mask's entry is
    written as `key`; `inherited`: the group that sets it names it from the page's resources."""
    own = "" if inherited else "/Resources << /ExtGState << /M %d 0 R >> >>" % (first + 1)
    objects = ["<< /ca 0.8 /CA 0.8 >>",
               "<< /%s << /Type /Mask /S /Luminosity /G %d 0 R >> >>" % (key, first + 2),
               stream(FORM, "1 g 0 0 50 100 re f 0.5 g 50 0 50 100 re f"),
               stream(FORM + own, "/M gs 0.9 0.5 0.1 rg 0 30 100 40 re f")]
    for _ in range(1, groups):
        objects.append(stream(FORM + "/Resources << /XObject << /G %d 0 R >> >>" % (first + len(objects) - 1),
                              "/G Do"))
    states = "/O %d 0 R" % first + (" /M %d 0 R" % (first + 1) if inherited else "")
    resources = "/ExtGState << %s >> /XObject << /G %d 0 R >>" % (states, first + len(objects) - 1)
    return resources, "/O gs /G Do", objects


def soft_mask_page(**options):
    resources, contents, objects = soft_mask_objects(5, **options)
    return page("0 0 100 100", resources, contents, objects)


def deep_page_tree(levels=40):
    """The soft mask page under `levels` nested page tree nodes, its box and resources inherited
    from the root node."""
    resources, contents, more = soft_mask_objects(levels + 4)
    nodes = []
    for level in range(levels):
        number = 2 + level
        entries = "/Type /Pages /Kids [%d 0 R] /Count 1" % (number + 1)
        entries += " /Parent %d 0 R" % (number - 1) if level > 0 else " /MediaBox [0 0 100 100] /Resources << %s >>" % resources
        nodes.append("<< %s >>" % entries)
    leaf = "<< /Type /Page /Parent %d 0 R /Contents %d 0 R >>" % (levels + 1, levels + 3)
    return document(["<< /Type /Catalog /Pages 2 0 R >>"] + nodes + [leaf, stream("", contents)] + more, "/Root 1 0 R")


def forms_side_by_side(count=60, across=10):
    """`count` transparency groups side by side, each a square and a smaller one at 70 % opacity,
    each with a resource dictionary of its own that names every form (as a writer that copies the
    page's resources into each form writes them), though none draws another."""
    rows = (count + across - 1) // across
    state = 5 + count
    names = " ".join("/F%d %d 0 R" % (i, 5 + i) for i in range(count))
    resources = "/XObject << %s >> /ExtGState << /A %d 0 R >>" % (names, state)
    forms, contents = [], []
    for i in range(count):
        colour = "%.3f %.3f %.3f" % (i / count, 1 - i / count, 0.5)
        forms.append(stream("/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Group << /S /Transparency >>"
                            " /Resources << %s >>" % resources,
                            colour + " rg 0 0 1 1 re f /A gs 0 0 0 rg 0.25 0.25 0.5 0.5 re f"))
        contents.append("q %g 0 0 %g %g %g cm /F%d Do Q" % (100 / across, 100 / rows, i % across * 100 / across,
                                                            i // across * 100 / rows, i))
    return page("0 0 100 100", resources, "\n".join(contents), forms + ["<< /ca 0.7 >>"])


def forms_chained(count=40):
    """`count` transparency groups, each drawing the next at 80 % of its size over a fill of its own."""
    forms = []
    for i in range(count):
        fill = "%.3f %.3f %.3f rg 0 0 100 100 re f" % (i / count, 0.5, 1 - i / count)
        if i + 1 < count:
            forms.append(stream(FORM + "/Resources << /XObject << /N %d 0 R >> >>" % (6 + i),
                                fill + " q 0.8 0 0 0.8 10 10 cm /N Do Q"))
        else:
            forms.append(stream(FORM, fill))
    return page("0 0 100 100", "/XObject << /N 5 0 R >>", "/N Do", forms)


def one_bit_mask(size=20000, square=1000):
    """A one-bit image mask of size x size pixels, a checkerboard of squares, deflated."""
    width = size // 8
    bands = [bytes(0xFF if (i * 8 // square + band) % 2 else 0 for i in range(width)) for band in (0, 1)]
    data = b"".join(bands[y // square % 2] for y in range(size))
    return page("0 0 100 100", "/XObject << /Im 5 0 R >>", "0.1 0.3 0.6 rg q 100 0 0 100 0 0 cm /Im Do Q",
                [stream("/Type /XObject /Subtype /Image /Width %d /Height %d /ImageMask true /BitsPerComponent 1"
                        " /Filter /FlateDecode" % (size, size), zlib.compress(data).decode("latin-1"))])


def progressive_jpeg():
    """A progressive JPEG of 3,000 x 2,000 pixels: its decoder keeps every block's coefficients
    until the last scan, 36 MB."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["convert", "-size", "3000x2000", "gradient:orange-navy", "-interlace", "JPEG", "-quality", "90",
                        folder + "/photo.jpg"], check=True)
        return open(folder + "/photo.jpg", "rb").read()


def indirect_width_image():
    """The JPEG as an image whose /Width is an indirect object."""
    return page("0 0 100 100", "/XObject << /Im 5 0 R >>", "q 100 0 0 100 0 0 cm /Im Do Q",
                [stream("/Type /XObject /Subtype /Image /Width 6 0 R /Height 2000 /ColorSpace /DeviceRGB"
                        " /BitsPerComponent 8 /Filter /DCTDecode", progressive_jpeg().decode("latin-1")), "3000"])


def inline_image():
    """The JPEG as an inline image, written in hexadecimal."""
    return page("0 0 100 100", "", "q 100 0 0 100 0 0 cm BI /W 3000 /H 2000 /CS /RGB /BPC 8 /F [/AHx /DCT] ID\n" +
                progressive_jpeg().hex().upper() + ">\nEI Q")


def cid_font_page(font="/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"):
    """Text in a TrueType font embedded whole as a CID font, its codes the text's UTF-8 bytes
    (one to three a character) as CMaps of its own tell them: the encoding maps each to the glyph
    of that number, the ToUnicode map back to its character."""
    ttf = open(font, "rb").read()
    glyphs = {" ": 3, "\u00fc": 0xBE, "\u3001": 0x0F}
    glyphs.update({c: ord(c) - 29 for c in "HeloABCD"})
    codes = {c: c.encode("utf-8").hex().upper() for c in glyphs}
    cmap = ("/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CMapName /Utf8-%s def\n"
            "3 begincodespacerange <00> <7F> <C080> <DFBF> <E08080> <EFBFBF> endcodespacerange\n%d begin%s\n%s\n"
            "end%s endcmap CMapName currentdict /CMap defineresource pop end end")
    encoding = cmap % ("H", len(codes), "cidchar", "\n".join("<%s> %d" % (codes[c], glyphs[c]) for c in codes),
                       "cidchar")
    unicode = cmap % ("U", len(codes), "bfchar",
                      "\n".join("<%s> <%s>" % (codes[c], c.encode("utf-16-be").hex().upper()) for c in codes), "bfchar")
    text = "".join(codes[c] for c in "Hello \u00fc\u3001ABCD")
    contents = "0.9 0.9 1 rg 0 0 100 100 re f 0 0 0.5 rg " + " ".join(
        "BT /F1 %d Tf 4 %d Td <%s> Tj ET" % (size, 80 - 22 * i, text) for i, size in enumerate((9, 14, 22, 30)))
    return page("0 0 100 100", "/Font << /F1 5 0 R >>", contents, [
        "<< /Type /Font /Subtype /Type0 /BaseFont /DejaVuSans /Encoding 9 0 R /ToUnicode 10 0 R"
        " /DescendantFonts [6 0 R] >>",
        "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /DejaVuSans /CIDSystemInfo << /Registry (Adobe)"
        " /Ordering (Identity) /Supplement 0 >> /FontDescriptor 7 0 R /CIDToGIDMap /Identity /DW 600 >>",
        "<< /Type /FontDescriptor /FontName /DejaVuSans /Flags 32 /FontBBox [-1021 -463 1793 1232] /ItalicAngle 0"
        " /Ascent 928 /Descent -236 /CapHeight 729 /StemV 80 /FontFile2 8 0 R >>",
        stream("/Length1 %d /Filter /FlateDecode" % len(ttf), zlib.compress(ttf).decode("latin-1")),
        stream("/Type /CMap /CMapName /Utf8-H /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity)"
               " /Supplement 0 >>", encoding),
        stream("", unicode)])


def large_document(pages=400, page_bytes=250_000):
    """A document of `pages` pages of small squares, each page's contents about page_bytes long."""
    squares = []
    while sum(map(len, squares)) < page_bytes:
        i = len(squares)
        squares.append("%d %d 2 2 re f\n" % (i * 7 % 98, i * 13 % 98))
    squares = "".join(squares)
    kids = " ".join("%d 0 R" % (3 + 2 * i) for i in range(pages))
    objects = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [%s] /Count %d >>" % (kids, pages)]
    for i in range(pages):
        objects.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents %d 0 R >>" % (4 + 2 * i))
        objects.append(stream("", "%.3f 0.2 0.6 rg\n" % (i / pages) + squares))
    return document(objects, "/Root 1 0 R")


def shared_resources(forms=2650, drawn=100):
    """A page whose one dictionary of forms names `forms`, each with a resource dictionary of its
    own that shares it (though none draws another); the page draws the first `drawn` in a grid."""
    names = " ".join("/F%d %d 0 R" % (i, 6 + i) for i in range(forms))
    contents = "\n".join("q 10 0 0 10 %d %d cm /F%d Do Q" % (i % 10 * 10, i // 10 * 10, i) for i in range(drawn))
    objects = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources << /XObject 5 0 R >>"
               " /Contents 4 0 R >>", stream("", contents), "<< %s >>" % names]
    objects += [stream("/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Resources << /XObject 5 0 R >>",
                       "%.6f %.6f 0.5 rg 0 0 1 1 re f" % (i % drawn / drawn, 1 - i % drawn / drawn))
                for i in range(forms)]
    return document(objects, "/Root 1 0 R")


def prev_written_as_real(rows=64 << 20, at=301):
    """The soft mask page whose trailer's /Prev, written `301.0`, leads to a deflated
    cross-reference stream of `rows` one-byte rows at byte 301, outside the file's own table."""
    resources, contents, more = soft_mask_objects(5)
    header = len("%PDF-1.4\n")
    comment = "%" + "x" * (at - header - 2) + "\n"
    data = zlib.compress(b"\x01" * rows, 9).decode("latin-1")
    xref = "1000 0 obj\n%s\nendobj\n" % stream("/Type /XRef /W [1 0 0] /Size %d /Filter /FlateDecode" % rows, data)
    objects = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources << %s >> /Contents 4 0 R >>" % resources,
               stream("", contents)] + more
    return document(objects, "/Root 1 0 R /Prev 301.0", comment + xref)


PAGES = {
    "group1.pdf": lambda: soft_mask_page(),
    "group2.pdf": lambda: soft_mask_page(groups=2),
    "deep-tree.pdf": deep_page_tree,
    "escaped-key.pdf": lambda: soft_mask_page(key="SM#61sk"),
    "inherited-mask.pdf": lambda: soft_mask_page(inherited=True),
    "forms-side-by-side.pdf": forms_side_by_side,
    "forms-chained.pdf": forms_chained,
    "one-bit-mask.pdf": one_bit_mask,
    "indirect-width.pdf": indirect_width_image,
    "inline-image.pdf": inline_image,
    "cid-font.pdf": cid_font_page,
    "large-document.pdf": large_document,
    "shared-resources.pdf": shared_resources,
    "prev-real.pdf": prev_written_as_real,
}

if __name__ == "__main__":
    for name, make in PAGES.items():
        open(sys.argv[1] + "/" + name, "wb").write(make())
