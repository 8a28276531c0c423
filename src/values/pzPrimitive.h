#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

class pzFormat;
class pzFormatDateTime;
class pzFormatNumber;
class pzFormatSettings;

// Base of the typed values that a parsed script call carries: numbers of four widths,
// texts, date-times and their arrays. Readers use the common conversions without knowing
// the kind. A value owns an optional formatter (always its own copy), which decides how
// it prints, and an error object (the shared error-owner family), through which it
// reports failures by code.
class pzPrimitive : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzPrimitive";

    // Kind ids: scalars positive, each array the negated id of its element kind.
    static constexpr std::int16_t kUnknown = 0;
    static constexpr std::int16_t kString = 1;
    static constexpr std::int16_t kShort = 2;
    static constexpr std::int16_t kLong = 3;
    static constexpr std::int16_t kFloat = 4;
    static constexpr std::int16_t kDouble = 5;
    static constexpr std::int16_t kDateTime = 6;
    static constexpr std::int16_t kStringArray = -1;
    static constexpr std::int16_t kShortArray = -2;
    static constexpr std::int16_t kLongArray = -3;
    static constexpr std::int16_t kFloatArray = -4;
    static constexpr std::int16_t kDoubleArray = -5;
    static constexpr std::int16_t kDateTimeArray = -6;

    pzPrimitive();
    pzPrimitive(const pzPrimitive& other);               // deep: own error and formatter
    pzPrimitive& operator=(const pzPrimitive&) = delete; // copies go through set()
    virtual ~pzPrimitive();

    virtual std::int16_t getID() const = 0;
    virtual std::int32_t getNumOfItems() const = 0;
    virtual std::wstring toString() const = 0;
    virtual std::int16_t toShort() const = 0;
    virtual std::int32_t toLong() const = 0;
    virtual float toFloat() const = 0;
    virtual double toDouble() const = 0;
    virtual std::wstring toStringNth(std::int32_t index) const = 0;
    virtual std::int16_t toShortNth(std::int32_t index) const = 0;
    virtual std::int32_t toLongNth(std::int32_t index) const = 0;
    virtual float toFloatNth(std::int32_t index) const = 0;
    virtual double toDoubleNth(std::int32_t index) const = 0;

    virtual bool hasFormat() const;
    virtual const pzFormat* getFormat() const;
    virtual void setDefaults();
    // Keeps a copy of a number or date-time formatter; null resets the whole value.
    virtual void setFormat(const pzFormat* format);
    virtual void setNumberFormat(const pzFormatSettings& settings, const std::wstring& format);
    virtual void setDateTimeFormat(const pzFormatSettings& settings, const std::wstring& format);

    virtual void dump(std::int16_t level, const std::wstring& path) const;

    void createNumberFormat(const pzFormatNumber& format);
    void createNumberFormat(const pzFormatSettings& settings, const std::wstring& format);
    void createDateTimeFormat(const pzFormatDateTime& format);
    void createDateTimeFormat(const pzFormatSettings& settings, const std::wstring& format);

protected:
    // The held formatter's text of a value; only when hasFormat().
    std::wstring formatValue(double value) const;
    void deleteFormat();

    // A derived kind's part of a dump: the class header under the path, then, one indent
    // deeper, what writeFields writes (given the member path when it asks for it).
    // Nothing at level 0.
    template <class WriteFields>
    void dumpFields(std::int16_t level, const std::wstring& path, const std::wstring& className,
                    WriteFields writeFields) const {
        if (level == 0)
            return;
        const std::wstring memberPath = openDump(path, className);
        if constexpr (std::is_invocable_v<WriteFields, const std::wstring&>)
            writeFields(memberPath);
        else
            writeFields();
        closeDump();
    }

private:
    std::wstring openDump(const std::wstring& path, const std::wstring& className) const;   // the new path
    static void closeDump();

    template <class Make>
    void holdNewFormat(Make make, const wchar_t* location, const std::wstring* addlInfo);

    std::wstring mClassName;
    std::unique_ptr<pzFormat> mFormat;   // owned; always a private copy
};
