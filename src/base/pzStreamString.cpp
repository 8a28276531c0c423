/*
 * Assembles bytes in one std::stringstream, where formatted values, raw blocks and the content of
 * other streams all go in at the same write position. The read position is separate and matters
 * when a stream is copied into another or read through getBuffer(). Format settings last until
 * changed, apart from the field width. Failures stay in the stream state, which the write()
 * overloads report.
 */
#include "base/pzStreamString.h"

#include "base/pzStreamFormat.h"
#include "base/pzString.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

#include <locale>
#include <new>
#include <sstream>
#include <string>

namespace Trelvin {

pzStreamString::pzStreamString()
    : mStream(std::make_unique<std::stringstream>(std::ios_base::in | std::ios_base::out)) {
    // The global locale could group digits or use a decimal comma; the classic one keeps 12345 as
    // "12345" and 0.5 with a point.
    mStream->imbue(std::locale::classic());
}

pzStreamString::pzStreamString(std::uint32_t value) : pzStreamString() { *this << value; }

pzStreamString::pzStreamString(std::int32_t value) : pzStreamString() { *this << value; }

pzStreamString::pzStreamString(double value) : pzStreamString() { *this << value; }

pzStreamString::pzStreamString(const pzString& text) : pzStreamString() { *this << text; }

pzStreamString::~pzStreamString() = default;

pzStreamString& pzStreamString::operator<<(const char* text) {
    *mStream << text;
    return *this;
}

pzStreamString& pzStreamString::operator<<(char c) {
    *mStream << c;
    return *this;
}

pzStreamString& pzStreamString::operator<<(unsigned char byte) {
    *mStream << static_cast<char>(byte);
    return *this;
}

pzStreamString& pzStreamString::operator<<(std::int32_t value) {
    pzStreamFormat::insertInteger(*mStream, value);
    return *this;
}

pzStreamString& pzStreamString::operator<<(std::uint32_t value) {
    *mStream << value;
    return *this;
}

pzStreamString& pzStreamString::operator<<(double value) {
    *mStream << value;
    return *this;
}

pzStreamString& pzStreamString::operator<<(const pzString& text) {
    *mStream << text.getString();
    return *this;
}

// Takes manipulators such as std::endl. std::hex has a different signature and doesn't fit;
// setBase() does that job.
pzStreamString& pzStreamString::operator<<(std::ostream& (*manipulator)(std::ostream&)) {
    manipulator(*mStream);
    return *this;
}

void pzStreamString::setPrecision(std::uint32_t precision) { mStream->precision(precision); }
void pzStreamString::setFieldWidth(std::uint32_t width) { mStream->width(width); }
void pzStreamString::setFillCharacter(char c) { mStream->fill(c); }
void pzStreamString::setBase(std::int32_t base) { pzStreamFormat::setBase(*mStream, base); }
void pzStreamString::setNotation(std::int32_t notation) { pzStreamFormat::setNotation(*mStream, notation); }
// Holds one set of flags, so a second save replaces the first. Base and notation are covered;
// precision, width and fill character are not.
void pzStreamString::saveFlags() { mSavedFlags = pzStreamFormat::getFlags(*mStream); }
void pzStreamString::restoreFlags() { pzStreamFormat::setFlags(*mStream, mSavedFlags); }

bool pzStreamString::write(const char* bytes, std::uint32_t count) {
    if (count > 0)
        mStream->write(bytes, count);
    return !mStream->fail();
}

bool pzStreamString::write(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty())
        return !mStream->fail();
    try {
        // The copy is what can throw std::bad_alloc here. If the stream's own buffer can't grow,
        // the stream catches that itself and the result is false.
        const std::string block(bytes.begin(), bytes.end());
        mStream->write(block.data(), static_cast<std::streamsize>(block.size()));
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "write", __FILE__,
                                 pzString(std::to_wstring(bytes.size())));
    }
    return !mStream->fail();
}

// Reading through the buffer leaves the other stream's state untouched even at its end. With
// "abcdef" written and two bytes already read, the count is 6 but only "cdef" is appended. A
// second call appends nothing unless the read position is moved back or more is written.
bool pzStreamString::write(const pzStreamString& other) {
    if (other.mStream->fail())
        return true;
    const std::streamoff count = other.mStream->tellp();
    std::stringbuf* source = other.getBuffer();
    for (std::streamoff i = 0; i < count; ++i) {
        const int byte = source->sbumpc();
        if (byte == std::char_traits<char>::eof())
            break;
        *mStream << std::char_traits<char>::to_char_type(byte);
    }
    return !mStream->fail();
}

std::uint32_t pzStreamString::getSize() const {
    // After "abc" the position is 3 and the result 4. A failed stream reports position -1, which
    // gives 0.
    return static_cast<std::uint32_t>(mStream->tellp() + std::streamoff{1});
}

std::stringbuf* pzStreamString::getBuffer() const {
    return mStream->rdbuf();
}

pzString pzStreamString::getString() const {
    return pzString(mStream->str());
}

void pzStreamString::setString(const pzString& text) {
    // The next insertion overwrites from the start: "abc" followed by 'X' leaves "Xbc", and
    // getSize() follows the position, not the length.
    mStream->str(text.getString());
}

} // namespace Trelvin
