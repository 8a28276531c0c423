#include "io/pzImageOLD.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "geometry/pzTransform2DOLD.h"
#include "io/pzBitmap.h"
#include "io/pzExternal.h"
#include "io/pzImageFilter.h"
#include "io/pzImageMapping.h"
#include "io/pzImageParts.h"
#include "io/pzReadURL.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <new>

namespace {

std::wstring at(const wchar_t* operation) {
    return std::wstring(pzImageOLD::kClassName) + operation;
}

// A new source of the kind, or none for a kind that has no source. URLs are read alike on
// every platform; the other sources are the platform's own.
std::unique_ptr<pzReadExternal> makeSource(std::int16_t kind) {
    if (kind == pzExternal::kURL)
        return std::make_unique<pzReadURL>();
    return pzMakePlatformSource(kind);
}

} // namespace

pzImageOLD::pzImageOLD(const pzAssign* call) : mUserSettings(call != nullptr ? call->getUserSettings() : nullptr) {
    if (call != nullptr)
        assign(call);
}

pzImageOLD::pzImageOLD(const pzUserSettings* userSettings) : mUserSettings(userSettings) {
    createMapping();
    setDefaults();
}

pzImageOLD::pzImageOLD(const pzImageOLD* other) {
    set(other);
}

pzImageOLD::~pzImageOLD() {
    cleanUp();
}

void pzImageOLD::setDefaults() {
    resetError();
}

void pzImageOLD::lighten(float) {}

void pzImageOLD::darken(float) {}

void pzImageOLD::assign(const pzAssign* call) {
    const std::int32_t o = call->getArgumentOffset();
    const std::int32_t fn = call->getFnIndex();
    if (fn == pzFunction::kAddPicture || fn == pzFunction::kBackgroundPict || fn == pzFunction::kChartBackgroundPict) {
        set(call->getShort(o, pzExternal::kClipboard), call->getString(o + 1, L""));
        if (isError() || mMapping == nullptr)
            return;
        mMapping->setLocation(call->getShort(o + 2, Trelvin::pzAlignment::kCenterCenter));
        mMapping->setAdjustment(call->getShort(o + 3, pzImageMapping::kReduceOrEnlarge));
        mMapping->setIsProportional(call->getBoolean(o + 4, false));
        return;
    }
    if (fn == pzFunction::kPictureStyle) {
        set(call->getShort(o, pzExternal::kClipboard), call->getString(o + 1, L""));
        return;
    }
    // Texture fills name a built-in picture by number.
    set(pzExternal::kResource, call->getString(o + 1, L""));
}

void pzImageOLD::set(std::int16_t kind, const std::wstring& name) {
    createSource(kind);
    if (isError() || mSource == nullptr)
        return;
    mSource->setInfo(name);
    if (mSource->isError()) {
        setError(mSource->getError());
        return;
    }
    std::int32_t size[2] = {kUndefined, kUndefined};
    getDimension(size);
    if (isError())
        return;
    if (mMapping == nullptr) {
        createMapping();
        if (isError())
            return;
    }
    mMapping->setSourceWidth(size[0]);
    mMapping->setSourceHeight(size[1]);
}

void pzImageOLD::set(const pzImageOLD* other) {
    cleanUp();
    if (other == nullptr)
        return;
    mUserSettings = other->mUserSettings;
    if (other->mBitmap != nullptr) {
        createBitmap();
        if (mBitmap != nullptr)
            mBitmap->set(other->mBitmap.get());
        if (mBitmap != nullptr && mBitmap->isError())
            setError(mBitmap->getError());
        if (isError())
            return;
    }
    if (other->mSource != nullptr) {
        createSource(other->mSource->getSourceID());
        if (mSource != nullptr) {
            mSource->setInfo(other->mSource->getInfo());
            if (mSource->isError())
                setError(mSource->getError());
            else
                mSource->shareReading(*other->mSource);
        }
        if (isError())
            return;
    }
    if (other->mMapping != nullptr) {
        createMapping();
        if (isError())
            return;
        mMapping->set(other->mMapping.get());
    }
    if (other->mTransform != nullptr) {
        createTransform();
        if (isError())
            return;
        mTransform->set(other->mTransform.get());
    }
    for (const auto& filter : other->mFilters) {
        std::unique_ptr<pzImageFilter> copy = filter->clone();
        if (copy == nullptr || filter->isError()) {
            if (filter->getError() != nullptr && filter->getError()->isError())
                setError(filter->getError());
            else
                setError(pzError::kOutOfMemory, at(L"/set/1"));
            return;
        }
        mFilters.push_back(std::move(copy));
    }
}

std::int32_t pzImageOLD::getWidth() {
    std::int32_t size[2];
    getDimension(size);
    return size[0];
}

std::int32_t pzImageOLD::getHeight() {
    std::int32_t size[2];
    getDimension(size);
    return size[1];
}

void pzImageOLD::getDimension(std::int32_t* size) {
    if (mBitmap != nullptr) {
        mBitmap->getDimension(size);
        if (mBitmap->isError())
            setError(mBitmap->getError());
        return;
    }
    if (mSource != nullptr) {
        mSource->getDimension(size);
        if (mSource->isError())
            setError(mSource->getError());
        return;
    }
    size[0] = kUndefined;
    size[1] = kUndefined;
}

void pzImageOLD::createBitmap() {
    deleteBitmap();
    try {
        mBitmap = pzMakePlatformBitmap();
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/createBitmap/1"));
    }
}

void pzImageOLD::createSource(std::int16_t kind) {
    deleteSource();
    try {
        mSource = makeSource(kind);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/createSource/1"));
        return;
    }
    if (mSource != nullptr && mSource->isError())
        setError(mSource->getError());
}

void pzImageOLD::createMapping() {
    deleteMapping();
    try {
        mMapping = std::make_unique<pzImageMapping>();
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/createMapping/1"));
    }
}

void pzImageOLD::createTransform() {
    deleteTransform();
    try {
        mTransform = std::make_unique<pzTransform2DOLD>();
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/createTransform/1"));
    }
}

void pzImageOLD::deleteBitmap() { mBitmap.reset(); }
void pzImageOLD::deleteSource() { mSource.reset(); }
void pzImageOLD::deleteMapping() { mMapping.reset(); }
void pzImageOLD::deleteTransform() { mTransform.reset(); }
void pzImageOLD::deleteFilters() { mFilters.clear(); }

void pzImageOLD::cleanUp() {
    deleteBitmap();
    deleteSource();
    deleteMapping();
    deleteTransform();
    deleteFilters();
}

void pzImageOLD::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzImageOLD");
    const auto inner = static_cast<std::int16_t>(level - 1);
    if (mBitmap != nullptr)
        mBitmap->dump(inner, scope.getPath());
    if (mSource != nullptr)
        mSource->dump(inner, scope.getPath());
    if (mMapping != nullptr)
        mMapping->dump(inner, scope.getPath());
    if (mTransform != nullptr)
        mTransform->dump(inner, scope.getPath());
    for (const auto& filter : mFilters)
        filter->dump(inner, scope.getPath());
    if (getError() != nullptr)
        getError()->dump(inner, scope.getPath());
}
