#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

namespace Trelvin {

class pzString;

// The byte counterpart of pzStreamStringOut: text, numbers and raw blocks written one after
// another into a growable byte buffer (PDF documents and their objects are assembled here).
// Numbers are formatted exactly as in the wide stream. getSize() is the write position plus
// one: the size of the content followed by a terminating zero byte.
class pzStreamString {
public:
    pzStreamString();
    explicit pzStreamString(std::uint32_t value);
    explicit pzStreamString(std::int32_t value);
    explicit pzStreamString(double value);
    explicit pzStreamString(const pzString& text);
    ~pzStreamString();
    pzStreamString(const pzStreamString&) = delete;
    pzStreamString& operator=(const pzStreamString&) = delete;

    pzStreamString& operator<<(const char* text);
    pzStreamString& operator<<(char c);
    pzStreamString& operator<<(unsigned char byte);   // the byte itself, not its number
    pzStreamString& operator<<(std::int32_t value);
    pzStreamString& operator<<(std::uint32_t value);
    pzStreamString& operator<<(double value);
    pzStreamString& operator<<(const pzString& text);   // its narrow form
    pzStreamString& operator<<(std::ostream& (*manipulator)(std::ostream&));

    void setPrecision(std::uint32_t precision);
    void setFieldWidth(std::uint32_t width);   // for the next formatted insertion only
    void setFillCharacter(char c);
    void setBase(std::int32_t base);
    void setNotation(std::int32_t notation);
    void saveFlags();
    void restoreFlags();

    // Raw writes; false when the stream has failed.
    bool write(const char* bytes, std::uint32_t count);
    bool write(const std::vector<std::uint8_t>& bytes);   // throws kOutOfMemory when it can't copy
    // Appends as many bytes of the other stream as its write position, taken from its read
    // position (which advances); a failed stream appends nothing.
    bool write(const pzStreamString& other);

    std::uint32_t getSize() const;
    // The byte buffer: read bytes from the read position, move both positions together,
    // or write a block at the write position.
    std::stringbuf* getBuffer() const;
    pzString getString() const;
    void setString(const pzString& text);   // the write position returns to the first byte

private:
    std::unique_ptr<std::stringstream> mStream;
    std::int32_t mSavedFlags = 0;
};

} // namespace Trelvin
