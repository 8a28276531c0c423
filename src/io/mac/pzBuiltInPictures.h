#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The plug-in's built-in pictures, made in code instead of shipped as files: "BGRD001" to
// "BGRD042" are the gradients of pzReadResource's table, "CPAT001" to "CPAT064" the colour
// patterns. Each is 64 x 64 pixels of premultiplied RGBA, rows from the top.
class pzBuiltInPictures {
public:
    static constexpr std::size_t kSize = 64;

    pzBuiltInPictures() = delete;
    // True and the pixels when a picture of that name exists.
    static bool find(const std::wstring& name, std::vector<unsigned char>& pixels);
};
