"""PDF files of one page for the PDF picture benchmarks, written as plainly as the tests write them."""


def stream(entries, data):
    """A stream object; data is text, binary bytes given as Latin-1 characters."""
    return "<< %s /Length %d >>\nstream\n%s\nendstream" % (entries, len(data), data)


def document(objects, trailer, after_header=""):
    """The file's bytes: the objects numbered from 1, after the header and the text given (a
    comment, objects of their own numbering), the cross-reference table of the numbered ones and a
    trailer of these entries beside /Size."""
    out, offsets = "%PDF-1.4\n" + after_header, []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += "%d 0 obj\n%s\nendobj\n" % (number, body)
    table = len(out)
    out += "xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += "".join("%010d 00000 n \n" % o for o in offsets)
    out += "trailer\n<< /Size %d %s >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, trailer, table)
    return out.encode("latin-1")


def page(box, resources, contents, more=()):
    """The file's bytes: a page of the box ("0 0 W H") whose contents are object 4, the objects in
    `more` numbered from 5."""
    objects = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [%s] /Resources << %s >> /Contents 4 0 R >>" % (box, resources),
               stream("", contents)] + list(more)
    return document(objects, "/Root 1 0 R")


def small_page():
    """The small page the PDF picture benchmarks draw: fills, a stroked curve and a line of text in a
    standard font, on a page of 200 x 100."""
    return page("0 0 200 100", "/Font << /F1 5 0 R >>",
                "0.2 0.4 0.8 rg 10 10 80 40 re f 0.9 0.3 0.1 rg 100 10 90 60 re f 0 0 0 RG 2 w 10 80 m 60 100 140 0 "
                "190 80 c S BT /F1 14 Tf 20 60 Td (Sales by month) Tj ET",
                ["<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"])


def photo_image():
    """The image stream of a photo-sized picture: 8,000 x 5,000 RGB pixels of two gradients,
    deflated."""
    import zlib
    import numpy
    width, height = 8000, 5000
    x = numpy.arange(width) * 255 // (width - 1)
    y = numpy.arange(height) * 255 // (height - 1)
    pixels = numpy.empty((height, width, 3), numpy.uint8)
    pixels[:, :, 0] = x[numpy.newaxis, :]
    pixels[:, :, 1] = y[:, numpy.newaxis]
    pixels[:, :, 2] = 96
    return stream("/Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceRGB /BitsPerComponent 8"
                  " /Filter /FlateDecode" % (width, height), zlib.compress(pixels.tobytes()).decode("latin-1"))
