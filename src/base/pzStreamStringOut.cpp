/*
 * Collects wide text in a std::wostringstream, one insertion after another, and hands it out as a
 * pzString. Narrow characters are widened on the way in, and numbers follow the classic locale and
 * the current base, notation and precision. Those settings stay in force between insertions, so a
 * temporary change of base or notation belongs between saveFlags() and restoreFlags().
 */
#include "base/pzStreamStringOut.h"

#include "base/pzStreamFormat.h"
#include "base/pzString.h"

#include <locale>
#include <sstream>

namespace Trelvin {

pzStreamStringOut::pzStreamStringOut() : mStream(std::make_unique<std::wostringstream>()) {
    // Set in the constructor that the others delegate to, so it already applies to the value they
    // insert.
    mStream->imbue(std::locale::classic());
}

pzStreamStringOut::pzStreamStringOut(std::uint32_t value) : pzStreamStringOut() { *this << value; }

pzStreamStringOut::pzStreamStringOut(std::int32_t value) : pzStreamStringOut() { *this << value; }

pzStreamStringOut::pzStreamStringOut(double value) : pzStreamStringOut() { *this << value; }

pzStreamStringOut::pzStreamStringOut(const pzString& text) : pzStreamStringOut() { *this << text; }

pzStreamStringOut::~pzStreamStringOut() = default;

pzStreamStringOut& pzStreamStringOut::operator<<(const char* text) {
    *mStream << text;
    return *this;
}

pzStreamStringOut& pzStreamStringOut::operator<<(const wchar_t* text) {
    *mStream << text;
    return *this;
}

pzStreamStringOut& pzStreamStringOut::operator<<(char c) {
    *mStream << c;
    return *this;
}

pzStreamStringOut& pzStreamStringOut::operator<<(wchar_t c) {
    *mStream << c;
    return *this;
}

pzStreamStringOut& pzStreamStringOut::operator<<(std::int32_t value) {
    pzStreamFormat::insertInteger(*mStream, value);
    return *this;
}

pzStreamStringOut& pzStreamStringOut::operator<<(std::uint32_t value) {
    *mStream << value;
    return *this;
}

// Written as a number, so 65 gives "65" and, in hexadecimal, 255 gives "ff"; pzStreamString writes
// the byte itself.
pzStreamStringOut& pzStreamStringOut::operator<<(unsigned char value) {
    *mStream << static_cast<std::uint32_t>(value);
    return *this;
}

pzStreamStringOut& pzStreamStringOut::operator<<(double value) {
    *mStream << value;
    return *this;
}

pzStreamStringOut& pzStreamStringOut::operator<<(const pzString& text) {
    *mStream << text.getText();
    return *this;
}

pzStreamStringOut& pzStreamStringOut::operator<<(std::wostream& (*manipulator)(std::wostream&)) {
    manipulator(*mStream);
    return *this;
}

void pzStreamStringOut::setPrecision(std::uint32_t precision) {
    mStream->precision(precision);
}

// Lasts for one formatted insertion: with width 5 and blank fill, 42 becomes "   42" and the next
// value is unpadded.
void pzStreamStringOut::setFieldWidth(std::uint32_t width) {
    mStream->width(width);
}

void pzStreamStringOut::setFillCharacter(char c) {
    // Going through unsigned char keeps codes above 127 positive: 0xB7 becomes 183 rather than a
    // sign-extended value.
    mStream->fill(static_cast<wchar_t>(static_cast<unsigned char>(c)));
}

void pzStreamStringOut::setBase(std::int32_t base) {
    pzStreamFormat::setBase(*mStream, base);
}

void pzStreamStringOut::setNotation(std::int32_t notation) {
    pzStreamFormat::setNotation(*mStream, notation);
}

void pzStreamStringOut::saveFlags() {
    mSavedFlags = pzStreamFormat::getFlags(*mStream);
}

void pzStreamStringOut::restoreFlags() {
    pzStreamFormat::setFlags(*mStream, mSavedFlags);
}

std::uint32_t pzStreamStringOut::getSize() const {
    // Counts the characters held, with no terminator: "abc" gives 3. view() avoids copying the
    // text just to measure it.
    return static_cast<std::uint32_t>(mStream->view().size());
}

pzString pzStreamStringOut::getString() const {
    return pzString(mStream->str());
}

void pzStreamStringOut::setString(const pzString& text) {
    // Replaces the content and puts the write position at the start, so inserting 'X' after "abc"
    // gives "Xbc".
    mStream->str(text.getText());
}

} // namespace Trelvin
