#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Trelvin {

class pzString;

// The colour spaces the writer names in its resources and images: the three device spaces,
// a palette over one of them, and the pattern space. Each writes its PDF text with getData
// and is compared by value (the alpha flag records whether the data that uses the space
// carries alpha; it changes nothing in the text but makes the spaces different resources).
class pzPDFColorSpaceABC {
public:
    static constexpr std::int32_t kUndefined = 0;
    static constexpr std::int32_t kDeviceGray = 1;
    static constexpr std::int32_t kDeviceRGB = 2;
    static constexpr std::int32_t kDeviceCMYK = 3;
    static constexpr std::int32_t kCalGray = 4;
    static constexpr std::int32_t kCalRGB = 5;
    static constexpr std::int32_t kLab = 6;
    static constexpr std::int32_t kICCBased = 7;
    static constexpr std::int32_t kSeparation = 8;
    static constexpr std::int32_t kDeviceN = 9;
    static constexpr std::int32_t kIndexed = 10;
    static constexpr std::int32_t kPattern = 11;

    virtual ~pzPDFColorSpaceABC() = default;
    virtual std::int32_t getClassID() const = 0;
    virtual std::uint32_t getNumOfComponents() const = 0;
    virtual void getData(std::string& out) const = 0;
    virtual bool getHasAlpha() const = 0;
    virtual std::unique_ptr<pzPDFColorSpaceABC> clone() const = 0;
    // Same class and same value.
    virtual bool isEqual(const pzPDFColorSpaceABC& other) const = 0;

    // Equality of two owned spaces, either of which may be none.
    static bool areEqual(const pzPDFColorSpaceABC* a, const pzPDFColorSpaceABC* b);

    // Debug text: the class ids here, each space's fields in its own class (empty for depth 0).
    virtual pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                               std::int32_t indentLevel, const pzString& path) const;
};

class pzPDFColorSpaceDeviceGray : public pzPDFColorSpaceABC {
public:
    explicit pzPDFColorSpaceDeviceGray(bool hasAlpha) : mHasAlpha(hasAlpha) {}
    std::int32_t getClassID() const override { return kDeviceGray; }
    std::uint32_t getNumOfComponents() const override { return 1; }
    void getData(std::string& out) const override { out += "/DeviceGray"; }
    bool getHasAlpha() const override { return mHasAlpha; }
    std::unique_ptr<pzPDFColorSpaceABC> clone() const override;
    bool isEqual(const pzPDFColorSpaceABC& other) const override;
    bool operator==(const pzPDFColorSpaceDeviceGray& other) const { return mHasAlpha == other.mHasAlpha; }

    // Debug text of the space's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const override;
private:
    bool mHasAlpha;
};

class pzPDFColorSpaceDeviceRGB : public pzPDFColorSpaceABC {
public:
    explicit pzPDFColorSpaceDeviceRGB(bool hasAlpha) : mHasAlpha(hasAlpha) {}
    std::int32_t getClassID() const override { return kDeviceRGB; }
    std::uint32_t getNumOfComponents() const override { return 3; }
    void getData(std::string& out) const override { out += "/DeviceRGB"; }
    bool getHasAlpha() const override { return mHasAlpha; }
    std::unique_ptr<pzPDFColorSpaceABC> clone() const override;
    bool isEqual(const pzPDFColorSpaceABC& other) const override;
    bool operator==(const pzPDFColorSpaceDeviceRGB& other) const { return mHasAlpha == other.mHasAlpha; }

    // Debug text of the space's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const override;
private:
    bool mHasAlpha;
};

// Complete only after an image's "/ColorSpace " key: the inverting /Decode belongs to the image.
class pzPDFColorSpaceDeviceCMYK : public pzPDFColorSpaceABC {
public:
    explicit pzPDFColorSpaceDeviceCMYK(bool hasAlpha) : mHasAlpha(hasAlpha) {}
    std::int32_t getClassID() const override { return kDeviceCMYK; }
    std::uint32_t getNumOfComponents() const override { return 4; }
    void getData(std::string& out) const override { out += "/DeviceCMYK /Decode [1 0 1 0 1 0 1 0]"; }
    bool getHasAlpha() const override { return mHasAlpha; }
    std::unique_ptr<pzPDFColorSpaceABC> clone() const override;
    bool isEqual(const pzPDFColorSpaceABC& other) const override;
    bool operator==(const pzPDFColorSpaceDeviceCMYK& other) const { return mHasAlpha == other.mHasAlpha; }

