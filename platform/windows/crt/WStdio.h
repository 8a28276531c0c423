#pragma once

// Stand-in for the wide-name file calls of the platform's C library that the Windows file
// reader and writer make. Names are in the Windows form: every "\" is read as "/", and the
// name reaches the file system as UTF-8. The streams are the C library's own.
#include <cstdint>
#include <cstdio>
#include <string>

// A name opened for reading alone ("r" without "+") opens only a regular file, and never waits.
std::FILE* _wfopen(const wchar_t* name, const wchar_t* mode);
// 64-bit positions.
int _fseeki64(std::FILE* file, std::int64_t offset, int origin);
std::int64_t _ftelli64(std::FILE* file);

namespace crt::host {
// The file system's name of a Windows-form name.
std::string SystemNameOf(const wchar_t* name);
} // namespace crt::host
