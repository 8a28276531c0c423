#pragma once

#include "geometry/pzRect2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

class pzString;

// Objects the writer keeps in its model but writes empty or not at all: a rendering intent,
// a page-piece and an OPI dictionary (carried by images and forms for copying and comparing
// only), and the form and PostScript XObjects that the resources can hold. No drawing
// operation makes a form or PostScript XObject; should one be held, it is written as
// the null object, so that no object of the file has an empty body.
class pzPDFColorRenderingIntent {
public:
    static constexpr std::int32_t kAbsoluteColorimetric = 1;
    static constexpr std::int32_t kRelativeColorimetric = 2;
    static constexpr std::int32_t kPerceptual = 3;
    static constexpr std::int32_t kSaturation = 4;

    pzPDFColorRenderingIntent() = default;
    explicit pzPDFColorRenderingIntent(std::int32_t intent) : mIntent(intent) {}
    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }
    bool operator==(const pzPDFColorRenderingIntent& other) const { return mIntent == other.mIntent; }
    bool operator!=(const pzPDFColorRenderingIntent& other) const { return !(*this == other); }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
private:
    std::int32_t mObjectID = -1;
    std::int32_t mIntent = kRelativeColorimetric;
};

class pzPDFPieceInfo {
public:
    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }
    bool operator==(const pzPDFPieceInfo&) const { return true; }
    bool operator!=(const pzPDFPieceInfo&) const { return false; }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
private:
    std::int32_t mObjectID = -1;
};

class pzPDFOpenPrepressInterface {
public:
    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }
    bool operator==(const pzPDFOpenPrepressInterface&) const { return true; }
    bool operator!=(const pzPDFOpenPrepressInterface&) const { return false; }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
private:
    std::int32_t mObjectID = -1;
};

class pzPDFXObjectForm {
public:
    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }
    void getData(std::string& out) const { out += "null"; }
    bool operator==(const pzPDFXObjectForm& other) const;
    bool operator!=(const pzPDFXObjectForm& other) const { return !(*this == other); }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
private:
    std::int32_t mObjectID = -1;
    std::string mName;
    pzRect2D mBoundingBox;
    std::vector<double> mMatrix;
    std::string mResources;
    std::vector<std::int32_t> mXUID;
    pzPDFOpenPrepressInterface mOPI;
    pzPDFPieceInfo mPieceInfo;
    std::string mLastModified;
};

class pzPDFXObjectPostScript {
public:
    std::int32_t getObjectID() const { return mObjectID; }
    void setObjectID(std::int32_t id) { mObjectID = id; }
    void getData(std::string& out) const { out += "null"; }
    bool operator==(const pzPDFXObjectPostScript& other) const { return mContents == other.mContents; }
    bool operator!=(const pzPDFXObjectPostScript& other) const { return !(*this == other); }

    // Debug text of the object's fields (empty for depth 0).
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
private:
    std::int32_t mObjectID = -1;
    std::string mContents;
};

} // namespace Trelvin
