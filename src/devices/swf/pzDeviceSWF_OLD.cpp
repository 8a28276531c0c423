/*
 * Keeps a list of output targets for a device that produces no drawing content. Targets are added
 * by kind, and close() walks them in order, opening and closing a clipboard or settling a file
 * name. Errors pass from a target to the device through takeError, and the first one ends the
 * walk.
 */
#include "devices/swf/pzDeviceSWF_OLD.h"

#include "base/pzLogFile.h"
#include "graphics/pzShadowOLD.h"
#include "io/mac/pzWriteClipboardMAC.h"
#include "io/mac/pzWriteFileMAC.h"
#include "io/mac/pzWriteStreamMAC.h"
#include "io/pzExternal.h"

pzDeviceSWF_OLD::pzDeviceSWF_OLD(const pzUserSettings* settings) : className(kClassName), userSettings(settings) {}

pzDeviceSWF_OLD::~pzDeviceSWF_OLD() { deleteTarget(); }

// An unknown kind adds nothing; the check below then looks again at the target that was last
// before, if there is one.
void pzDeviceSWF_OLD::addTarget(std::int16_t kind) {
    if (kind == pzExternal::kClipboard)
        targets.push_back(std::make_unique<pzWriteClipboardMAC>());
    else if (kind == pzExternal::kFile)
        targets.push_back(std::make_unique<pzWriteFileMAC>());
    else if (kind == pzExternal::kStream)
        targets.push_back(std::make_unique<pzWriteStreamMAC>());
    if (!targets.empty())
        takeError(*targets.back());
}

// The device keeps ownership; the pointer stays good while further targets are added, but not
// after deleteTarget().
pzWriteExternal* pzDeviceSWF_OLD::getLastTarget() const { return targets.empty() ? nullptr : targets.back().get(); }

void pzDeviceSWF_OLD::close() { writeToTargets(); }

// Turns left, top, right, bottom into position and size: 10, 20, 110, 70 becomes 10, 20, 100, 50.
void pzDeviceSWF_OLD::setClipRect(const float* rect, std::int16_t operation) {
    if (rect != nullptr)
        setClipRect(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1], operation);
}

// A shadow line is the same line moved by the shadow's offset and drawn with its paint; the bounds
// are passed on unmoved.
void pzDeviceSWF_OLD::drawLine2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, float x1, float y1, float x2,
                                 float y2, const float* bounds) {
    if (shadow == nullptr)
        return;
    const float dx = shadow->getXOffset();
    const float dy = shadow->getYOffset();
    drawLine2D(stroke, shadow->getPaint(), x1 + dx, y1 + dy, x2 + dx, y2 + dy, bounds);
}

void pzDeviceSWF_OLD::writeToTargets() {
    for (std::size_t i = 0; i < targets.size() && !isError(); ++i) {
        // The kind decides which class the helpers cast to, so it must match the object's real
        // type. Stream targets are passed over.
        const std::int16_t kind = targets[i]->getTargetID();
        if (kind == pzExternal::kClipboard)
            writeToClipboard(i);
        else if (kind == pzExternal::kFile)
            writeToFile(i);
    }
}

// The clipboard is opened and closed, and nothing is put on it.
void pzDeviceSWF_OLD::writeToClipboard(std::size_t index) {
    auto& target = static_cast<pzWriteClipboardMAC&>(*targets[index]);
    target.open();
    // A target that failed to open is not closed.
    if (takeError(target))
        return;
    target.close();
    takeError(target);
}

// Only the file's final name is settled; no file is written.
void pzDeviceSWF_OLD::writeToFile(std::size_t index) {
    auto& target = static_cast<pzWriteFileMAC&>(*targets[index]);
    target.prepareFileName();
    takeError(target);
}

void pzDeviceSWF_OLD::deleteTarget() { targets.clear(); }

bool pzDeviceSWF_OLD::takeError(const pzWriteExternal& target) {
    if (!target.isError())
        return false;
    setError(target.getError());
    return true;
}

void pzDeviceSWF_OLD::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    pzLogFile::writeClassHeader(pzLogFile::getNewPath(path, "pzDeviceSWF_OLD"), L"");
}
