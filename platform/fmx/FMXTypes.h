#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Stand-in for the database host's plug-in API, as the plug-in calls it: texts (UTF-16, as
// the host keeps them), numbers, locales, data values, argument vectors, four-character
// ids, container values with their typed entries, calculation evaluation and the registry
// of external functions. Everything lives in memory in this library, which plays the part
// of the host's plug-in framework: the plug-in and the host program both link it, so they
// share one registry.
namespace fmx {

using errcode = std::int16_t;
using unichar16 = char16_t;

inline constexpr errcode kNoErr = 0;
inline constexpr errcode kErrUnknownCalculation = 100;   // the host cannot answer the calculation
inline constexpr errcode kErrNotRegistered = 102;        // nothing registered under the ids
inline constexpr errcode kErrRefused = 103;              // the host refused the call (set up for tests)

class Text {
public:
    enum Encoding : std::int32_t { kEncoding_Native = 0 };
    static constexpr std::uint32_t kSize_End = 0xFFFFFFFFu;   // Find: not found

    Text() = default;

    // Zero-terminated UTF-16.
    void AssignUnicode(const unichar16* text);
    // Zero-terminated wide text of whole code points; stored as UTF-16 (surrogate pairs
    // above the basic plane; a value that is no Unicode scalar becomes U+FFFD).
    void AssignWide(const wchar_t* text);
    // The first length characters of a wide text, zero characters included.
    void AssignWideWithLength(const wchar_t* text, std::uint32_t length);
    // Zero-terminated one-byte text; each byte is the character of the same code.
    void Assign(const char* text, Encoding encoding = kEncoding_Native);
    std::uint32_t GetSize() const { return static_cast<std::uint32_t>(mUnits.size()); }
    // Copies count units from position; positions past the end are not copied.
    void GetUnicode(unichar16* buffer, std::uint32_t position, std::uint32_t count) const;
    // Position of the first occurrence of the other text from position on, or kSize_End.
    std::uint32_t Find(const Text& other, std::uint32_t position) const;
    void DeleteText(std::uint32_t position, std::uint32_t count = kSize_End);
    // This text becomes a copy of size units of the source from position on.
    void SetText(const Text& source, std::uint32_t position = 0, std::uint32_t size = kSize_End);

    // Host side: the units themselves.
    const std::u16string& units() const { return mUnits; }
    void assignUnits(std::u16string units) { mUnits = std::move(units); }

private:
    std::u16string mUnits;
};

// A number of the host. The stand-in keeps a double.
class FixPt {
public:
    FixPt() = default;
    void AssignInt(std::int32_t value) { mValue = value; }
    void AssignDouble(double value) { mValue = value; }
    void AssignFixPt(const FixPt& other) { mValue = other.mValue; }
    // Toward zero, clamped to the 32-bit range; not-a-number gives 0.
    std::int32_t AsLong() const;
    double AsFloat() const { return mValue; }

private:
    double mValue = 0.0;
};

class Locale {
public:
    Locale() = default;
};

class QuadChar {
public:
    QuadChar() = default;
    QuadChar(char c0, char c1, char c2, char c3) : mChars{c0, c1, c2, c3} {}
    bool operator==(const QuadChar& other) const = default;
    std::string AsString() const { return std::string(mChars, 4); }

private:
    char mChars[4] = {' ', ' ', ' ', ' '};
};

// A container value: typed entries in the order they were added. An entry's bytes never
// change once added, so copies of a container share them: copying a container (or a data
// value holding one) copies no picture bytes, and adding to one copy leaves the others as
// they were.
class BinaryData {
public:
    BinaryData() = default;

    errcode Add(const QuadChar& type, std::uint32_t size, const void* data);
    // The picture's size; the host writes it as two big-endian 16-bit integers, width first.
    errcode AddSIZEData(std::int16_t width, std::int16_t height);
    // The file name; the host writes it as UTF-8.
    errcode AddFNAMData(const Text& name);

    std::int32_t GetCount() const { return static_cast<std::int32_t>(mEntries.size()); }
    QuadChar GetType(std::int32_t index) const;
    std::uint32_t GetSize(std::int32_t index) const;
    const std::vector<std::uint8_t>& GetData(std::int32_t index) const;   // host side

private:
    struct Entry {
        QuadChar type;
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;   // never null
    };
    errcode append(const QuadChar& type, const std::uint8_t* bytes, std::size_t size);
    std::vector<Entry> mEntries;
};

// A data value: text, number or container, with the locale of its text.
class Data {
public:
    enum DataType : std::int32_t { kDTInvalid = 0, kDTText = 1, kDTNumber = 2, kDTBinary = 6 };

