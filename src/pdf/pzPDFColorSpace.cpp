/*
 * Implements the colour spaces as values behind one abstract base: each can be cloned, compared
 * and written as PDF text. Palette and pattern spaces own a clone of a base space and hand
 * component counts and text output on to it. The pzPDFColorSpace handle owns one space of
 * whichever kind and forwards to it, with neutral answers when it holds none. Copying is deep
 * throughout, so no two objects share a nested space.
 */
#include "pdf/pzPDFColorSpace.h"

#include "pdf/pzPDFFormat.h"
#include "values/pzColor.h"

namespace Trelvin {

namespace {

// Shared body of the isEqual overrides: the cast yields null for another class, so a mismatch is
// simply unequal, and otherwise the class's own operator== decides.
template <class Space> bool sameValue(const Space& self, const pzPDFColorSpaceABC& other) {
    const auto* same = dynamic_cast<const Space*>(&other);
    return same != nullptr && self == *same;
}

// Deep copy through the virtual clone, which keeps the concrete class; no space copies to no
// space.
std::unique_ptr<pzPDFColorSpaceABC> cloneOf(const pzPDFColorSpaceABC* space) {
    return space != nullptr ? space->clone() : nullptr;
}

} // namespace

// Two absent spaces are equal, and an absent one differs from one that is present.
bool pzPDFColorSpaceABC::areEqual(const pzPDFColorSpaceABC* a, const pzPDFColorSpaceABC* b) {
    if (a == nullptr || b == nullptr)
        return a == b;
    // The class ids settle most mismatches before the virtual comparison looks at the fields.
    return a->getClassID() == b->getClassID() && a->isEqual(*b);
}

// The copy constructor carries the alpha flag along, so a clone compares equal to its source.
std::unique_ptr<pzPDFColorSpaceABC> pzPDFColorSpaceDeviceGray::clone() const {
    return std::make_unique<pzPDFColorSpaceDeviceGray>(*this);
}
bool pzPDFColorSpaceDeviceGray::isEqual(const pzPDFColorSpaceABC& other) const {
    return sameValue(*this, other);
}

std::unique_ptr<pzPDFColorSpaceABC> pzPDFColorSpaceDeviceRGB::clone() const {
    return std::make_unique<pzPDFColorSpaceDeviceRGB>(*this);
}
bool pzPDFColorSpaceDeviceRGB::isEqual(const pzPDFColorSpaceABC& other) const {
    return sameValue(*this, other);
}

std::unique_ptr<pzPDFColorSpaceABC> pzPDFColorSpaceDeviceCMYK::clone() const {
    return std::make_unique<pzPDFColorSpaceDeviceCMYK>(*this);
}
bool pzPDFColorSpaceDeviceCMYK::isEqual(const pzPDFColorSpaceABC& other) const {
    return sameValue(*this, other);
}

// The empty table over RGB reports three components and no palette entries.
pzPDFColorSpaceIndexed::pzPDFColorSpaceIndexed()
    : mBaseColorSpace(std::make_unique<pzPDFColorSpaceDeviceRGB>(false)) {}

// The overloads accept device spaces only, so a palette cannot be built over another palette or a
// pattern. Base and table are both copied, and the caller keeps its own.
pzPDFColorSpaceIndexed::pzPDFColorSpaceIndexed(const pzPDFColorSpaceDeviceGray& base,
                                               const std::vector<std::uint8_t>& table)
    : mBaseColorSpace(base.clone()), mColorTableData(table) {}

pzPDFColorSpaceIndexed::pzPDFColorSpaceIndexed(const pzPDFColorSpaceDeviceRGB& base,
                                               const std::vector<std::uint8_t>& table)
    : mBaseColorSpace(base.clone()), mColorTableData(table) {}

pzPDFColorSpaceIndexed::pzPDFColorSpaceIndexed(const pzPDFColorSpaceDeviceCMYK& base,
                                               const std::vector<std::uint8_t>& table)
    : mBaseColorSpace(base.clone()), mColorTableData(table) {}

// Written out because the unique_ptr member rules out a default copy; clone relies on this
// constructor.
pzPDFColorSpaceIndexed::pzPDFColorSpaceIndexed(const pzPDFColorSpaceIndexed& other)
    : pzPDFColorSpaceABC(other), mBaseColorSpace(cloneOf(other.mBaseColorSpace.get())),
      mColorTableData(other.mColorTableData) {}

// The new base is cloned before the old one is released by the assignment; the self check merely
// saves a needless copy.
pzPDFColorSpaceIndexed& pzPDFColorSpaceIndexed::operator=(const pzPDFColorSpaceIndexed& other) {
    if (this != &other) {
        mBaseColorSpace = cloneOf(other.mBaseColorSpace.get());
        mColorTableData = other.mColorTableData;
    }
    return *this;
}

pzPDFColorSpaceIndexed::~pzPDFColorSpaceIndexed() = default;

// Counts the components of a palette colour, not of the index: a palette over RGB gives 3.
std::uint32_t pzPDFColorSpaceIndexed::getNumOfComponents() const {
    return mBaseColorSpace != nullptr ? mBaseColorSpace->getNumOfComponents() : 0;
}

// Whole entries only: 768 bytes over RGB make 256 entries, and 10 bytes make 3 because the
// division rounds down. Zero components give zero entries rather than a division by zero.
std::uint32_t pzPDFColorSpaceIndexed::getNumOfPaletteEntries() const {
    const std::uint32_t components = getNumOfComponents();
    return components > 0 ? static_cast<std::uint32_t>(mColorTableData.size() / components) : 0;
}

void pzPDFColorSpaceIndexed::getData(std::string& out) const {
    out += "[/Indexed ";
    if (mBaseColorSpace != nullptr)
        mBaseColorSpace->getData(out);
    // An empty palette still names index 0, so the text stays a valid lookup table.
    const std::uint32_t entries = getNumOfPaletteEntries();
    // PDF wants the highest valid index here, not the count, so 256 entries are written as 255.
    out += " " + std::to_string(entries > 0 ? entries - 1 : 0) + " ";
    out += pzPDFFormat::toHexCode(mColorTableData);
    out += "]";
}

std::unique_ptr<pzPDFColorSpaceABC> pzPDFColorSpaceIndexed::clone() const {
    return std::make_unique<pzPDFColorSpaceIndexed>(*this);
}

bool pzPDFColorSpaceIndexed::isEqual(const pzPDFColorSpaceABC& other) const {
    return sameValue(*this, other);
}

// The base is compared by value, so two palettes with the same table still differ when their bases
// differ only in alpha.
bool pzPDFColorSpaceIndexed::operator==(const pzPDFColorSpaceIndexed& other) const {
    return mColorTableData == other.mColorTableData &&
           areEqual(mBaseColorSpace.get(), other.mBaseColorSpace.get());
}

pzPDFColorSpacePattern::pzPDFColorSpacePattern()
    : mBaseColorSpace(std::make_unique<pzPDFColorSpaceDeviceRGB>(false)) {}

pzPDFColorSpacePattern::pzPDFColorSpacePattern(const pzPDFColorSpaceDeviceGray& base, bool hasAlpha)
    : mBaseColorSpace(base.clone()), mHasAlpha(hasAlpha) {}

pzPDFColorSpacePattern::pzPDFColorSpacePattern(const pzPDFColorSpaceDeviceRGB& base, bool hasAlpha)
    : mBaseColorSpace(base.clone()), mHasAlpha(hasAlpha) {}

pzPDFColorSpacePattern::pzPDFColorSpacePattern(const pzPDFColorSpaceDeviceCMYK& base, bool hasAlpha)
    : mBaseColorSpace(base.clone()), mHasAlpha(hasAlpha) {}

// A pattern may also lie over a palette, whose clone brings its own base and table; no overload
// takes a pattern as base.
pzPDFColorSpacePattern::pzPDFColorSpacePattern(const pzPDFColorSpaceIndexed& base, bool hasAlpha)
    : mBaseColorSpace(base.clone()), mHasAlpha(hasAlpha) {}

pzPDFColorSpacePattern::pzPDFColorSpacePattern(const pzPDFColorSpacePattern& other)
    : pzPDFColorSpaceABC(other), mBaseColorSpace(cloneOf(other.mBaseColorSpace.get())),
      mHasAlpha(other.mHasAlpha) {}

pzPDFColorSpacePattern& pzPDFColorSpacePattern::operator=(const pzPDFColorSpacePattern& other) {
    if (this != &other) {
        mBaseColorSpace = cloneOf(other.mBaseColorSpace.get());
        mHasAlpha = other.mHasAlpha;
    }
    return *this;
}

pzPDFColorSpacePattern::~pzPDFColorSpacePattern() = default;

std::uint32_t pzPDFColorSpacePattern::getNumOfComponents() const {
    return mBaseColorSpace != nullptr ? mBaseColorSpace->getNumOfComponents() : 0;
}

// The base's text begins with a slash, which ends the preceding name, so no blank is needed: over
// RGB the result is [/Pattern/DeviceRGB].
void pzPDFColorSpacePattern::getData(std::string& out) const {
    out += "[/Pattern";
    if (mBaseColorSpace != nullptr)
        mBaseColorSpace->getData(out);
    out += "]";
}

std::unique_ptr<pzPDFColorSpaceABC> pzPDFColorSpacePattern::clone() const {
    return std::make_unique<pzPDFColorSpacePattern>(*this);
}

bool pzPDFColorSpacePattern::isEqual(const pzPDFColorSpaceABC& other) const {
    return sameValue(*this, other);
}

// Alpha counts twice: the pattern's own flag here, and the base's flag inside areEqual.
bool pzPDFColorSpacePattern::operator==(const pzPDFColorSpacePattern& other) const {
    return mHasAlpha == other.mHasAlpha && areEqual(mBaseColorSpace.get(), other.mBaseColorSpace.get());
}

pzPDFColorSpace::pzPDFColorSpace() : mColorSpace(std::make_unique<pzPDFColorSpaceDeviceRGB>(false)) {}

// An id other than grey or CMYK falls back to RGB, so the handle is never empty after
// construction.
pzPDFColorSpace::pzPDFColorSpace(std::int32_t colorSpaceType) {
    if (colorSpaceType == pzColor::kColorSpaceGrayGeneric)
        mColorSpace = std::make_unique<pzPDFColorSpaceDeviceGray>(false);
    else if (colorSpaceType == pzColor::kColorSpaceCMYKGeneric)
        mColorSpace = std::make_unique<pzPDFColorSpaceDeviceCMYK>(false);
    else
        mColorSpace = std::make_unique<pzPDFColorSpaceDeviceRGB>(false);
}

// Clones the argument, so the caller's object may go away; the object number stays at -1 until it
// is set.
pzPDFColorSpace::pzPDFColorSpace(const pzPDFColorSpaceABC& space) : mColorSpace(space.clone()) {}

// A copy keeps the object number too, and so refers to the same PDF object as its source.
pzPDFColorSpace::pzPDFColorSpace(const pzPDFColorSpace& other)
    : mObjectID(other.mObjectID), mColorSpace(cloneOf(other.mColorSpace.get())) {}

pzPDFColorSpace& pzPDFColorSpace::operator=(const pzPDFColorSpace& other) {
    if (this != &other) {
        mObjectID = other.mObjectID;
        mColorSpace = cloneOf(other.mColorSpace.get());
    }
    return *this;
}

pzPDFColorSpace::~pzPDFColorSpace() = default;

// After deleteColorSpace the handle is empty: it reports kUndefined, no components and no alpha,
// and getData appends nothing.
std::int32_t pzPDFColorSpace::getClassID() const {
    return mColorSpace != nullptr ? mColorSpace->getClassID() : pzPDFColorSpaceABC::kUndefined;
}

std::uint32_t pzPDFColorSpace::getNumOfComponents() const {
    return mColorSpace != nullptr ? mColorSpace->getNumOfComponents() : 0;
}

void pzPDFColorSpace::getData(std::string& out) const {
    if (mColorSpace != nullptr)
        mColorSpace->getData(out);
}

bool pzPDFColorSpace::getHasAlpha() const {
    return mColorSpace != nullptr && mColorSpace->getHasAlpha();
}

// Two empty handles are equal. Since object numbers are ignored, a space that is already numbered
// matches a fresh one of the same value.
bool pzPDFColorSpace::operator==(const pzPDFColorSpace& other) const {
    return this == &other || pzPDFColorSpaceABC::areEqual(mColorSpace.get(), other.mColorSpace.get());
}

} // namespace Trelvin
