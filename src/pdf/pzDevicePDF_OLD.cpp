/*
 * Builds a one-page PDF in memory and delivers the finished bytes to the targets registered with
 * addTarget(). open() starts the page content with the coordinate flip that later output relies
 * on, so it has to come before drawing; drawing then fills mPage and mResources. close()
 * serialises these into mPDFStream and passes its buffer to the targets in the order they were
 * added. The clip lives beside the page as ready-made operator text in mClipPath and reaches the
 * content only when it is written out. toPDFPath() turns verbs and points into operators for both
 * clip regions and drawn paths.
 */
#include "pdf/pzDevicePDF_OLD.h"

#include "base/pzLogFile.h"
#include "base/pzStreamString.h"
#include "errors/pzError.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzPath2DOLD.h"
#include "io/mac/pzWriteClipboardMAC.h"
#include "io/mac/pzWriteFileMAC.h"
#include "io/mac/pzWriteStreamMAC.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "pdf/pzPDFFormat.h"
#include "pdf/pzPDFStreamDelivery.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzUserSettings.h"
#include "values/pzColor.h"
#include "values/pzCubicBezier.h"

#include <new>

using Trelvin::pzPDFFormat;

namespace {

// Falls back to generic RGB when there are no settings or they hold no rendering settings, so a
// device can be constructed from a null pointer.
std::int32_t documentColorSpaceType(const pzUserSettings* settings) {
    if (settings == nullptr || settings->getRenderingSettings() == nullptr)
        return Trelvin::pzColor::kColorSpaceRGBGeneric;
    return settings->getRenderingSettings()->getColorSpaceType();
}

} // namespace

pzDevicePDF_OLD::pzDevicePDF_OLD(const pzUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings), mPage(Trelvin::pzPDFStream::kFilterNone),
      mDocumentColorSpace(documentColorSpaceType(settings)) {}

pzDevicePDF_OLD::~pzDevicePDF_OLD() {
    deleteStream();
    deleteTargets();
}

// The device owns the target it creates here. A kind that matches none of the three is ignored
// without an error, leaving the list as it was.
void pzDevicePDF_OLD::addTarget(std::int16_t kind) {
    try {
        if (kind == pzExternal::kClipboard)
            mTargets.push_back(std::make_unique<pzWriteClipboardMAC>());
        else if (kind == pzExternal::kFile)
            mTargets.push_back(std::make_unique<pzWriteFileMAC>());
        else if (kind == pzExternal::kStream)
            mTargets.push_back(std::make_unique<pzWriteStreamMAC>());
        else
            return;
    } catch (const std::bad_alloc&) {
        // Covers both the target's own allocation and the growth of the list. The return matters:
        // nothing was added, so back() below would look at an earlier target or at an empty list.
        setError(pzError::kOutOfMemory, mClassName + L"/addTarget/1");
        return;
    }
    // A target may already have failed in its constructor; it stays in the list, and its error
    // becomes the device's.
    if (mTargets.back()->isError())
        setError(mTargets.back()->getError());
}

std::int32_t pzDevicePDF_OLD::getNumOfTargets() const {
    return static_cast<std::int32_t>(mTargets.size());
}

// The device keeps ownership; the pointer is valid only as long as the target stays in mTargets.
pzWriteExternal* pzDevicePDF_OLD::getLastTarget() const {
    return mTargets.empty() ? nullptr : mTargets.back().get();
}

// The index is ignored because there is a single stream. The result is null until close() has
// served a stream target.
pzWriteStream* pzDevicePDF_OLD::getNthStream(std::int32_t) const {
    return mStream.get();
}

void pzDevicePDF_OLD::deleteTargets() {
    mTargets.clear();
}

void pzDevicePDF_OLD::deleteStream() {
    mStream.reset();
}

void pzDevicePDF_OLD::open() {
    if (mIsOpen) {
        setError(pzError::kDrawingOpen2Error, mClassName + L"/open/1");
        return;
    }
    mIsOpen = true;
    mResources.setProcSets(Trelvin::pzPDFResources::kProcSetPDF + Trelvin::pzPDFResources::kProcSetText +
                           Trelvin::pzPDFResources::kProcSetImageB + Trelvin::pzPDFResources::kProcSetImageC +
                           Trelvin::pzPDFResources::kProcSetImageI);
    // Width and height are read here, so they must be set before open(). The same height goes into
    // the matrix below: with a height of 800, a device point at y = 100 lands at 800 - 100 = 700
    // in PDF's upward-growing coordinates.
    mPage.setMediaBox(Trelvin::pzRect2D(0.0, 0.0, getWidth(), getHeight()));
    // Flip the page so that the device's coordinates (origin top left, y downwards) are
    // written as they come.
    mPage.write("1 0 0 -1 0 " + pzPDFFormat::toString(getHeight()) + " cm");
    mPage.writeEndOfLine();
}

