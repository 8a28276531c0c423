#include "errors/pzErrorOwner.h"

#include "errors/pzError.h"
#include "errors/pzErrorTexts.h"

#include <new>

pzErrorOwner::pzErrorOwner() {
    createError();
}

pzErrorOwner::~pzErrorOwner() = default;

void pzErrorOwner::createError() {
    deleteError();
    try {
        mError = std::make_unique<pzError>();
    } catch (const std::bad_alloc&) {
        // No error object: isError() answers true from now on.
    }
}

void pzErrorOwner::deleteError() {
    mError.reset();
}

const pzError* pzErrorOwner::getError() const {
    return mError.get();
}

bool pzErrorOwner::isError() const {
    return !mError || mError->isError();
}

void pzErrorOwner::setError(const pzError* other) {
    if (mError) {
        mError->set(other);
    }
}

void pzErrorOwner::setError(std::int16_t code) {
    if (mError) {
        mError->set(code);
    }
}

void pzErrorOwner::setError(std::int16_t code, const std::wstring& location) {
    if (mError) {
        mError->set(code, location);
    }
}

void pzErrorOwner::setError(std::int16_t code, const std::wstring& location, const std::wstring& addlInfo) {
    if (mError) {
        mError->set(code, location, addlInfo);
    }
}

void pzErrorOwner::setError(std::int16_t code, std::int16_t systemCode) {
    if (mError) {
        mError->set(code, systemCode);
    }
}

void pzErrorOwner::setError(std::int16_t code, std::int16_t systemCode, const std::wstring& location) {
    if (mError) {
        mError->set(code, systemCode, location);
    }
}

void pzErrorOwner::setError(std::int16_t code, std::int16_t systemCode, const std::wstring& location,
                            const std::wstring& addlInfo) {
    if (mError) {
        mError->set(code, systemCode, location, addlInfo);
    }
}

void pzErrorOwner::resetError() {
    if (mError) {
        mError->reset();
    }
}

std::wstring pzErrorOwner::getErrorMessage(std::int16_t languageID, const std::wstring& flags) const {
    return mError ? mError->getErrorMessage(languageID, flags) : pzErrorTexts::getOutOfMemory(languageID) + L"\n";
}
