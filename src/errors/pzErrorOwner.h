#pragma once

#include <cstdint>
#include <memory>
#include <string>

class pzError;

// The error-owner family that every class of the retained model offers, written once:
// the owned error object and the members that forward to it.
//
// The error object is made on the first error only: most owners (every path, paint, colour
// and stroke of a picture) never fail, and making one for each of them cost more than the
// drawing itself. Until then getError() answers a shared object that reports no error and
// is never written. An owner whose error object could not be made has none: isError() then
// answers true so that its caller stops, getError() answers none, getErrorMessage() the
// out-of-memory text and the setters do nothing; copying that none into another owner
// (setError(other.getError())) leaves it the same.
class pzErrorOwner {
public:
    pzErrorOwner() noexcept;        // makes no error object yet
    virtual ~pzErrorOwner();
    pzErrorOwner(const pzErrorOwner&) = delete;
    pzErrorOwner& operator=(const pzErrorOwner&) = delete;

    // The owner's error object, the shared "no error" one before the first error, or none
    // when memory ran out. Read it at once: a later error may answer another object.
    virtual const pzError* getError() const;
    virtual bool isError() const;
    virtual void setError(const pzError* other);
    virtual void setError(std::int16_t code);
    virtual void setError(std::int16_t code, const std::wstring& location);
    virtual void setError(std::int16_t code, const std::wstring& location, const std::wstring& addlInfo);
    virtual void setError(std::int16_t code, std::int16_t systemCode);
    virtual void setError(std::int16_t code, std::int16_t systemCode, const std::wstring& location);
    virtual void setError(std::int16_t code, std::int16_t systemCode, const std::wstring& location,
                          const std::wstring& addlInfo);
    virtual void resetError();

    // The error's message; without an error object the out-of-memory text, since the
    // only way to lose it is a failed allocation.
    std::wstring getErrorMessage(std::int16_t languageID, const std::wstring& flags) const;

    // The object getError() answers while an owner has had no error.
    static const pzError& getNoError();

protected:
    void createError();   // back to a fresh state without error (its object made on demand)
    void deleteError();   // no error object, as after a failed allocation
    pzError* getOwnError();   // the owner's own error object, made now if need be; or none
    // Takes the other owner's error state over as it is (object, none or lost); the other
    // is left without error. For owners that take another's contents over.
    void adoptErrorState(pzErrorOwner& other) noexcept;

private:
    std::unique_ptr<pzError> mError;
    bool mErrorLost = false;   // making the error object failed, or it was deleted
};
