#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class pzDoubleArray;
class pzFloatArray;
class pzFontSettings;
class pzLongArray;
class pzPrimitive;
class pzShortArray;
class pzStringArray;
class pzStyleSettings;
class pzUserSettings;

// One parsed script call on its way from the script reader to the object it configures:
// the function id and one typed value per argument position (an empty entry where an
// optional argument was left out), texts stored beside some positions, and an offset
// that nested readers advance so that each finds its own arguments from 0.
//
// Getters take absolute positions and never read outside the list or through an empty
// entry: they answer their default instead. Owns its values; reports a failed append through its error.
class pzAssign : public pzErrorOwner {
public:
    static const std::wstring kClassName;

    pzAssign(const pzUserSettings* userSettings, std::int32_t fnIndex);
    ~pzAssign() override;
    pzAssign(const pzAssign&) = delete;
    pzAssign& operator=(const pzAssign&) = delete;

    virtual void init(std::int32_t fnIndex);

    virtual void addVoid();
    virtual void addString(const std::wstring& value);
    // The handover forms: the reader gives its long texts and lists away instead of copying.
    virtual void addString(std::wstring&& value);
    // A text of characters up to U+00FF, kept one byte a character (a long chart data list).
    void addLatin1String(std::string&& value);
    virtual void addFloatArray(std::vector<float>&& values);
    virtual void addShort(std::int16_t value);
    virtual void addLong(std::int32_t value);
    virtual void addFloat(float value);
    virtual void addDouble(double value);
    virtual void addStringArray(const pzStringArray& values);
    virtual void addShortArray(const pzShortArray& values);
    virtual void addLongArray(const pzLongArray& values);
    virtual void addFloatArray(const pzFloatArray& values);
    virtual void addDoubleArray(const pzDoubleArray& values);
    virtual void addStringArray(std::int32_t count, const std::wstring* items);
    virtual void addShortArray(std::int32_t count, const std::int16_t* items);
    virtual void addLongArray(std::int32_t count, const std::int32_t* items);
    virtual void addFloatArray(std::int32_t count, const float* items);
    virtual void addDoubleArray(std::int32_t count, const double* items);

    virtual std::int32_t getArgumentOffset() const { return mArgumentOffset; }
    virtual void setArgumentOffset(std::int32_t offset) { mArgumentOffset = offset; }
    virtual void moveArgumentOffset(std::int32_t delta);

    virtual std::int32_t getFnIndex() const { return mFnIndex; }
    virtual std::int32_t getGroupIndex() const;
    virtual std::int32_t getNumOfArguments() const;
    virtual bool isOutOfRange(std::int32_t index) const;
    virtual bool isEmpty(std::int32_t index) const;
    virtual bool isEmpty() const { return mArguments.empty(); }

    virtual bool getBoolean(std::int32_t index) const;
    virtual std::int16_t getShort(std::int32_t index) const;
    virtual std::int32_t getLong(std::int32_t index) const;
    virtual float getFloat(std::int32_t index) const;
    virtual double getDouble(std::int32_t index) const;
    virtual std::wstring getString(std::int32_t index) const;
    virtual wchar_t getCharacter(std::int32_t index) const;

    virtual bool getBoolean(std::int32_t index, bool defaultValue) const;
    virtual std::int16_t getShort(std::int32_t index, std::int16_t defaultValue) const;
    virtual std::int32_t getLong(std::int32_t index, std::int32_t defaultValue) const;
    virtual float getFloat(std::int32_t index, float defaultValue) const;
    virtual double getDouble(std::int32_t index, double defaultValue) const;
    virtual std::wstring getString(std::int32_t index, const std::wstring& defaultValue) const;
    virtual wchar_t getCharacter(std::int32_t index, wchar_t defaultValue) const;

    virtual std::int32_t getNumOfItems(std::int32_t index) const;
    virtual bool getNthBoolean(std::int32_t index, std::int32_t n) const;
    virtual std::int16_t getNthShort(std::int32_t index, std::int32_t n) const;
    virtual std::int32_t getNthLong(std::int32_t index, std::int32_t n) const;
    virtual float getNthFloat(std::int32_t index, std::int32_t n) const;
    virtual double getNthDouble(std::int32_t index, std::int32_t n) const;
    virtual std::wstring getNthString(std::int32_t index, std::int32_t n) const;
    virtual wchar_t getNthCharacter(std::int32_t index, std::int32_t n) const;

    // The entry itself when it holds an array of the kind asked for; null otherwise.
    // The list keeps ownership.
    virtual const pzShortArray* getShortArray(std::int32_t index) const;
    virtual const pzLongArray* getLongArray(std::int32_t index) const;
    virtual const pzFloatArray* getFloatArray(std::int32_t index) const;
    virtual const pzDoubleArray* getDoubleArray(std::int32_t index) const;
    // Gives away the text of an entry added by addLatin1String, which is empty afterwards;
    // false, and nothing given, for an entry of another kind.
    bool takeLatin1String(std::int32_t index, std::string& text);

    virtual const pzUserSettings* getUserSettings() const { return mUserSettings; }
    virtual const pzFontSettings* getFontSettings() const;
    virtual const pzStyleSettings* getStyleSettings() const;

    virtual void dump(std::int16_t depth, const std::wstring& path) const;

    // A text kept beside an argument position (the date-time text of a data item); init
    // keeps these texts.
    void addAuxData(std::int32_t index, const std::wstring& text);
    std::wstring getAuxData(std::int32_t index) const;

private:
    const pzPrimitive* entry(std::int32_t index) const;   // null when empty
    template <class Make>
    void append(Make make, const wchar_t* site);
    void deleteArguments();

    std::wstring mClassName;
    const pzUserSettings* mUserSettings;                 // not owned
    std::int32_t mArgumentOffset = 0;
    std::int32_t mFnIndex;
    std::vector<std::unique_ptr<pzPrimitive>> mArguments;   // owned; null is an empty entry
    std::map<std::int32_t, std::wstring> mAuxData;
};
