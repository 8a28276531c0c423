#pragma once

// What the decoders' tests share: files as bytes, a file decoded into memory lent as a vector,
// the pixels an image surface holds for straight ones, whether a decoding asks for room, and
// files read and written whole.
#include "macos/PictureCodecs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace decodedpictures {

inline std::vector<UInt8> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Decoded into memory lent as a vector, in the layout asked for; empty when it does not decode.
inline std::vector<UInt8> decodedInto(const std::vector<UInt8>& file, PixelLayout layout, std::size_t& width,
                                      std::size_t& height) {
    std::vector<UInt8> pixels;
    const PictureRoom room = [&](std::size_t w, std::size_t h) {
        width = w;
        height = h;
        pixels.assign(w * h * 4, 0);
        return pixels.data();
    };
    if (!decodePictureInto(file.data(), file.size(), layout, room))
        pixels.clear();
    return pixels;
}

inline std::vector<UInt8> decodedInto(const std::vector<UInt8>& file, PixelLayout layout) {
    std::size_t width = 0;
    std::size_t height = 0;
    return decodedInto(file, layout, width, height);
}

// Straight RGBA pixels as an image surface holds them: premultiplied, bytes B, G, R, A.
inline std::vector<UInt8> premultipliedBGRA(const std::vector<UInt8>& rgba) {
    std::vector<UInt8> out(rgba.size());
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            out[i + 2 - c] = static_cast<UInt8>((rgba[i + c] * alpha + 127) / 255);
        out[i + 3] = rgba[i + 3];
    }
    return out;
}

// Whether decoding the file asks for room; none is lent, so the decoding fails either way.
inline bool asksForRoom(const std::vector<UInt8>& file) {
    bool asked = false;
    const PictureRoom room = [&asked](std::size_t, std::size_t) -> UInt8* {
        asked = true;
        return nullptr;
    };
    EXPECT_FALSE(decodePictureInto(file.data(), file.size(), PixelLayout::kPremultipliedARGB, room));
    return asked;
}

inline std::vector<UInt8> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path save(const std::filesystem::path& path, const std::vector<UInt8>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace decodedpictures