void pzDevicePDF_OLD::close() {
    if (mIsClosed) {
        setError(pzError::kDrawingClose2Error, mClassName + L"/close/1");
        return;
    }
    mIsClosed = true;
    // The order from here on matters: the cross-reference table records the byte offsets of the
    // objects, so it can only follow them, and the trailer comes after the table. Page content or
    // resources added later no longer reach the document.
    mPDFStream.writeHeader();
    mPDFStream.writePages(mPage);
    mPDFStream.writeResources(mResources);
    mPDFStream.writeDocumentInfo(mDocumentInfo);
    mPDFStream.writeCatalog(mCatalog);
    mPDFStream.writeXReference();
    mPDFStream.writeTrailer();
    writeToTargets();
}

void pzDevicePDF_OLD::writeToTargets() {
    // The error check runs before each target, so once one fails, those after it are not written.
    for (std::size_t i = 0; i < mTargets.size() && !isError(); ++i) {
        const std::int16_t kind = mTargets[i]->getTargetID();
        if (kind == pzExternal::kClipboard)
            writeToClipboard(i);
        else if (kind == pzExternal::kFile)
            writeToFile(i);
        else if (kind == pzExternal::kStream)
            writeToStream();
    }
}

void pzDevicePDF_OLD::writeToFile(std::size_t index) {
    // The cast relies on getTargetID() having reported kFile, the kind for which addTarget()
    // creates this class.
    auto* target = static_cast<pzWriteFileMAC*>(mTargets[index].get());
    // The name has to be settled before any bytes are written; if that fails, the document is not
    // sent to this target.
    target->prepareFileName();
    if (target->isError()) {
        setError(target->getError());
        return;
    }
    const std::string& document = mPDFStream.getBuffer();
    Trelvin::pzStreamString bytes;
    bytes.write(document.data(), static_cast<std::uint32_t>(document.size()));
    target->writeStream(bytes);
    if (target->isError())
        setError(target->getError());
}

// Opens the clipboard, writes the document and closes it again, checking the target after each
// step and copying its error to the device.
void pzDevicePDF_OLD::writeToClipboard(std::size_t index) {
    auto* target = static_cast<pzWriteClipboardMAC*>(mTargets[index].get());
    target->open();
    if (target->isError()) {
        setError(target->getError());
        return;
    }
    const std::string& document = mPDFStream.getBuffer();
    target->writePDF(std::vector<unsigned char>(document.begin(), document.end()));
    if (target->isError()) {
        setError(target->getError());
        return;
    }
    target->close();
    if (target->isError())
        setError(target->getError());
}

void pzDevicePDF_OLD::writeToStream() {
    // All stream targets share the one mStream, so a second one replaces the stream made for the
    // first, and pointers obtained from getNthStream() before that become invalid.
    deleteStream();
    mStream = pzMakePDFStream(mPDFStream.getBuffer(), getWidth(), getHeight(), *this, mClassName);
}

void pzDevicePDF_OLD::setClipRect(const float* rect) {
    setClipRect(rect, kRegionIntersection);
}

void pzDevicePDF_OLD::setClipRect(const float* rect, std::int16_t operation) {
    // A null rectangle leaves the current clip in force; resetClipRegion() is the way to remove
    // it.
    if (rect == nullptr)
        return;
    // The array holds two opposite corners, not a size: {10, 20, 110, 70} becomes x 10, y 20,
    // width 100, height 50.
    setClipRect(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1], operation);
}

void pzDevicePDF_OLD::setClipRect(float x, float y, float width, float height, std::int16_t) {
    const float right = x + width;
    const float bottom = y + height;
    // For x 10, y 20, width 100, height 50 the path runs (10, 70), (110, 70), (110, 20), (10, 20)
    // and closes. W* marks it as the clip and n ends it without painting. The trailing space lets
    // the next operator follow directly.
    mClipPath = pzPDFFormat::toString(x, bottom) + " m " + pzPDFFormat::toString(right, bottom) + " l " +
                pzPDFFormat::toString(right, y) + " l " + pzPDFFormat::toString(x, y) + " l h W* n ";
}

void pzDevicePDF_OLD::setClipRegion(const Verbs& verbs, const Coords& xs, const Coords& ys,
                                    std::int16_t winding, std::int16_t) {
    // The leading h closes the last subpath; W* clips by the even-odd rule, W by the nonzero
    // winding rule. Any winding value other than kWindingEvenOdd gets the latter.
    mClipPath = toPDFPath(verbs, xs, ys, 0.0f, 0.0f) + (winding == kWindingEvenOdd ? "h W* n " : "h W n ");
}

