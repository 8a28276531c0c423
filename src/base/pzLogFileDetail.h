#pragma once

#include "base/pzString.h"

#include <cstdint>
#include <string>
#include <vector>

// Helpers shared by the sources of the debug log; not for use outside it.
namespace pzLogFileDetail {

// Appends the lines to the log file, each ending in a line feed; nothing when it cannot be opened.
void appendLines(const std::vector<std::wstring>& lines);
void appendLine(const std::wstring& line);
// Empties the log file.
void emptyFile();
// The current indent followed by the text.
std::wstring indented(const std::wstring& text);
// The indent followed by count copies of c.
std::wstring dividerLine(wchar_t c, std::int16_t count);
// The label line of a list, when there is a label.
void addLabelLine(std::vector<std::wstring>& lines, const Trelvin::pzString& label);

// Number forms.
std::wstring decimal(long long value);
std::wstring hexadecimal(std::uint32_t value);                       // lower case, no prefix
std::wstring general(long double value, int digits, bool forcePoint);  // the stream's general notation
const wchar_t* trueFalse(bool value);
const wchar_t* oneZero(bool value);

// The text of one element of an array or a vector.
std::wstring element(std::int16_t v);
std::wstring element(std::uint16_t v);
std::wstring element(std::int32_t v);
std::wstring element(std::uint32_t v);
std::wstring element(float v);
std::wstring element(double v);
std::wstring element(long double v);
std::wstring element(bool v);
std::wstring element(const char* v);
std::wstring element(const unsigned char* v);
std::wstring element(const wchar_t* v);
std::wstring element(const std::wstring& v);
std::wstring element(const std::string& v);
std::wstring element(const Trelvin::pzString& v);

// The code of a character as the ASCII writers show it: a character widened from a
// negative signed byte counts from 256.
std::uint32_t codeOf(wchar_t c);
std::uint32_t codeOf(char c);
std::uint32_t codeOf(unsigned char c);

// "<text>"
std::wstring bracket(const std::wstring& text);

} // namespace pzLogFileDetail
