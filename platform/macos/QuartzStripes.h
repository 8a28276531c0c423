#pragma once

#include <cairo/cairo.h>

// A long path painted with one solid colour straight onto a pixel surface is painted in
// horizontal stripes of the surface at once, one thread each: cairo's scan conversion of a
// path of many segments takes most of a request's drawing time and grows with the rows the
// path covers. Every stripe strokes or fills the whole path with the context's own pen,
// matrix and clip, limited to its rows, so the pixels are those of painting it in one go
// (coverage may differ by one level of 255 along the rows where two stripes meet).
//
// Paints and clears the current path and answers true when the path qualifies; false, with
// nothing painted and the path kept, when it is short, covers few rows, or the context draws
// into a group, through a pattern or under a clip that rectangles cannot give.
bool paintInStripes(cairo_t* cairo, bool stroke);
