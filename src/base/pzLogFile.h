#pragma once

#include "base/pzString.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Scalar kinds that the log writes one to four of on a line.
template <typename T>
concept pzLogScalar = std::same_as<T, std::int16_t> || std::same_as<T, std::uint16_t> ||
                      std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> ||
                      std::same_as<T, float> || std::same_as<T, double> ||
                      std::same_as<T, long double> || std::same_as<T, bool>;

// The debug log: one process-wide text file, "Trelvin.txt" in the user's state folder
// ($XDG_STATE_HOME, else ~/.local/state), into which any layer writes labelled values,
// object dumps and trace lines. Two switches gate it: debugging gates every writer but
// trace(), tracing gates trace(). Every request switches both off, so in normal use the
// log writes nothing and costs one test per call. With a switch on, every call opens the
// file, appends its lines and closes it again. Host thread only; nothing is guarded.
class pzLogFile {
public:
    pzLogFile() = delete;

    using pzString = Trelvin::pzString;

    static inline bool mDoDebug = false;           // gates every writer but trace()
    static inline bool mDoTrace = false;           // gates trace()
    static inline std::int32_t mIndent = 0;        // blanks before each indented line
    static inline std::int16_t charCounter = 0;    // next row of the character-code listing

    static constexpr const char* kFileName = "Trelvin.txt";
    static constexpr std::int32_t kIndent = 3;
    static constexpr wchar_t kDividerChar = L'-';
    static constexpr wchar_t kPathSeparator = L'/';
    static constexpr wchar_t kStringOpen = L'"';
    static constexpr wchar_t kStringClose = L'"';
    static constexpr std::size_t kAsciiTableSize = 128;

    // The full path of the log file.
    static std::string getFilePath();

    // Switches. Switching debugging on empties the file and writes the opening block
    // (divider, time stamp, divider); switching tracing on empties the file.
    static void initDebugging(bool on);
    static void initTracing(bool on);
    // Indent 0; empties the file when a switch is on.
    static void clear();

    static std::int32_t getIndent() { return mIndent; }
    static void increaseIndent();
    static void decreaseIndent();   // not below 0
    static void resetIndent();
    static std::wstring addIndent();

    // "Mon, 2009-05-11 09:05:07" from the platform clock.
    static std::wstring getTimeStamp();
    // "TIMESTAMP: 123.06 [sec]" from the platform tick count.
    static std::wstring getTickCount();
    static void writeTimeStamp();
    static void writeTickCount();
    static void writeDivider(wchar_t c, std::int16_t count);
    static void writeDivider();
    // A rule as long as the path (at least 10), the path (and " (info)"), the rule again.
    static void writeClassHeader(const std::wstring& path, const std::wstring& info);
    // "Class: <file name>, Function: <function>, Line: <line> <text>", gated by tracing.
    static void trace(std::uint32_t line, const char* function, const char* file, const pzString& text);

    // path + "/" + name, or name alone when path is empty.
    static std::wstring getNewPath(const std::wstring& path, const char* name);
    // "[ 7]  ": the index right-aligned to the digits of count; one blank for huge counts.
    static std::wstring addIndex(std::int32_t count, std::int32_t index);
    static std::wstring toWString(const std::string& text);

    // Text and single values.
    static void write(const pzString& label);
    static void write(const pzString& label, const pzString& value);
    static void write(const pzString& label, wchar_t c);

    // One to four scalar values of one kind on one line, separated by one blank.
    template <pzLogScalar T, pzLogScalar... Rest>
        requires(sizeof...(Rest) <= 3 && (std::same_as<T, Rest> && ...))
    static void write(const pzString& label, T first, Rest... rest) {
        if (!mDoDebug) {
            return;
        }
        const T values[] = {first, rest...};
        writeScalars(label, values, 1 + sizeof...(Rest));
    }

    // Arrays given as a count and a pointer: one row per element after the label line.
    template <typename T>
    static void write(const pzString& label, std::int32_t count, const T* values);
    // Two parallel arrays: rows of both elements separated by three blanks.
    template <typename T>
    static void write(const pzString& label, std::int32_t count, const T* a, const T* b);
    // Vectors: one row per element; "[empty]" for an empty vector; numbers in a column.
    template <typename T>
    static void write(const pzString& label, const std::vector<T>& values);
    // Two parallel vectors: rows up to the shorter one's size.
    template <typename T>
    static void write(const pzString& label, const std::vector<T>& a, const std::vector<T>& b);

    // A character or a text with its codes: three lines.
    static void writeAscii(const pzString& label, wchar_t c);
    static void writeAscii(const pzString& label, const wchar_t* text);
    static void writeAscii(const pzString& label, const std::wstring& text);
    static void writeUnicode(const pzString& label, wchar_t c);
    static void writeUnicode(const pzString& label, const wchar_t* text);
    static void writeUnicode(const pzString& label, const std::wstring& text);

    // Chart script lines (AddRect calls) that lay out a grey scale or a colour circle.
    static void writeRGBGrayScalePalette(std::int16_t count);
    static void writeRGBColorPalette(std::int16_t count);
    // Case lines of a conversion that gives the characters consecutive codes from 0x80 on.
    static void writeAsciiConverter(const std::wstring& title, const std::wstring& chars);

private:
    static void writeScalars(const pzString& label, const std::int16_t* values, std::size_t count);
    static void writeScalars(const pzString& label, const std::uint16_t* values, std::size_t count);
    static void writeScalars(const pzString& label, const std::int32_t* values, std::size_t count);
    static void writeScalars(const pzString& label, const std::uint32_t* values, std::size_t count);
    static void writeScalars(const pzString& label, const float* values, std::size_t count);
    static void writeScalars(const pzString& label, const double* values, std::size_t count);
    static void writeScalars(const pzString& label, const long double* values, std::size_t count);
    static void writeScalars(const pzString& label, const bool* values, std::size_t count);
};

// One object dump in the log: raises the indent and writes the class header with the
// object's dump path (the caller's path joined with the class name); lowers the indent
// again when it goes. Make one only while the log is debugging.
class pzLogDumpScope {
public:
    pzLogDumpScope(const std::wstring& path, const char* className);
    ~pzLogDumpScope();
    pzLogDumpScope(const pzLogDumpScope&) = delete;
    pzLogDumpScope& operator=(const pzLogDumpScope&) = delete;

    // The dump path of the object, for the dumps of its parts.
    const std::wstring& getPath() const { return mPath; }

private:
    std::wstring mPath;
};
