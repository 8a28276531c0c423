/*
 * Collects the objects that page content refers to by name, and later writes them as numbered PDF
 * objects and as the lines of a resource dictionary. Adding returns the name to use in the
 * content; an equal object gets the name already given. The data methods append objects to the
 * output and store their numbers, and the dictionary methods list only what has a number, so they
 * have to run afterwards. Colour spaces must be written before shadings, and images before tiling
 * patterns, because the later ones look up those numbers.
 */
#include "pdf/pzPDFResources.h"

#include "pdf/pzPDFFormat.h"

#include <algorithm>

namespace Trelvin {

namespace {

// Linear search by operator==, then a new name from the count: the third distinct font becomes
// /F3. Names stay unique as long as nothing is removed from the map. The map sorts them as text,
// so /F10 is written before /F2 and object numbers need not follow the order of adding.
template <class Object>
std::string addTo(std::map<std::string, Object>& held, const Object& object, const char* prefix) {
    for (const auto& [name, existing] : held) {
        if (existing == object)
            return name;
    }
    const std::string name = prefix + std::to_string(held.size() + 1);
    held.insert_or_assign(name, object);
    return name;
}

// Writes one numbered object: the last offset is where it begins, the count its number.
template <class Body>
std::int32_t writeObject(std::string& out, pzPDFResources::Offsets& offsets, Body body) {
    // The caller must have put the start of object 1 into offsets beforehand. Object n then begins
    // at offsets[n - 1]; with an empty list the first number would be 0, which the dictionaries
    // take as not written.
    const auto number = static_cast<std::int32_t>(offsets.size());
    out += std::to_string(number) + " 0 obj\r\n";
    body(out);
    out += "\r\nendobj\r\n";
    // The end of this object is the start of the next, so nothing else may be appended to the
    // output between two objects. Offsets count from the start of out, which therefore has to hold
    // the file from its first byte.
    offsets.push_back(static_cast<std::uint32_t>(out.size()));
    return number;
}

// An object whose body came out empty (a handle without its colour space) is
// written as the null object, so that the file stays valid.
void writeNullWhenEmpty(std::string& out, std::size_t bodyStart) {
    // Compares with the size before the body, since out already holds the object header and
    // everything earlier.
    if (out.size() == bodyStart)
        out += "null";
}

// A dictionary line lists only objects that were written (a pattern without its image, or a
// shading without its colour space, has no number and is left out).
template <class Object> void appendEntries(std::string& line, const std::map<std::string, Object>& held) {
    for (const auto& [name, object] : held) {
        if (object.getObjectID() > 0)
            line += " " + name + " " + std::to_string(object.getObjectID()) + " 0 R";
    }
}

template <class Object>
std::string dictionaryLine(const char* key, const std::map<std::string, Object>& held) {
    std::string entries;
    appendEntries(entries, held);
    // Two written fonts give /Font << /F1 5 0 R /F2 6 0 R >> and a line end. When no object has a
    // number the line vanishes altogether, so no empty dictionary is written.
    return entries.empty() ? std::string() : std::string(key) + " <<" + entries + " >>\r\n";
}

} // namespace

std::string pzPDFResources::add(const pzPDFColorSpace& object) {
    return addTo(mColorSpaces, object, "/Cs");
}
std::string pzPDFResources::add(const pzPDFExtGState& object) {
    return addTo(mExtGStates, object, "/Gs");
}
std::string pzPDFResources::add(const pzPDFFont& object) {
    return addTo(mFonts, object, "/F");
}
std::string pzPDFResources::add(const pzPDFXObjectImage& object) {
    return addTo(mXObjectImages, object, "/Im");
}
std::string pzPDFResources::add(const pzPDFXObjectForm& object) {
    return addTo(mXObjectForms, object, "/Fm");
}
std::string pzPDFResources::add(const pzPDFXObjectPostScript& object) {
    return addTo(mXObjectPostScripts, object, "/Ps");
}
std::string pzPDFResources::add(const pzPDFTilingPattern& object) {
    return addTo(mTilingPatterns, object, "/Pa");
}
std::string pzPDFResources::add(const pzPDFShadingPattern& object) {
    return addTo(mShadingPatterns, object, "/Sh");
}

// The name includes its slash, as add returned it. The pointer leads into the map and survives
// later additions, since std::map does not move its nodes; an unknown name gives null.
const pzPDFFont* pzPDFResources::getFont(const std::string& name) const {
    const auto found = mFonts.find(name);
    return found != mFonts.end() ? &found->second : nullptr;
}

// Replaces the earlier choice instead of adding to it. The order comes from the table, not from
// the flags: the PDF and text bits together give [/PDF /Text].
void pzPDFResources::setProcSets(std::int32_t flags) {
    mProcSets.clear();
    static const std::pair<std::int32_t, const char*> kSets[] = {{kProcSetPDF, "/PDF"},
                                                                 {kProcSetText, "/Text"},
                                                                 {kProcSetImageB, "/ImageB"},
                                                                 {kProcSetImageC, "/ImageC"},
                                                                 {kProcSetImageI, "/ImageI"}};
    for (const auto& [flag, name] : kSets) {
        if ((flags & flag) != 0)
            mProcSets.emplace_back(name);
    }
}

std::string pzPDFResources::getProcSetArray() const {
    return mProcSets.empty() ? std::string() : "/ProcSet " + pzPDFFormat::toArray(mProcSets) + "\r\n";
}

std::string pzPDFResources::getColorSpaceDictionary() const {
    return dictionaryLine("/ColorSpace", mColorSpaces);
}
std::string pzPDFResources::getExtGStateDictionary() const {
    return dictionaryLine("/ExtGState", mExtGStates);
}
std::string pzPDFResources::getFontDictionary() const {
    return dictionaryLine("/Font", mFonts);
}
std::string pzPDFResources::getPatternDictionary() const {
    return dictionaryLine("/Pattern", mTilingPatterns);
}
// Shadings have their own resource category here and do not appear under /Pattern.
std::string pzPDFResources::getShadingDictionary() const {
    return dictionaryLine("/Shading", mShadingPatterns);
}

// Three maps share one dictionary. Their names cannot clash, because the prefixes /Im, /Fm and /Ps
// differ.
std::string pzPDFResources::getXObjectDictionary() const {
    std::string entries;
    appendEntries(entries, mXObjectImages);
    appendEntries(entries, mXObjectForms);
    appendEntries(entries, mXObjectPostScripts);
    return entries.empty() ? std::string() : "/XObject <<" + entries + " >>\r\n";
}

void pzPDFResources::getColorSpaceData(std::string& out, Offsets& offsets) {
    // The capture renames the variable to itself because C++17 does not let a lambda capture a
    // structured binding directly.
    for (auto& [name, space] : mColorSpaces)
        space.setObjectID(writeObject(out, offsets, [&space = space](std::string& o) {
            const std::size_t before = o.size();
            space.getData(o);
            writeNullWhenEmpty(o, before);
        }));
}

void pzPDFResources::getExtGStateData(std::string& out, Offsets& offsets) {
    for (auto& [name, state] : mExtGStates)
        state.setObjectID(
            writeObject(out, offsets, [&state = state](std::string& o) { state.getData(o, true); }));
}

void pzPDFResources::getFontData(std::string& out, Offsets& offsets) {
    // Descriptors (with their programs) first, so each font dictionary can refer to its own.
    for (auto& [name, font] : mFonts) {
        if (!font.doAttachFontDescriptor())
            continue;
        // The number is the one writeObject is about to use, set beforehand so that the font
        // already knows it while its descriptor is being written.
        font.setFontDescriptorObjectID(static_cast<std::int32_t>(offsets.size()));
        writeObject(out, offsets, [&font = font](std::string& o) { font.getFontDescriptorData(o); });
        // The returned number is not stored. It is always the descriptor's plus one, so nothing
        // may be written between the two: descriptor 7, program 8.
        if (font.hasFontFileData())
            writeObject(out, offsets, [&font = font](std::string& o) { font.getFontFileData(o); });
    }
    // A handle without a font has nothing to write: it gets no object and no entry.
    for (auto& [name, font] : mFonts) {
        if (font.hasCharacterWidths())
            font.setObjectID(writeObject(out, offsets, [&font = font](std::string& o) { font.getData(o); }));
    }
}

// Masks go first, so each image knows its mask's number when its own body is written. Two masked
// images starting at number 5 get masks 5 and 6 and images 7 and 8.
void pzPDFResources::getXObjectImageData(std::string& out, Offsets& offsets) {
    for (auto& [name, image] : mXObjectImages) {
        if (image.hasMask())
            image.setMaskObjectID(
                writeObject(out, offsets, [&image = image](std::string& o) { image.getMaskData(o); }));
    }
    for (auto& [name, image] : mXObjectImages)
        image.setObjectID(writeObject(out, offsets, [&image = image](std::string& o) { image.getData(o); }));
}

void pzPDFResources::getXObjectFormData(std::string& out, Offsets& offsets) {
    for (auto& [name, form] : mXObjectForms)
        form.setObjectID(writeObject(out, offsets, [&form = form](std::string& o) { form.getData(o); }));
}

void pzPDFResources::getXObjectPostScriptData(std::string& out, Offsets& offsets) {
    for (auto& [name, ps] : mXObjectPostScripts)
        ps.setObjectID(writeObject(out, offsets, [&ps = ps](std::string& o) { ps.getData(o); }));
}

// The pattern keeps its image by resource name, which is turned into an object number here. If the
// image is unknown or not yet written, the pattern is skipped and uses up no number.
void pzPDFResources::getTilingPatternData(std::string& out, Offsets& offsets) {
    for (auto& [name, pattern] : mTilingPatterns) {
        const auto image = mXObjectImages.find(pattern.getImageName());
        if (image == mXObjectImages.end() || image->second.getObjectID() <= 0)
            continue;
        const std::int32_t imageNumber = image->second.getObjectID();
        pattern.setObjectID(writeObject(out, offsets, [&pattern = pattern, imageNumber](std::string& o) {
            pattern.getData(o, imageNumber);
        }));
    }
}

// Works like the tiling patterns, with the colour space in place of the image: getColorSpaceData
// has to come first, or every shading is skipped.
void pzPDFResources::getShadingPatternData(std::string& out, Offsets& offsets) {
    for (auto& [name, shading] : mShadingPatterns) {
        const auto space = mColorSpaces.find(shading.getColorSpaceName());
        if (space == mColorSpaces.end() || space->second.getObjectID() <= 0)
            continue;
        // Passed as a plain number, since the shading itself knows its colour space only by name.
        const std::int32_t spaceNumber = space->second.getObjectID();
        shading.setObjectID(writeObject(out, offsets, [&shading = shading, spaceNumber](std::string& o) {
            shading.getData(o, spaceNumber);
        }));
    }
}

} // namespace Trelvin
