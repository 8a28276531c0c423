#pragma once

#include "support/pzTestTools.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace pziotest {

// The system's internal form of a file-system path: the volume first, "/" between the
// elements ("Disk/tmp/x/pie.png" names /tmp/x/pie.png).
inline std::wstring internalPath(const std::filesystem::path& path) {
    return L"Disk" + path.wstring();
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace pziotest
