#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

namespace Trelvin {

class pzString;

// Named values of the stream formatting calls.
class pzStreamConstants {
public:
    pzStreamConstants() = delete;

    static constexpr std::int32_t kDec = 1;   // setBase
    static constexpr std::int32_t kHex = 2;
    static constexpr std::int32_t kOct = 3;
    static constexpr std::int32_t kFixed = 1;       // setNotation
    static constexpr std::int32_t kScientific = 2;
};

// Builds wide text piece by piece under the formatting state of a standard text stream
// (precision 6, general notation, decimal, field width for the next insertion only).
// This is the one place where numbers become text for output: SVG and PDF numbers, every
// toString and every debug serialization go through it, always in the classic locale, so
// the text never depends on the host's locale.
class pzStreamStringOut {
public:
    pzStreamStringOut();
    explicit pzStreamStringOut(std::uint32_t value);
    explicit pzStreamStringOut(std::int32_t value);
    explicit pzStreamStringOut(double value);
    explicit pzStreamStringOut(const pzString& text);
    ~pzStreamStringOut();
    pzStreamStringOut(const pzStreamStringOut&) = delete;
    pzStreamStringOut& operator=(const pzStreamStringOut&) = delete;

    pzStreamStringOut& operator<<(const char* text);
    pzStreamStringOut& operator<<(const wchar_t* text);
    pzStreamStringOut& operator<<(char c);
    pzStreamStringOut& operator<<(wchar_t c);
    pzStreamStringOut& operator<<(std::int32_t value);
    pzStreamStringOut& operator<<(std::uint32_t value);
    pzStreamStringOut& operator<<(unsigned char value);   // the byte's number, never the character
    pzStreamStringOut& operator<<(double value);
    pzStreamStringOut& operator<<(const pzString& text);
    pzStreamStringOut& operator<<(std::wostream& (*manipulator)(std::wostream&));

    void setPrecision(std::uint32_t precision);
    void setFieldWidth(std::uint32_t width);     // for the next formatted insertion only
    void setFillCharacter(char c);
    void setBase(std::int32_t base);             // pzStreamConstants::kDec, kHex, kOct
    void setNotation(std::int32_t notation);     // pzStreamConstants::kFixed, kScientific
    void saveFlags();
    void restoreFlags();                          // base, notation and alignment only

    std::uint32_t getSize() const;
    pzString getString() const;
    // Replaces the content and moves the write position to its start: later insertions
    // overwrite the text from its first character.
    void setString(const pzString& text);

private:
    std::unique_ptr<std::wostringstream> mStream;
    std::int32_t mSavedFlags = 0;
};

} // namespace Trelvin
