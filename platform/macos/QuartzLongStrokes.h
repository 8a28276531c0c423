#pragma once

#include <cairo.h>

// Long polylines on pixel surfaces, shared by the Quartz and the GDI+ stand-ins: the current
// path is reduced to what its pixels can show and stroked in pieces, so that its cost grows
// with its points, not with the crossings of its segments (see the source for how).
//
// Strokes and clears the current path with the context's pen and source and answers true when
// the path is long enough to gain from it; false, with nothing painted and the path kept, when
// it has to be stroked as it is (short paths, dashed pens, vector surfaces).
bool strokeLongPath(cairo_t* cairo);
