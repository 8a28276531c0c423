#include "errors/pzErrorOwner.h"

#include "errors/pzError.h"
#include "errors/pzErrorTexts.h"

#include <new>
#include <utility>

pzErrorOwner::pzErrorOwner() noexcept = default;

pzErrorOwner::~pzErrorOwner() = default;

// Made once and never freed: owners with static storage may still ask for it while the
// program ends. Nobody writes it (getError() answers it const).
const pzError& pzErrorOwner::getNoError() {
    static const pzError* const none = new pzError();
    return *none;
}

void pzErrorOwner::createError() {
    mError.reset();
    mErrorLost = false;
}

void pzErrorOwner::deleteError() {
    mError.reset();
    mErrorLost = true;
}

void pzErrorOwner::adoptErrorState(pzErrorOwner& other) noexcept {
    if (&other == this)
        return;
    mError = std::move(other.mError);
    mErrorLost = other.mErrorLost;
    other.mErrorLost = false;
}

pzError* pzErrorOwner::getOwnError() {
    if (!mError && !mErrorLost) {
        try {
            mError = std::make_unique<pzError>();
        } catch (const std::bad_alloc&) {
            mErrorLost = true;   // isError() answers true from now on
        }
    }
    return mError.get();
}

const pzError* pzErrorOwner::getError() const {
    if (mError)
        return mError.get();
    return mErrorLost ? nullptr : &getNoError();
}

bool pzErrorOwner::isError() const {
    return mErrorLost || (mError && mError->isError());
}

void pzErrorOwner::setError(const pzError* other) {
    // None is what an owner whose error object could not be made answers: memory ran out there,
    // and this owner reports it as well rather than dropping it.
    if (other == nullptr) {
        deleteError();
        return;
    }
    // Copying "no error" into an owner that has had none changes nothing: no object needed.
    if (!mError && other->isBlank())
        return;
    if (pzError* error = getOwnError())
        error->set(other);
}

void pzErrorOwner::setError(std::int16_t code) {
    if (pzError* error = getOwnError())
        error->set(code);
}

void pzErrorOwner::setError(std::int16_t code, const std::wstring& location) {
    if (pzError* error = getOwnError())
        error->set(code, location);
}

void pzErrorOwner::setError(std::int16_t code, const std::wstring& location, const std::wstring& addlInfo) {
    if (pzError* error = getOwnError())
        error->set(code, location, addlInfo);
}

void pzErrorOwner::setError(std::int16_t code, std::int16_t systemCode) {
    if (pzError* error = getOwnError())
        error->set(code, systemCode);
}

void pzErrorOwner::setError(std::int16_t code, std::int16_t systemCode, const std::wstring& location) {
    if (pzError* error = getOwnError())
        error->set(code, systemCode, location);
}

void pzErrorOwner::setError(std::int16_t code, std::int16_t systemCode, const std::wstring& location,
                            const std::wstring& addlInfo) {
    if (pzError* error = getOwnError())
        error->set(code, systemCode, location, addlInfo);
}

void pzErrorOwner::resetError() {
    if (mError)
        mError->reset();
}

std::wstring pzErrorOwner::getErrorMessage(std::int16_t languageID, const std::wstring& flags) const {
    if (const pzError* error = getError())
        return error->getErrorMessage(languageID, flags);
    return pzErrorTexts::getOutOfMemory(languageID) + L"\n";
}
