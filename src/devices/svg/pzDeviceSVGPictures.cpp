// Pictures and text on the SVG device.
#include "devices/svg/pzDeviceSVG_OLD.h"

#include "devices/svg/pzSVGMarkup.h"
#include "errors/pzError.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzRadialGradient.h"
#include "io/pzExternal.h"
#include "io/pzImageMapping.h"
#include "io/pzImageOLD.h"
#include "io/pzReadExternal.h"
#include "io/pzReadResource.h"
#include "io/pzReadURL.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"
#include "values/pzRect.h"
#include "values/pzTokenizer.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr wchar_t kLineBreak = L'\r';
// A gradient picture narrower or lower than this has no room for its ramp.
constexpr float kMinGradientExtent = 1.0f;

// Visits the tiles of anchor-sized copies of a picture that cover the destination, rows top
// to bottom and each row left to right, with the part of each tile inside the destination.
void forEachTile(const pzReadExternal& source, const float* dest, const float* anchor,
                 const std::function<void(const float* tile, const float* visible)>& visit) {
    const float tileWidth = anchor[2] - anchor[0];
    const float tileHeight = anchor[3] - anchor[1];
    float origin[2] = {0.0f, 0.0f};
    std::int32_t counts[2] = {0, 0};   // rows, columns
    source.prepareMapping(dest, anchor, origin, counts);
    float top = origin[1];
    for (std::int32_t row = 0; row < counts[0]; ++row) {
        float left = origin[0];
        for (std::int32_t column = 0; column < counts[1]; ++column) {
            const float tile[4] = {left, top, left + tileWidth, top + tileHeight};
            float visible[4];
            pzRect::intersectRect(dest, tile, visible);
            visit(tile, visible);
            left = tile[2];
        }
        top += tileHeight;
    }
}

// The built-in gradient picture of a resource, or none when the resource is no gradient.
std::unique_ptr<pzGradientPaint> gradientOfResource(pzReadResource& resource) {
    std::vector<double> v;
    const std::int16_t kind = pzReadResource::resourceToGradient(resource.getResourceID(), v);
    const auto component = [&v](std::size_t i) { return static_cast<std::int16_t>(static_cast<std::int32_t>(v[i])); };
    const auto addStop = [&](pzGradientPaint& g, std::size_t first) {
        g.addColor(component(first + 1), component(first + 2), component(first + 3), component(first + 4),
                   static_cast<float>(v[first]));
    };
    if (kind == pzPaintOLD::kLinearGradient && v.size() >= 11) {
        auto gradient = std::make_unique<pzLinearGradient>(v[0], true);
        addStop(*gradient, 1);
        addStop(*gradient, 6);
        return gradient;
    }
    if (kind == pzPaintOLD::kRadialGradient && v.size() >= 15) {
        auto gradient = std::make_unique<pzRadialGradient>(Trelvin::pzPoint2D(v[0], v[1]), v[2], true);
        gradient->setFocalPoint(Trelvin::pzPoint2D(v[3], v[4]));
        addStop(*gradient, 5);
        addStop(*gradient, 10);
        return gradient;
    }
    return nullptr;
}

// The path of a rectangle {left, top, right, bottom}: from the bottom-left corner
// counter-clockwise on the page, closed.
void rectPath(const float* r, pzDevice_OLD::Verbs& verbs, pzDevice_OLD::Coords& xs, pzDevice_OLD::Coords& ys) {
    verbs = {pzSVGMarkup::kVerbMoveTo, pzSVGMarkup::kVerbLineTo, pzSVGMarkup::kVerbLineTo, pzSVGMarkup::kVerbLineTo,
             pzSVGMarkup::kVerbClose};
    xs = {r[0], r[2], r[2], r[0]};
    ys = {r[3], r[3], r[1], r[1]};
}

} // namespace

