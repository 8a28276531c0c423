#include "macos/FontSynthesis.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>

void FontSynthesis::fontMatrix(double size, cairo_matrix_t* matrix) const {
    // 0 - ...: an upright face's matrix holds no negative zero, and is the plain scale.
    cairo_matrix_init(matrix, xx * size, 0.0 - yx * size, 0.0 - xy * size, yy * size, 0, 0);
}

namespace {
// The match's element that holds the ratio by which the stock configuration scales a face of
// bitmaps only from its strike to the question's pixel size.
constexpr const char* kBitmapScale = "pixelsizefixupfactor";
} // namespace

void TakeOutBitmapScale(FcPattern* match) {
    double factor = 0;
    FcMatrix* matrix = nullptr;
    if (FcPatternGetDouble(match, kBitmapScale, 0, &factor) != FcResultMatch || !std::isnormal(factor) ||
        factor < 0 || FcPatternGetMatrix(match, FC_MATRIX, 0, &matrix) != FcResultMatch || matrix == nullptr)
        return;
    const FcMatrix unscaled{matrix->xx / factor, matrix->xy / factor, matrix->yx / factor, matrix->yy / factor};
    FcPatternDel(match, FC_MATRIX);
    FcPatternAddMatrix(match, FC_MATRIX, &unscaled);
    FcPatternDel(match, kBitmapScale);
}

FontSynthesis FontSynthesisOf(FcPattern* match) {
    FontSynthesis made;
    FcMatrix* matrix = nullptr;
    // A matrix that flattens the glyphs (a configuration's own) would leave cairo's context in
    // error for everything drawn after the text: such a face is drawn as it is.
    if (FcPatternGetMatrix(match, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix != nullptr &&
        std::isnormal(matrix->xx * matrix->yy - matrix->xy * matrix->yx)) {
        made.xx = matrix->xx;
        made.xy = matrix->xy;
        made.yx = matrix->yx;
        made.yy = matrix->yy;
    }
    FcBool embolden = FcFalse;
    made.embolden = FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden == FcTrue;
    return made;
}
