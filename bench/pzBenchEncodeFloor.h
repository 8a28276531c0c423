#pragma once

// The floor of a request's picture: the streams' encoders alone (JPEG at the streams'
// quality, then PNG, one after the other) on the picture its PNG stream holds.

#include "macos/PictureCodecs.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

inline void pzBenchEncodeFloor(benchmark::State& state, const std::vector<std::uint8_t>& png) {
    PictureRGBA picture;
    if (png.empty() || !decodePNG(png.data(), png.size(), picture)) {
        state.SkipWithError("no picture to encode");
        return;
    }
    std::vector<UInt8> jpegFile, pngFile;
    for (auto _ : state) {
        encodeJPEG(picture, 100, jpegFile);
        encodePNG(picture, pngFile);
        benchmark::DoNotOptimize(jpegFile.data());
        benchmark::DoNotOptimize(pngFile.data());
    }
}