    // Debug text of the space's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const override;
private:
    bool mHasAlpha;
};

// A palette over a device space: as many table bytes per entry as the base has components.
class pzPDFColorSpaceIndexed : public pzPDFColorSpaceABC {
public:
    pzPDFColorSpaceIndexed(); // DeviceRGB, empty table
    pzPDFColorSpaceIndexed(const pzPDFColorSpaceDeviceGray& base, const std::vector<std::uint8_t>& table);
    pzPDFColorSpaceIndexed(const pzPDFColorSpaceDeviceRGB& base, const std::vector<std::uint8_t>& table);
    pzPDFColorSpaceIndexed(const pzPDFColorSpaceDeviceCMYK& base, const std::vector<std::uint8_t>& table);
    pzPDFColorSpaceIndexed(const pzPDFColorSpaceIndexed& other);
    pzPDFColorSpaceIndexed& operator=(const pzPDFColorSpaceIndexed& other);
    ~pzPDFColorSpaceIndexed() override;

    std::int32_t getClassID() const override { return kIndexed; }
    std::uint32_t getNumOfComponents() const override;
    void getData(std::string& out) const override;
    bool getHasAlpha() const override { return false; }
    std::unique_ptr<pzPDFColorSpaceABC> clone() const override;
    bool isEqual(const pzPDFColorSpaceABC& other) const override;
    bool operator==(const pzPDFColorSpaceIndexed& other) const;
    std::uint32_t getNumOfPaletteEntries() const;

    // Debug text of the space's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const override;
private:
    std::unique_ptr<pzPDFColorSpaceABC> mBaseColorSpace;
    std::vector<std::uint8_t> mColorTableData;
};

class pzPDFColorSpacePattern : public pzPDFColorSpaceABC {
public:
    pzPDFColorSpacePattern(); // over DeviceRGB
    pzPDFColorSpacePattern(const pzPDFColorSpaceDeviceGray& base, bool hasAlpha);
    pzPDFColorSpacePattern(const pzPDFColorSpaceDeviceRGB& base, bool hasAlpha);
    pzPDFColorSpacePattern(const pzPDFColorSpaceDeviceCMYK& base, bool hasAlpha);
    pzPDFColorSpacePattern(const pzPDFColorSpaceIndexed& base, bool hasAlpha);
    pzPDFColorSpacePattern(const pzPDFColorSpacePattern& other);
    pzPDFColorSpacePattern& operator=(const pzPDFColorSpacePattern& other);
    ~pzPDFColorSpacePattern() override;

    std::int32_t getClassID() const override { return kPattern; }
    std::uint32_t getNumOfComponents() const override;
    void getData(std::string& out) const override;
    bool getHasAlpha() const override { return mHasAlpha; }
    std::unique_ptr<pzPDFColorSpaceABC> clone() const override;
    bool isEqual(const pzPDFColorSpaceABC& other) const override;
    bool operator==(const pzPDFColorSpacePattern& other) const;

    // Debug text of the space's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const override;
private:
    std::unique_ptr<pzPDFColorSpaceABC> mBaseColorSpace;
    bool mHasAlpha = false;
};

// A value handle owning one colour space, as the resources keep, compare and number them.
class pzPDFColorSpace {
public:
    pzPDFColorSpace(); // DeviceRGB without alpha
    // From a drawing's colour-space id (pzColor::kColorSpace*): grey, CMYK, otherwise RGB.
    explicit pzPDFColorSpace(std::int32_t colorSpaceType);
    explicit pzPDFColorSpace(const pzPDFColorSpaceABC& space);
    pzPDFColorSpace(const pzPDFColorSpace& other);
    pzPDFColorSpace& operator=(const pzPDFColorSpace& other);
    ~pzPDFColorSpace();

    void setColorSpace(const pzPDFColorSpaceABC& space) { mColorSpace = space.clone(); }
    void deleteColorSpace() { mColorSpace.reset(); }

    std::int32_t getClassID() const;
    std::uint32_t getNumOfComponents() const;
    void getData(std::string& out) const;
    bool getHasAlpha() const;
    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }

    // By value; the object number takes no part.
    bool operator==(const pzPDFColorSpace& other) const;
    bool operator!=(const pzPDFColorSpace& other) const { return !(*this == other); }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mObjectID = -1;
    std::unique_ptr<pzPDFColorSpaceABC> mColorSpace;
};

} // namespace Trelvin
