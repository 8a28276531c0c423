/*
 * Builds log text and appends it to one file, with the indent and the two switches kept as static
 * state that all callers share. A writer tests its switch, forms wide text and passes finished
 * lines to appendLines, which encodes them and opens and closes the file within that call. The
 * pzLogFileDetail helpers do not test the switches, so their callers must do it first. Raising and
 * lowering the indent must stay paired, which pzLogDumpScope ties to its lifetime.
 */
#include "base/pzLogFile.h"

#include "base/pzLogFileDetail.h"
#include "macos/DateTimeUtils.h"
#include "macos/Events.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace pzLogFileDetail {

namespace {

// One open log file; closed when the holder goes.
struct FileCloser {
    // unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHolder = std::unique_ptr<std::FILE, FileCloser>;

// An empty HOME counts as unset and falls back to the user database. With neither, the result is
// empty and getFilePath builds a path from the root, "/.local/state/Trelvin.txt".
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// Opens the log file; the folder is made when missing. A file that cannot be opened
// gives no holder: the output is lost silently, as a debug aid must not fail its caller.
FileHolder openLog(const char* mode) {
    const std::filesystem::path path = pzLogFile::getFilePath();
    // The error_code overload keeps a failed folder creation from throwing; the failure then shows
    // as a null result of fopen.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return FileHolder(std::fopen(path.c_str(), mode));
}

// Wide text as bytes: ASCII byte for byte, everything else as UTF-8.
void putWide(std::string& out, const std::wstring& text) {
    // U+00E9 takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9. The unsigned copy
    // turns a negative wchar_t into a huge value, which ends as '?'.
    for (wchar_t wc : text) {
        auto c = static_cast<std::uint32_t>(wc);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x110000) {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += '?';
        }
    }
}

std::wstring twoDigits(int value) {
    std::wstring text = std::to_wstring(value);
    return text.size() < 2 ? L"0" + text : text;
}

// Number of decimal digits of a count or index, by thresholds.
int digitsOf(std::int32_t value) {
    int digits = 1;
    // The limits run 9, 99, 999 and so on, so 1000 passes three of them and gives 4. The cap at 6
    // digits keeps limit from overflowing, and addIndex turns away larger counts before it asks.
    for (std::int32_t limit = 9; value > limit && digits < 6; limit = limit * 10 + 9) {
        ++digits;
    }
    return digits;
}

} // namespace

void appendLines(const std::vector<std::wstring>& lines) {
    FileHolder file = openLog("a");
    if (!file) {
        return;
    }
    for (const std::wstring& line : lines) {
        std::string bytes;
        putWide(bytes, line);
        bytes += '\n';
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        // Flushing after each line hands it to the system at once, so a crash later in the program
        // does not lose it.
        std::fflush(file.get());
    }
}

void appendLine(const std::wstring& line) {
    appendLines({line});
}

void emptyFile() {
    // Mode "w" truncates the file, and the temporary holder closes it at the end of this
    // statement.
    openLog("w");
}

std::wstring indented(const std::wstring& text) {
    return pzLogFile::addIndent() + text;
}

std::wstring dividerLine(wchar_t c, std::int16_t count) {
    // A negative count becomes 0 here; cast directly to size_t it would ask for an enormous
    // string.
    return indented(std::wstring(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)), c));
}

} // namespace pzLogFileDetail

using namespace pzLogFileDetail;

std::string pzLogFile::getFilePath() {
    std::string folder;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') {
        folder = state;   // the XDG rule: a relative value is ignored
    } else {
        folder = homeFolder() + "/.local/state";
    }
    return folder + "/" + kFileName;
}

void pzLogFile::initDebugging(bool on) {
    if (!on) {
        mDoDebug = false;
        return;
    }
    // Switching on twice keeps the lines already logged, because only the change from off to on
    // empties the file.
    if (mDoDebug) {
        return;
    }
    // The switch must be set before the opening block, since writeDivider writes nothing while it
    // is off.
    mDoDebug = true;
    emptyFile();
    writeDivider(kDividerChar, 60);
    appendLine(getTimeStamp());
    writeDivider(kDividerChar, 60);
}

void pzLogFile::initTracing(bool on) {
    if (!on) {
        mDoTrace = false;
        return;
    }
    if (!mDoTrace) {
        mDoTrace = true;
        emptyFile();
    }
}

void pzLogFile::clear() {
    mIndent = 0;
    if (mDoDebug || mDoTrace) {
        emptyFile();
    }
}

void pzLogFile::increaseIndent() {
    mIndent += kIndent;
}

void pzLogFile::decreaseIndent() {
    mIndent = std::max(mIndent - kIndent, 0);
}

void pzLogFile::resetIndent() {
    mIndent = 0;
}

