#pragma once

#include <cstdint>
#include <memory>
#include <string>

class pzError;

// The error-owner family that every class of the retained model offers, written once:
// the owned error object and the members that forward to it. An owner whose error
// object could not be made has none: isError() then answers true so that its caller
// stops, getError() answers none and the setters do nothing.
class pzErrorOwner {
public:
    pzErrorOwner();                 // creates the error object
    virtual ~pzErrorOwner();
    pzErrorOwner(const pzErrorOwner&) = delete;
    pzErrorOwner& operator=(const pzErrorOwner&) = delete;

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

protected:
    void createError();
    void deleteError();
    pzError* getOwnError() { return mError.get(); }   // or none

private:
    std::unique_ptr<pzError> mError;
};
