#pragma once

// What fontconfig's match asks to be made up of a face that lacks the style asked for: a slant
// (the match's matrix, for a family without an italic face) and emboldening (for one without a
// bold face). cairo emboldens the glyphs of a face made from the match, but leaves its matrix to
// whoever sizes the face: the text stand-ins put it into the font matrix, and place and measure
// the glyphs as they are drawn; the PDF writer puts it into the text matrix.

// As cairo and fontconfig declare them.
typedef struct _cairo_matrix cairo_matrix_t;   // NOLINT(bugprone-reserved-identifier)
typedef struct _FcPattern FcPattern;           // NOLINT(bugprone-reserved-identifier)

// How far cairo's emboldening (FreeType's, at the drawn size) widens a glyph's ink to the right
// and heightens it upwards, in ems.
inline constexpr double kEmboldenedInkEm = 1.0 / 24.0;

struct FontSynthesis {
    // The match's matrix in font space, y upwards, as fontconfig states it:
    // x' = xx x + xy y, y' = yx x + yy y; fontconfig's oblique is xy 0.2, a lean of a fifth of
    // the height.
    double xx = 1;
    double xy = 0;
    double yx = 0;
    double yy = 1;
    bool embolden = false;

    bool transforms() const { return xx != 1 || xy != 0 || yx != 0 || yy != 1; }
    // Whether the matrix leans the glyphs: a slant that stands for an italic the face lacks.
    bool slants() const { return xy != 0; }
    bool operator==(const FontSynthesis&) const = default;
    // The point of font space (y upwards) where the matrix takes (x, y).
    double transformedX(double x, double y) const { return xx * x + xy * y; }
    double transformedY(double x, double y) const { return yx * x + yy * y; }
    // cairo's font matrix for the face at `size`: the matrix in cairo's font space, whose y runs
    // downwards (so its off-diagonal terms change sign), scaled.
    void fontMatrix(double size, cairo_matrix_t* matrix) const;
};

// What the match asks for: its matrix (the identity where it has none) and its emboldening.
FontSynthesis FontSynthesisOf(FcPattern* match);

// Takes out of a match fontconfig just made the scale by which the stock configuration sizes a face
// of bitmaps only (a colour emoji face) from its strike to the pixel size of the question, which the
// stand-ins ask without a size: cairo scales the strike to the drawn size itself, and with that
// scale in the matrix as well the glyphs were drawn at a ninth of their size. What else the matrix
// makes up (a slant) stays.
void TakeOutBitmapScale(FcPattern* match);
