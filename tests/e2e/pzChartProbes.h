#pragma once

// Probes of chart pictures shared by the whole-request tests of overlays and of grids and
// legends: groups of pixels that pass a test, colours near a point, and scripts that must be
// refused with their message and nothing written.

#include "pzE2eSupport.h"

#include <array>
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

} // namespace pzprobe
