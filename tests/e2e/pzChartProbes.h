#pragma once

// Probes of chart pictures shared by the whole-request tests of overlays, grids and legends
// and the statistics examples: groups of pixels that pass a test, colours near a point,
// scripts that must be refused with their message and nothing written, maps of data values
// onto pixels, and the curve fits' results as a host reads them after the request.

#include "pzE2eSupport.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pzprobe {

using Rgb = std::array<int, 3>;
using PixelTest = std::function<bool(const pze2e::Pixels&, int, int)>;

// One 8-connected group of pixels: its size, bounding box and centroid.
struct Blob {
    int count = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    double sumX = 0.0, sumY = 0.0;
    double cx() const { return sumX / count; }
    double cy() const { return sumY / count; }
};

// Every group of pixels that pass the test, by centroid left to right.
std::vector<Blob> blobsWhere(const pze2e::Pixels& pixels, const PixelTest& test);

// Every group of pixels within the tolerance of the colour, left to right.
std::vector<Blob> blobsOf(const pze2e::Pixels& pixels, const Rgb& rgb, int tolerance);

// True when a pixel within reach of the point is within the tolerance of the colour.
bool colourNear(const pze2e::Pixels& pixels, double px, double py, const Rgb& rgb, int tolerance, int reach);

// A script line that the request must refuse: its case name, the line and the host's error text.
struct Refusal {
    const char* name;
    const char* call;
    const char* err;
};

// Runs the lead lines, each refused line and a line that saves an SVG file through the host:
// every request fails with its text, and leaves neither a picture nor a file.
void expectRefused(const std::string& caseStem, const std::string& lead, const std::vector<Refusal>& refusals);

// A number attribute of an SVG element's text ("<line x1=\"3\" ..."), or -1 when it has none.
double svgAttribute(const std::string& element, const std::string& name);

// One text element of an SVG file: its anchor and its characters, character references
// ("&#x0031;") resolved and the layout's white space dropped.
struct SvgText {
    double x = 0.0;
    double y = 0.0;
    std::string text;
};

// Every text element of an SVG file, in the file's order.
std::vector<SvgText> svgTexts(const std::string& svg);

// The formats chart examples save their pictures in.
enum class Format { Png, Jpeg, Pdf, Svg };

// Checks a saved file with the tool that reads its format, at the drawing's size (pngcheck;
// identify; qpdf, and pdfinfo for one page of that size; xmllint), and answers its pixels:
// decoded, or rasterised by pdftoppm or rsvg-convert.
pze2e::Pixels checkedPixels(const std::filesystem::path& file, Format format, int width, int height);

// A straight map of data values onto device pixels along one axis.
struct AxisMap {
    double offset = 0.0;
    double scale = 0.0;
    double worst = 0.0;   // the largest distance of a fitted pixel from the line
    double at(double value) const { return offset + scale * value; }
};

// The least-squares line through (value, pixel) pairs.
AxisMap fitMap(const std::vector<double>& values, const std::vector<double>& pixels);

// One question to the host function pzTV_GetCFValue: chart, series, fit type, index (1 the
// rating, 2 and on the coefficients from c0), and a number format or none.
struct Question {
    int chart, series, type, index;
    std::string format;
};

// Asks the questions after the request, the way a host does, in a child process: the plug-in
// and whatever it keeps for the host stay out of the test program. One answer per question,
// or the failure as the only line.
std::vector<std::string> askAfterRequest(const std::string& script, const std::filesystem::path& database,
                                         const std::vector<Question>& questions);

// The number of significant digits of a number as text.
int significantDigits(const std::string& text);

} // namespace pzprobe