std::wstring pzLogFile::addIndent() {
    return std::wstring(static_cast<std::size_t>(std::max(mIndent, 0)), L' ');
}

std::wstring pzLogFile::getTimeStamp() {
    static constexpr std::array<const wchar_t*, 7> kDayNames = {L"Sun", L"Mon", L"Tue", L"Wed",
                                                                L"Thu", L"Fri", L"Sat"};
    DateTimeRec now{};
    GetTime(&now);
    // dayOfWeek counts from 1 for Sunday, so 2 picks index 1, "Mon". The clamp keeps the index
    // inside the table whatever the clock delivers.
    const auto day = static_cast<std::size_t>(std::clamp<short>(now.dayOfWeek, 1, 7) - 1);
    return std::wstring(kDayNames[day]) + L", " + std::to_wstring(now.year) + L"-" + twoDigits(now.month) +
           L"-" + twoDigits(now.day) + L" " + twoDigits(now.hour) + L":" + twoDigits(now.minute) + L":" +
           twoDigits(now.second);
}

std::wstring pzLogFile::getTickCount() {
    const auto ticks = static_cast<std::int32_t>(TickCount());
    const std::int32_t seconds = ticks / 60;
    // One tick is a sixtieth of a second. For 7384 ticks, seconds is 123 and the remainder 4 gives
    // 40 / 6 = 6, shown as ".06"; the largest remainder, 59, gives 98, so two digits suffice.
    const std::int32_t hundredths = (ticks % 60) * 10 / 6;
    return L"TIMESTAMP: " + std::to_wstring(seconds) + (hundredths <= 9 ? L".0" : L".") +
           std::to_wstring(hundredths) + L" [sec]";
}

void pzLogFile::writeTimeStamp() {
    if (mDoDebug) {
        appendLine(indented(getTimeStamp()));
    }
}

void pzLogFile::writeTickCount() {
    if (mDoDebug) {
        appendLine(indented(getTickCount()));
    }
}

void pzLogFile::writeDivider(wchar_t c, std::int16_t count) {
    if (mDoDebug) {
        appendLine(dividerLine(c, count));
    }
}

void pzLogFile::writeDivider() {
    writeDivider(kDividerChar, 60);
}

void pzLogFile::writeClassHeader(const std::wstring& path, const std::wstring& info) {
    if (!mDoDebug) {
        return;
    }
    // The rule is measured on the path alone, so added info can make the title longer than the
    // rule.
    const std::wstring rule = indented(std::wstring(std::max<std::size_t>(path.size(), 10), kDividerChar));
    std::wstring title = indented(path);
    if (!info.empty()) {
        title += L" (" + info + L")";
    }
    appendLines({rule, title, rule});
}

void pzLogFile::trace(std::uint32_t line, const char* function, const char* file, const pzString& text) {
    if (!mDoTrace) {
        return;
    }
    const std::string path = file != nullptr ? file : "";
    // Keeps only the part after the last slash: "src/base/a.cpp" becomes "a.cpp". A null file has
    // been turned into an empty text before this.
    const std::size_t slash = path.rfind('/');
    std::wstring entry = L"Class: " + toWString(slash == std::string::npos ? path : path.substr(slash + 1)) + L", ";
    if (function != nullptr && *function != '\0') {
        entry += L"Function: " + toWString(function) + L", ";
    }
    entry += L"Line: " + std::to_wstring(line);
    if (!text.isEmpty()) {
        entry += L" " + text.getWString();
    }
    appendLine(entry);
}

std::wstring pzLogFile::getNewPath(const std::wstring& path, const char* name) {
    const std::wstring wideName = toWString(name != nullptr ? name : "");
    return path.empty() ? wideName : path + kPathSeparator + wideName;
}

std::wstring pzLogFile::addIndex(std::int32_t count, std::int32_t index) {
    if (count > 999999) {
        return L" ";
    }
    // Blanks make up the missing digits: count 120 and index 7 give two blanks, "[  7]  ". An
    // index with more digits than count gets none.
    const int padding = std::max(0, digitsOf(count) - digitsOf(index));
    return L"[" + std::wstring(static_cast<std::size_t>(padding), L' ') + std::to_wstring(index) + L"]  ";
}

std::wstring pzLogFile::toWString(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (char c : text) {
        // Bytes are widened one by one without decoding UTF-8. The unsigned char step keeps 0xE9
        // at 233 where plain char is signed and would turn negative.
        wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
    return wide;
}

pzLogDumpScope::pzLogDumpScope(const std::wstring& path, const char* className)
    : mPath(pzLogFile::getNewPath(path, className)) {
    // The indent goes up before the header is written, so the header lines up with the values that
    // follow it. It changes even while debugging is off, and the destructor always takes it back.
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(mPath, L"");
}

pzLogDumpScope::~pzLogDumpScope() {
    pzLogFile::decreaseIndent();
}
