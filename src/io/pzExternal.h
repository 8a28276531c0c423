#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <string>

// The base of every object through which a picture or a text leaves the system or enters
// it: an open flag, the picture format id of what it carries (a pzImageOLD format id) and
// the owned error object. Its constants name the kinds of outside objects.
class pzExternal : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzExternal";

    // Kinds of outside objects. Sources report clipboard, resource, file or URL; sinks
    // report clipboard, file or stream.
    static constexpr std::int16_t kUnknown = 0;
    static constexpr std::int16_t kClipboard = 1;
    static constexpr std::int16_t kResource = 2;
    static constexpr std::int16_t kFile = 3;
    static constexpr std::int16_t kStream = 4;
    static constexpr std::int16_t kURL = 5;

    // Results of a path check; nothing returns or tests them (the file sink's name check
    // answers with the platform's result code instead).
    static constexpr std::int16_t kFullPathName = 0;
    static constexpr std::int16_t kPartialPathName = 1;
    static constexpr std::int16_t kInvalidPathName = -1;
    static constexpr std::int16_t kInvalidParentDirectory = -2;
    static constexpr std::int16_t kPathNameTooLong = -3;

    pzExternal();
    ~pzExternal() override;

    virtual bool getIsOpen() const { return mIsOpen; }
    virtual std::int16_t getFormatID() const { return mFormatID; }
    virtual void setIsOpen(bool isOpen) { mIsOpen = isOpen; }
    virtual void setFormatID(std::int16_t formatID) { mFormatID = formatID; }
    virtual void setDefaults();
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    void applyDefaults();

    bool mIsOpen = false;
    std::int16_t mFormatID = 0;
};