void pzDeviceSVG_OLD::drawImage(pzImageOLD* image) {
    if (image == nullptr || image->getMapping() == nullptr)
        return;
    float dest[4];
    float anchor[4];
    image->getMapping()->getDestinationRect(dest);
    image->getMapping()->getAnchorRect(anchor);
    if (image->hasBitmap() || !image->hasSource())
        return;   // pictures held only as pixels are not embedded
    pzReadExternal* source = image->getSource();
    switch (source->getSourceID()) {
    case pzExternal::kClipboard:
        break;
    case pzExternal::kResource:
        if (dest[2] - dest[0] < kMinGradientExtent || dest[3] - dest[1] < kMinGradientExtent) {
            setError(pzError::kDivisionByZero, className + L"/drawImage/1");
            return;
        }
        if (!drawGradientPicture(source, dest, anchor))
            return;   // no gradient behind the resource
        break;
    case pzExternal::kFile:
        drawFilePicture(source, dest, anchor);
        break;
    case pzExternal::kURL:
        static_cast<pzReadURL*>(source)->draw(dest, anchor);   // transfers and writes nothing
        break;
    default:
        return;
    }
    if (source->isError()) {
        image->setError(source->getError());
        setError(image->getError());
    }
}

void pzDeviceSVG_OLD::drawFilePicture(pzReadExternal* source, const float* dest, const float* anchor) {
    const std::wstring link = pzSVGMarkup::imageLink(source->getInfo());
    std::wstring elements;
    forEachTile(*source, dest, anchor, [&](const float*, const float* v) {
        elements += pzSVGMarkup::imageElement(link, v[0], v[1], v[2] - v[0], v[3] - v[1]);
    });
    documentText += elements;
}

// Each tile gets its own gradient placed on the whole tile and a path of its visible part.
bool pzDeviceSVG_OLD::drawGradientPicture(pzReadExternal* source, const float* dest, const float* anchor) {
    const std::unique_ptr<pzGradientPaint> gradient = gradientOfResource(*static_cast<pzReadResource*>(source));
    if (gradient == nullptr)
        return false;
    forEachTile(*source, dest, anchor, [&](const float* tile, const float* visible) {
        Verbs verbs;
        Coords xs;
        Coords ys;
        rectPath(visible, verbs, xs, ys);
        fillPath2D(gradient.get(), verbs, xs, ys, tile, kWindingEvenOdd);
    });
    return true;
}

void pzDeviceSVG_OLD::drawText2D(const std::wstring& text, pzFontOLD* font, const pzPaintOLD* paint, const float* box,
                                 std::int16_t hAlign, std::int16_t, float orientation) {
    if (font == nullptr || paint == nullptr || box == nullptr)
        return;   // a text is placed in its box: without one there is no place for it
    const float left = box[0];
    const float top = box[1];
    const float right = box[2];
    const float bottom = box[3];
    setUpStyleDefinition(paint, Trelvin::pzRect2D(left, top, right - left, bottom - top));
    const float cx = (left + right) * 0.5f;
    const float cy = (top + bottom) * 0.5f;
    const float lineHeight = font->getLineHeight();
    float y = (top + lineHeight) - font->getDescent();
    float x = left;
    if (hAlign == pzTextOLD::kHCenter)
        x = cx;
    else if (hAlign == pzTextOLD::kHRight)
        x = right;
    const std::wstring rotation = doRotate(orientation) ? pzSVGMarkup::rotation(orientation, cx, cy) : std::wstring();
    const std::wstring style = getTextStyle(font, paint, hAlign);
    std::wstring elements;
    pzTokenizer lines(text, kLineBreak);
    for (std::wstring line = lines.getNextToken(); !line.empty(); line = lines.getNextToken()) {
        elements += pzSVGMarkup::textElement(x, y, rotation, style, line);
        y += lineHeight;
    }
    documentText += elements + L"\n";
}

void pzDeviceSVG_OLD::drawText2D(const std::wstring&, pzFontOLD*, const pzShadowOLD*, const float*, std::int16_t,
                                 std::int16_t, float) {}
