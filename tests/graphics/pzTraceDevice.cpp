/*
 * Turns device calls into text that a test can compare. The helpers at the top format numbers,
 * points, boxes and verb lists; the calls that draw, clip, open or close join those pieces into
 * one line and pass it to record(). Calls lent a stroke, paint or shadow also store that pointer
 * in the matching last* field and do not look inside it. Paint and shadow overloads share an
 * operation name, so the word after it tells which was called. Call order is not checked: a draw
 * before open() is recorded as well.
 */
#include "pzTraceDevice.h"

#include <cstdio>
#include <sstream>

namespace pztest {

namespace {

std::string number(double v) {
    char buffer[48];
    // The buffer has room for the longest float: 39 digits, a sign, the point, two decimals and
    // the terminator make 44. A longer double would be cut by snprintf, not run past the end.
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    std::string text = buffer;
    // A tiny negative value would print as a signed zero and differ from a plain one: -0.001 gives
    // "-0.00" and becomes "0.00", while -0.006 gives "-0.01" and stays.
    return text == "-0.00" ? "0.00" : text;
}

std::string point(float x, float y) { return number(x) + " " + number(y); }

// Reads four floats, so a non-null pointer must have that many behind it. Null is written as
// [none], which keeps it distinct from a box of zeros.
std::string box(const float* b) {
    if (b == nullptr) return "[none]";
    return "[" + number(b[0]) + " " + number(b[1]) + " " + number(b[2]) + " " + number(b[3]) + "]";
}

std::string points(const pzDevice_OLD::Coords& xs, const pzDevice_OLD::Coords& ys) {
    std::string out;
    for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i) out += (i ? " " : "") + point(xs[i], ys[i]);
    return out;
}

// An empty list gives an empty string, so a line built from it has two spaces in a row where the
// verbs would stand.
std::string verbList(const pzDevice_OLD::Verbs& verbs) {
    std::string out;
    for (std::size_t i = 0; i < verbs.size(); ++i) out += (i ? " " : "") + std::to_string(verbs[i]);
    return out;
}

}  // namespace

TraceDevice::TraceDevice() = default;
TraceDevice::~TraceDevice() = default;

std::string TraceDevice::text() const {
    std::string out;
    for (const std::string& line : mLines) out += line + "\n";
    return out;
}

void TraceDevice::open() { record("open"); }
void TraceDevice::close() { record("close"); }
void TraceDevice::resetClipRegion() { record("resetClipRegion"); }
// The three forms of this call share a name in the trace and differ in layout: a bracketed box
// alone, the box with its operation, or four bare numbers with the operation.
void TraceDevice::setClipRect(const float* rect) { record("setClipRect " + box(rect)); }
void TraceDevice::setClipRect(const float* rect, std::int16_t operation) {
    record("setClipRect " + box(rect) + " op " + std::to_string(operation));
}
void TraceDevice::setClipRect(float x, float y, float w, float h, std::int16_t operation) {
    record("setClipRect " + point(x, y) + " " + point(w, h) + " op " + std::to_string(operation));
}
void TraceDevice::setClipRegion(const Verbs& verbs, const Coords& xs, const Coords& ys, std::int16_t winding,
                                std::int16_t operation) {
    record("setClipRegion verbs " + verbList(verbs) + " points " + points(xs, ys) + " winding " +
           std::to_string(winding) + " op " + std::to_string(operation));
}