// Walks the verbs while j advances through the points: one for a move or line, two for a
// quadratic, three for a cubic. Given a move and a quadratic but only two points, the move takes
// the first, the quadratic finds 1 + 2 > 2, and the text ends after the "m".
std::string pzDevicePDF_OLD::toPDFPath(const Verbs& verbs, const Coords& xs, const Coords& ys, float dx,
                                       float dy) const {
    std::string out;
    // The shorter array sets the limit, so coordinate arrays of different lengths are not read
    // past their end.
    const std::size_t count = xs.size() < ys.size() ? xs.size() : ys.size();
    std::size_t j = 0;
    float current[2] = {0.0f, 0.0f};
    float subpathStart[2] = {0.0f, 0.0f};
    // The offset is added as each point is read, so current and subpathStart hold moved
    // coordinates too and can be mixed with new points.
    const auto point = [&](std::size_t k, float* p) {
        p[0] = xs[k] + dx;
        p[1] = ys[k] + dy;
    };
    const auto text = [](const float* p) { return pzPDFFormat::toString(p[0], p[1]); };
    for (const std::int16_t verb : verbs) {
        float p[2];
        switch (verb) {
        case pzPath2DOLD::kVerbClose:
            out += "h ";
            // Closing moves PDF's current point back to the start of the subpath; a quadratic that
            // follows without a move must start from there.
            current[0] = subpathStart[0];
            current[1] = subpathStart[1];
            break;
        case pzPath2DOLD::kVerbMoveTo:
        case pzPath2DOLD::kVerbLineTo:
            if (j + 1 > count)
                return out; // a verb without its points ends the path
            point(j++, p);
            out += text(p) + (verb == pzPath2DOLD::kVerbMoveTo ? " m " : " l ");
            current[0] = p[0];
            current[1] = p[1];
            if (verb == pzPath2DOLD::kVerbMoveTo) {
                subpathStart[0] = p[0];
                subpathStart[1] = p[1];
            }
            break;
        case pzPath2DOLD::kVerbQuadraticTo: {
            if (j + 2 > count)
                return out;
            float q[2];
            float c1[2];
            float c2[2];
            point(j++, q);
            point(j++, p);
            // PDF has no quadratic operator, so the curve is written as a cubic. The conversion
            // needs the start point, which the verb doesn't carry; this is why each case keeps
            // current up to date.
            pzCubicBezier::quadraticToCubic(current, q, p, c1, c2);
            out += text(c1) + " " + text(c2) + " " + text(p) + " c ";
            current[0] = p[0];
            current[1] = p[1];
            break;
        }
        case pzPath2DOLD::kVerbCubicTo: {
            if (j + 3 > count)
                return out;
            float c1[2];
            float c2[2];
            point(j++, c1);
            point(j++, c2);
            point(j++, p);
            out += text(c1) + " " + text(c2) + " " + text(p) + " c ";
            current[0] = p[0];
            current[1] = p[1];
            break;
        }
        default:
            break; // done, arcs and unknown verbs write nothing and take no points
        }
    }
    return out;
}

// Adds only the path construction; the caller must follow it with a painting or clipping operator.
void pzDevicePDF_OLD::writePath(const Verbs& verbs, const Coords& xs, const Coords& ys, float dx, float dy) {
    mPage.write(toPDFPath(verbs, xs, ys, dx, dy));
}

// Returns the string mResources.add() gives for the new colour space. A type not listed adds
// nothing and yields an empty string, which callers must not write as a resource name.
std::string pzDevicePDF_OLD::addColorSpace(std::int32_t type) {
    using namespace Trelvin;
    switch (type) {
    case pzPDFColorSpaceABC::kDeviceGray:
        return mResources.add(pzPDFColorSpace(pzPDFColorSpaceDeviceGray(false)));
    case pzPDFColorSpaceABC::kDeviceRGB:
        return mResources.add(pzPDFColorSpace(pzPDFColorSpaceDeviceRGB(false)));
    case pzPDFColorSpaceABC::kDeviceCMYK:
        return mResources.add(pzPDFColorSpace(pzPDFColorSpaceDeviceCMYK(false)));
    case pzPDFColorSpaceABC::kIndexed:
        return mResources.add(pzPDFColorSpace(pzPDFColorSpaceIndexed()));
    case pzPDFColorSpaceABC::kPattern:
        return mResources.add(pzPDFColorSpace(pzPDFColorSpacePattern()));
    default:
        return "";
    }
}

// Like the four setters below, this must be called before close(), which writes mDocumentInfo into
// the document.
void pzDevicePDF_OLD::setTitle(const std::wstring& text) {
    if (!text.empty())
        mDocumentInfo.setTitle(text);
}

void pzDevicePDF_OLD::setSubject(const std::wstring& text) {
    if (!text.empty())
        mDocumentInfo.setSubject(text);
}

void pzDevicePDF_OLD::setAuthor(const std::wstring& text) {
    if (!text.empty())
        mDocumentInfo.setAuthor(text);
}

void pzDevicePDF_OLD::setCreator(const std::wstring& text) {
    if (!text.empty())
        mDocumentInfo.setCreator(text);
}

void pzDevicePDF_OLD::setKeywords(const std::wstring& text) {
    if (!text.empty())
        mDocumentInfo.setKeywords(text);
}

// Level 0 writes nothing; any other level logs just the class header, without the device's state.
void pzDevicePDF_OLD::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzDevicePDF_OLD");
    pzLogFile::writeClassHeader(newPath, L"");
}