    Data();
    ~Data();
    Data(const Data& other);
    Data& operator=(const Data& other);
    Data(Data&& other) noexcept;
    Data& operator=(Data&& other) noexcept;

    const Text& GetAsText() const { return mText; }
    const FixPt& GetAsNumber() const { return mNumber; }
    const Locale& GetLocale() const { return mLocale; }
    DataType GetNativeType() const { return mType; }
    bool IsEmpty() const { return mType == kDTInvalid; }
    // The number form of a text is the number at its start (0 without one).
    errcode SetAsText(const Text& text, const Locale& locale, DataType nativeType = kDTText);
    // Host side: the same, taking the text over instead of copying it.
    errcode SetAsText(Text&& text, const Locale& locale, DataType nativeType = kDTText);
    bool SetAsNumber(const FixPt& number, DataType nativeType = kDTNumber);
    // The value becomes the container as it is now; later changes of `data` do not reach it.
    bool SetBinaryData(const BinaryData& data, bool forceBinaryNativeType);
    const BinaryData* GetBinaryData() const { return mBinary.get(); }   // host side; none for text

private:
    DataType mType = kDTInvalid;
    Text mText;
    FixPt mNumber;
    Locale mLocale;
    // Never changed once set, so copies of the value share it.
    std::shared_ptr<const BinaryData> mBinary;
};

// The arguments of a calculation function.
class DataVect {
public:
    std::uint32_t Size() const { return static_cast<std::uint32_t>(mValues.size()); }
    bool IsEmpty() const { return mValues.empty(); }
    // Past the end: std::out_of_range, the host's failure.
    const Data& At(std::uint32_t position) const;
    const Text& AtAsText(std::uint32_t position) const { return At(position).GetAsText(); }
    const FixPt& AtAsNumber(std::uint32_t position) const { return At(position).GetAsNumber(); }

    // Host side.
    void PushBack(const Data& value) { mValues.push_back(value); }
    // The text is taken over: a script of many megabytes is never copied on its way in.
    void PushBackText(std::u16string text);
    void PushBackNumber(double value);

private:
    std::vector<Data> mValues;
};

class ExprEnv;
using ExtPluginType = errcode (*)(std::int16_t functionId, const ExprEnv& environment,
                                  const DataVect& parameters, Data& result);

// The calculation environment. The stand-in answers calculations of the form Get(Name)
// from the values the host program set; any other text is not answered.
class ExprEnv {
public:
    errcode Evaluate(const Text& expression, Data& result) const;

    static errcode RegisterExternalFunction(const QuadChar& pluginId, std::int16_t functionId,
                                            const Text& name, const Text& prototype,
                                            std::int16_t minArgs, std::int16_t maxArgs,
                                            std::uint32_t flags, ExtPluginType callback);
    static errcode UnRegisterExternalFunction(const QuadChar& pluginId, std::int16_t functionId);

    // Host side: the answer of Get(name); a failing calculation answers code instead.
    void SetValue(const std::u16string& name, const std::u16string& value);
    void SetFailure(const std::u16string& name, errcode code);
    void Clear(const std::u16string& name);

private:
    struct Answer {
        std::u16string name;
        std::u16string value;
        errcode code = kNoErr;
    };
    std::vector<Answer> mAnswers;
};

// Owning handles in the manner of the host API: each makes its object.
template <typename T>
class AutoPtr {
public:
    template <typename... Args>
    explicit AutoPtr(Args&&... args) : mObject(std::make_unique<T>(std::forward<Args>(args)...)) {}
    T* operator->() const { return mObject.get(); }
    T& operator*() const { return *mObject; }
    T* get() const { return mObject.get(); }

private:
    std::unique_ptr<T> mObject;
};

using TextAutoPtr = AutoPtr<Text>;
using FixPtAutoPtr = AutoPtr<FixPt>;
using LocaleAutoPtr = AutoPtr<Locale>;
using QuadCharAutoPtr = AutoPtr<QuadChar>;
using DataAutoPtr = AutoPtr<Data>;
using BinaryDataAutoPtr = AutoPtr<BinaryData>;

} // namespace fmx