void TraceDevice::drawLine2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, float x1, float y1, float x2,
                             float y2, const float* bounds) {
    // Only the address is kept, so a test may read through it only while the lender's object
    // lives. lastShadow is left as it was, so the three fields can come from different calls.
    lastStroke = stroke;
    lastPaint = paint;
    record("drawLine2D paint " + point(x1, y1) + " " + point(x2, y2) + " " + box(bounds));
}
void TraceDevice::drawLine2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, float x1, float y1, float x2,
                             float y2, const float* bounds) {
    lastStroke = stroke;
    lastShadow = shadow;
    record("drawLine2D shadow " + point(x1, y1) + " " + point(x2, y2) + " " + box(bounds));
}
void TraceDevice::drawLineArray2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                  const Coords& ys, const float* bounds) {
    lastStroke = stroke;
    lastPaint = paint;
    record("drawLineArray2D paint " + points(xs, ys) + " " + box(bounds));
}
void TraceDevice::drawLineArray2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                                  const Coords& ys, const float* bounds) {
    lastStroke = stroke;
    lastShadow = shadow;
    record("drawLineArray2D shadow " + points(xs, ys) + " " + box(bounds));
}
void TraceDevice::drawPolygon2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                const Coords& ys, const float* bounds, bool closed) {
    lastStroke = stroke;
    lastPaint = paint;
    record("drawPolygon2D paint " + points(xs, ys) + " " + box(bounds) + (closed ? " closed" : " open"));
}
void TraceDevice::drawPolygon2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                                const Coords& ys, const float* bounds, bool closed) {
    lastStroke = stroke;
    lastShadow = shadow;
    record("drawPolygon2D shadow " + points(xs, ys) + " " + box(bounds) + (closed ? " closed" : " open"));
}
void TraceDevice::fillPolygon2D(const pzPaintOLD* paint, const Coords& xs, const Coords& ys, const float* bounds,
                                std::int16_t winding) {
    // A fill has no stroke, so lastStroke still holds the one from an earlier call.
    lastPaint = paint;
    record("fillPolygon2D paint " + points(xs, ys) + " " + box(bounds) + " winding " + std::to_string(winding));
}
void TraceDevice::fillPolygon2D(const pzShadowOLD* shadow, const Coords& xs, const Coords& ys, const float* bounds,
                                std::int16_t winding) {
    lastShadow = shadow;
    record("fillPolygon2D shadow " + points(xs, ys) + " " + box(bounds) + " winding " + std::to_string(winding));
}
void TraceDevice::drawPath2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs,
                             const Coords& xs, const Coords& ys, const float* bounds) {
    lastStroke = stroke;
    lastPaint = paint;
    // A path is traced by its verbs and bounds; its points are left out, so two paths with equal
    // verbs and bounds give the same line.
    record("drawPath2D paint verbs " + verbList(verbs) + " " + box(bounds));
    (void)xs;
    (void)ys;
}
void TraceDevice::drawPath2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Verbs& verbs,
                             const Coords& xs, const Coords& ys, const float* bounds) {
    lastStroke = stroke;
    lastShadow = shadow;
    record("drawPath2D shadow verbs " + verbList(verbs) + " " + box(bounds));
    (void)xs;
    (void)ys;
}
void TraceDevice::fillPath2D(const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs, const Coords& ys,
                             const float* bounds, std::int16_t winding) {
    lastPaint = paint;
    record("fillPath2D paint verbs " + verbList(verbs) + " " + box(bounds) + " winding " + std::to_string(winding));
    (void)xs;
    (void)ys;
}
void TraceDevice::fillPath2D(const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs, const Coords& ys,
                             const float* bounds, std::int16_t winding) {
    lastShadow = shadow;
    record("fillPath2D shadow verbs " + verbList(verbs) + " " + box(bounds) + " winding " + std::to_string(winding));
    (void)xs;
    (void)ys;
}
// The text, font, alignments and orientation stay unnamed because the line holds only the box; the
// trace cannot tell which words were drawn.
void TraceDevice::drawText2D(const std::wstring&, pzFontOLD*, const pzPaintOLD* paint, const float* b, std::int16_t,
                             std::int16_t, float) {
    lastPaint = paint;
    record("drawText2D paint " + box(b));
}
void TraceDevice::drawText2D(const std::wstring&, pzFontOLD*, const pzShadowOLD* shadow, const float* b,
                             std::int16_t, std::int16_t, float) {
    lastShadow = shadow;
    record("drawText2D shadow " + box(b));
}
void TraceDevice::drawSymbol(const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint, const pzPaintOLD* fillPaint,
                             std::int16_t type, float size, float x, float y) {
    lastStroke = stroke;
    // One field stands for two paints: the fill wins, and the border is kept only when there is no
    // fill. With both null the field becomes null, which overwrites the paint of an earlier call.
    lastPaint = fillPaint != nullptr ? fillPaint : borderPaint;
    record("drawSymbol paint " + std::to_string(type) + " " + number(size) + " " + point(x, y));
}
void TraceDevice::drawSymbol(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, std::int16_t type, float size,
                             float x, float y) {
    lastStroke = stroke;
    lastShadow = shadow;
    record("drawSymbol shadow " + std::to_string(type) + " " + number(size) + " " + point(x, y));
}
void TraceDevice::drawImage(pzImageOLD*) { record("drawImage"); }
void TraceDevice::drawSelectionKnobs(const pzSelectionKnobs*) { record("drawSelectionKnobs"); }

}  // namespace pztest
