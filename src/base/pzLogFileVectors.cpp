// The vector writers of the debug log: one row per element, numbers lined up in a column
// by the number formatter.
#include "base/pzLogFile.h"

#include "base/pzLogFileDetail.h"
#include "values/pzFormatNumber.h"

#include <algorithm>
#include <type_traits>

using namespace pzLogFileDetail;
using Trelvin::pzString;

namespace {

// Element types that go through pzFormatNumber. The other types, such as the unsigned integers,
// long double and bool, are written by element() without lining up.
template <typename T>
constexpr bool kIsColumnKind = std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> ||
                               std::is_same_v<T, float> || std::is_same_v<T, double>;

// These types are listed as characters with their codes on two lines instead of one row per
// element.
template <typename T>
constexpr bool kIsCharacterKind =
    std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, unsigned char>;

// Writes the elements of one vector: numbers in a common column, the rest as single texts.
template <typename T>
class VectorColumn {
public:
    // All values are passed to the formatter before the first row is formed, because a common
    // width depends on the whole vector. For other types the call is discarded at compile time, so
    // the formatter needs no overload for them.
    explicit VectorColumn(const std::vector<T>& values) {
        if constexpr (kIsColumnKind<T>) {
            mFormatter.findMaxFieldWidth(values);
        }
    }
    std::wstring operator()(const T& value) {
        if constexpr (kIsColumnKind<T>) {
            return mFormatter.toFixedWidthString(value);
        } else {
            return element(value);
        }
    }

private:
    pzFormatNumber mFormatter;
};

void writeEmptyLine(const pzString& label) {
    appendLine(indented(label.getWString() + L"[empty]"));
}

template <typename T>
void writeCharacterList(const pzString& label, const std::vector<T>& values) {
    std::vector<std::wstring> lines;
    addLabelLine(lines, label);
    std::wstring forms;
    std::wstring codes;
    // Both texts grow in step, one entry per element. A char 'A' adds "A " and "0x41 ", while an
    // unsigned char 65 adds "65 " and "0x41 ". An empty vector still produces both lines, with
    // nothing between the brackets.
    for (const T c : values) {
        if constexpr (std::is_same_v<T, unsigned char>) {
            forms += decimal(c) + L" ";
        } else {
            forms += std::wstring(1, static_cast<wchar_t>(codeOf(c))) + L" ";
        }
        codes += L"0x" + hexadecimal(codeOf(c)) + L" ";
    }
    lines.push_back(indented(bracket(forms)));
    lines.push_back(indented(bracket(codes)));
    appendLines(lines);
}

} // namespace

template <typename T>
void pzLogFile::write(const pzString& label, const std::vector<T>& values) {
    if (!mDoDebug) {
        return;
    }
    if constexpr (kIsCharacterKind<T>) {
        writeCharacterList(label, values);
    } else {
        if (values.empty()) {
            writeEmptyLine(label);
            return;
        }
        // The rows are collected first so that the file is opened once for the whole vector.
        std::vector<std::wstring> lines;
        addLabelLine(lines, label);
        VectorColumn<T> column(values);
        const auto size = static_cast<std::int32_t>(values.size());
        for (std::int32_t i = 0; i < size; ++i) {
            // The copy turns the proxy that vector<bool> returns into a plain bool.
            const T value = values[static_cast<std::size_t>(i)];
            lines.push_back(indented(addIndex(size, i) + column(value)));
        }
        appendLines(lines);
    }
}

template <typename T>
void pzLogFile::write(const pzString& label, const std::vector<T>& a, const std::vector<T>& b) {
    if (!mDoDebug) {
        return;
    }
    // Only two empty vectors are reported as empty. If just one is, there are no rows and at most
    // the label line is written.
    if (a.empty() && b.empty()) {
        writeEmptyLine(label);
        return;
    }
    std::vector<std::wstring> lines;
    addLabelLine(lines, label);
    VectorColumn<T> columnA(a);
    VectorColumn<T> columnB(b);
    // Sizes 3 and 5 give three rows, with indexes padded for 3. Each column was still measured
    // over its full vector, so an unprinted element can widen it.
    const auto rows = static_cast<std::int32_t>(std::min(a.size(), b.size()));
    for (std::int32_t i = 0; i < rows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const T valueA = a[at];
        const T valueB = b[at];
        lines.push_back(indented(addIndex(rows, i) + columnA(valueA) + L"   " + columnB(valueB)));
    }
    appendLines(lines);
}

// The templates are defined in this source, so other sources can link only against the types
// instantiated here. A new element type needs its own line below.
#define PZ_LOG_VECTOR(T) template void pzLogFile::write<T>(const pzString&, const std::vector<T>&);
#define PZ_LOG_VECTOR_PAIR(T) \
    template void pzLogFile::write<T>(const pzString&, const std::vector<T>&, const std::vector<T>&);
#define PZ_LOG_VECTOR_BOTH(T) PZ_LOG_VECTOR(T) PZ_LOG_VECTOR_PAIR(T)
// Types in the BOTH list get the single and the paired writer; the character types at the end get
// only the single one.
PZ_LOG_VECTOR_BOTH(std::int16_t)
PZ_LOG_VECTOR_BOTH(std::uint16_t)
PZ_LOG_VECTOR_BOTH(std::int32_t)
PZ_LOG_VECTOR_BOTH(std::uint32_t)
PZ_LOG_VECTOR_BOTH(float)
PZ_LOG_VECTOR_BOTH(double)
PZ_LOG_VECTOR_BOTH(long double)
PZ_LOG_VECTOR_BOTH(bool)
PZ_LOG_VECTOR_BOTH(std::string)
PZ_LOG_VECTOR_BOTH(std::wstring)
PZ_LOG_VECTOR_BOTH(pzString)
PZ_LOG_VECTOR(char)
PZ_LOG_VECTOR(wchar_t)
PZ_LOG_VECTOR(unsigned char)
#undef PZ_LOG_VECTOR_BOTH
#undef PZ_LOG_VECTOR_PAIR
#undef PZ_LOG_VECTOR
