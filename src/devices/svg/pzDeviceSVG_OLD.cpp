/*
 * Collects an SVG picture as one growing string and finally passes that string to the output
 * targets the device owns. Targets must be added before close(), which completes the text and
 * serves them in the order they were added. A target's error is copied to the device, and the
 * device's error state then decides whether further targets are served. Separate counters number
 * the gradient and clip definitions, which keeps their ids distinct within the document.
 */
#include "devices/svg/pzDeviceSVG_OLD.h"

#include "base/pzLogFile.h"
#include "devices/svg/pzSVGMarkup.h"
#include "errors/pzError.h"
#include "io/mac/pzWriteClipboardMAC.h"
#include "io/mac/pzWriteFileMAC.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"

#include <new>

pzDeviceSVG_OLD::pzDeviceSVG_OLD(const pzUserSettings* settings) : className(kClassName), userSettings(settings) {}

pzDeviceSVG_OLD::~pzDeviceSVG_OLD() { deleteTargets(); }

void pzDeviceSVG_OLD::addTarget(std::int16_t kind) {
    try {
        if (kind == pzExternal::kClipboard)
            targets.push_back(std::make_unique<pzWriteClipboardMAC>());
        else if (kind == pzExternal::kFile)
            targets.push_back(std::make_unique<pzWriteFileMAC>());
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, className + L"/addTarget/1");
        return;
    }
    // The list can be empty here only when the kind is neither clipboard nor file and no target
    // was added before; back() must not be called then.
    if (targets.empty())
        return;
    pzWriteExternal* last = targets.back().get();
    if (last->isError())
        setError(last->getError());
    else
        last->setFormatID(pzImageOLD::kTXT);   // a text target until the output names the format
}

std::int32_t pzDeviceSVG_OLD::getNumOfTargets() const { return static_cast<std::int32_t>(targets.size()); }

// The device keeps ownership: the pointer is valid only until deleteTargets() clears the list.
pzWriteExternal* pzDeviceSVG_OLD::getLastTarget() const { return targets.empty() ? nullptr : targets.back().get(); }

// The size is read here and fixed in the head, so it has to be set before this call.
void pzDeviceSVG_OLD::open() { documentText += pzSVGMarkup::head(getWidth(), getHeight(), title, description, comment); }

void pzDeviceSVG_OLD::close() {
    // The tail must come first, because the targets receive the text exactly as it stands.
    documentText += pzSVGMarkup::tail();
    writeToTargets();
}

// The device's error as a whole stops the writing, also one left by a drawing step, or given it
// where the picture failed elsewhere: a device in error writes nothing.
void pzDeviceSVG_OLD::writeToTargets() {
    for (std::size_t i = 0; i < targets.size() && !isError(); ++i) {
        // The kind picks the method, and each method casts to the class that addTarget() created
        // for that kind. The two must stay in step.
        const std::int16_t kind = targets[i]->getTargetID();
        if (kind == pzExternal::kClipboard)
            writeToClipboard(i);
        else if (kind == pzExternal::kFile)
            writeToFile(i);
    }
}

// The error is checked after each step, so writing needs a successful open() and close() a
// successful write.
void pzDeviceSVG_OLD::writeToClipboard(std::size_t index) {
    auto* target = static_cast<pzWriteClipboardMAC*>(targets[index].get());
    target->open();
    if (target->isError()) {
        setError(target->getError());
        return;
    }
    target->writeString(documentText);
    if (target->isError()) {
        setError(target->getError());
        return;
    }
    target->close();
    if (target->isError())
        setError(target->getError());
}

void pzDeviceSVG_OLD::writeToFile(std::size_t index) {
    auto* target = static_cast<pzWriteFileMAC*>(targets[index].get());
    // The name has to be settled before anything is written; the file target gets no open() or
    // close() call from here.
    target->prepareFileName();
    if (target->isError()) {
        setError(target->getError());
        return;
    }
    target->writeString(documentText);   // the file sink writes the text as UTF-8
    if (target->isError())
        setError(target->getError());
}

void pzDeviceSVG_OLD::deleteTargets() { targets.clear(); }

// The counter rises before use, so the first id is lg1, already in its quotes.
std::wstring pzDeviceSVG_OLD::getLinearGradientDefID() {
    return pzSVGMarkup::quotedID(kLinearGradientDefTagName, ++linearGradientCount);
}

std::wstring pzDeviceSVG_OLD::getRadialGradientDefID() {
    return pzSVGMarkup::quotedID(kRadialGradientDefTagName, ++radialGradientCount);
}

std::wstring pzDeviceSVG_OLD::getClipPathDefID() {
    return pzSVGMarkup::quotedID(kClipPathDefTagName, ++clipPathCount);
}

void pzDeviceSVG_OLD::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    // The extended path also goes to the base class, so its members are logged beneath this class.
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzDeviceSVG_OLD");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"wstring title:       ", title);
    pzLogFile::write(L"wstring description: ", description);
    pzLogFile::write(L"wstring comment:     ", comment);
    pzDevice_OLD::dump(level, newPath);
}
