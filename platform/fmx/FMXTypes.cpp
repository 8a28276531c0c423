/*
 * Holds the host's values in memory: texts as UTF-16 units, numbers as doubles, containers as
 * lists of shared byte blocks. A data value keeps a text form and a number form side by side; its
 * setters refill both, so the getters only read. Every way of adding to a container ends in one
 * append, which asks the host for a refusal first. Calculations are answered from a list the host
 * side fills, while external functions go straight to the registry and touch no environment.
 */
#include "fmx/FMXTypes.h"

#include "fmx/FMXHost.h"
#include "fmx/FMXRegistry.h"

#include <charconv>
#include <cmath>
#include <cwchar>
#include <limits>
#include <stdexcept>

namespace fmx {

// ---------------------------------------------------------------- Text

void Text::AssignUnicode(const unichar16* text) {
    // Null gives an empty text; a string must not be built from a null pointer.
    mUnits = text ? std::u16string(text) : std::u16string();
}

void Text::AssignWide(const wchar_t* text) {
    AssignWideWithLength(text, text ? static_cast<std::uint32_t>(std::wcslen(text)) : 0);
}

void Text::AssignWideWithLength(const wchar_t* text, std::uint32_t length) {
    // The units are gathered aside and moved in last, so running out of memory leaves the old text
    // in place. A null text gives an empty one whatever the length.
    std::u16string units;
    for (std::uint32_t i = 0; text && i < length; ++i)
        host::AppendCodePoint(units, static_cast<char32_t>(text[i]));
    mUnits = std::move(units);
}

void Text::Assign(const char* text, Encoding) {
    std::u16string units;
    // The step through unsigned char matters where char is signed: byte 0xE9 must become 0x00E9,
    // not 0xFFE9.
    for (const char* c = text; c && *c; ++c)
        units.push_back(static_cast<unichar16>(static_cast<unsigned char>(*c)));
    mUnits = std::move(units);
}

// No terminating zero is written, and buffer places without a matching unit keep what they held.
void Text::GetUnicode(unichar16* buffer, std::uint32_t position, std::uint32_t count) const {
    for (std::uint32_t i = 0; i < count && position + i < mUnits.size(); ++i)
        buffer[i] = mUnits[position + i];
}

std::uint32_t Text::Find(const Text& other, std::uint32_t position) const {
    // Positions count UTF-16 units, so a surrogate pair takes two. A start past the end finds
    // nothing.
    const std::size_t at = mUnits.find(other.mUnits, position);
    return at == std::u16string::npos ? kSize_End : static_cast<std::uint32_t>(at);
}

void Text::DeleteText(std::uint32_t position, std::uint32_t count) {
    // erase throws for a position past the end, so such a call does nothing here; a count reaching
    // too far is cut at the end.
    if (position < mUnits.size())
        mUnits.erase(position, count);
}

void Text::SetText(const Text& source, std::uint32_t position, std::uint32_t size) {
    // substr also throws past the end, hence the test. It makes a separate string first, so the
    // source may be this very text.
    mUnits = position < source.mUnits.size() ? source.mUnits.substr(position, size) : std::u16string();
}

// ---------------------------------------------------------------- FixPt

std::int32_t FixPt::AsLong() const {
    // Not-a-number compares false with both bounds below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(mValue))
        return 0;
    const double t = std::trunc(mValue);
    // Clamping comes before the cast because converting a double outside the range is undefined:
    // 3e9 gives 2147483647, while -2.7 is cut to -2.
    if (t <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (t >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

// ---------------------------------------------------------------- BinaryData

// A refused entry copies nothing; an accepted one copies the caller's bytes once.
errcode BinaryData::append(const QuadChar& type, const std::uint8_t* bytes, std::size_t size) {
    const errcode refusal = host::RefusalOfEntry(type);
    if (refusal != kNoErr)
        return refusal;
    // Null bytes make an empty block, whatever the size says, so the pointer is never null and the
    // getters can follow it unchecked.
    auto held = bytes ? std::make_shared<const std::vector<std::uint8_t>>(bytes, bytes + size)
                      : std::make_shared<const std::vector<std::uint8_t>>();
    mEntries.push_back({type, std::move(held)});
    return kNoErr;
}

errcode BinaryData::Add(const QuadChar& type, std::uint32_t size, const void* data) {
    return append(type, static_cast<const std::uint8_t*>(data), size);
}

errcode BinaryData::AddSIZEData(std::int16_t width, std::int16_t height) {
    // Unsigned copies keep the shifts to plain bits: width 640 is 0x0280 and is written as 02 80.
    const auto w = static_cast<std::uint16_t>(width);
    const auto h = static_cast<std::uint16_t>(height);
    const std::uint8_t bytes[] = {static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w & 0xFFu),
                                  static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h & 0xFFu)};
    return append(QuadChar('S', 'I', 'Z', 'E'), bytes, sizeof bytes);
}

errcode BinaryData::AddFNAMData(const Text& name) {
    const std::string utf8 = host::ToUtf8(name.units());
    return append(QuadChar('F', 'N', 'A', 'M'), reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
}

QuadChar BinaryData::GetType(std::int32_t index) const {
    // A negative index turns into a huge unsigned one, so at() throws std::out_of_range for it
    // just as for one past the end.
    return mEntries.at(static_cast<std::size_t>(index)).type;
}

std::uint32_t BinaryData::GetSize(std::int32_t index) const {
    return static_cast<std::uint32_t>(mEntries.at(static_cast<std::size_t>(index)).bytes->size());
}

const std::vector<std::uint8_t>& BinaryData::GetData(std::int32_t index) const {
    // The bytes lie outside the entry list, so the reference survives later additions for as long
    // as some container holds the entry.
    return *mEntries.at(static_cast<std::size_t>(index)).bytes;
}

// ---------------------------------------------------------------- Data

Data::Data() = default;
Data::~Data() = default;

Data::Data(const Data& other) = default;

// Being noexcept lets a growing argument vector move its values instead of copying their texts. A
// moved-from value still carries its old type, so assign it before reading it again.
Data::Data(Data&& other) noexcept = default;
Data& Data::operator=(Data&& other) noexcept = default;

// A failed copy leaves this value as it was.
Data& Data::operator=(const Data& other) {
    if (this != &other) {
        // Only this step can run out of memory; the assignments after it move or copy plain
        // members.
        Data copy(other);
        mType = copy.mType;
        mText = std::move(copy.mText);
        mNumber = copy.mNumber;
        mLocale = copy.mLocale;
        mBinary = std::move(copy.mBinary);
    }
    return *this;
}

namespace {
// The number at the start of a text (blanks skipped), in the C locale; 0 without one.
double leadingNumber(const std::u16string& units) {
    std::string ascii;
    std::size_t i = 0;
    while (i < units.size() && (units[i] == u' ' || units[i] == u'\t'))
        ++i;
    // Only characters a number's text can hold are gathered: a long text (a whole script) is
    // not copied for the few characters at its start.
    const auto numberCharacter = [](char16_t c) {
        // Letters admit exponents, inf and nan; parentheses and the underscore belong to the
        // longer nan forms. A comma ends the number, so "3,5" gives 3.
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'+' ||
               c == u'-' || c == u'.' || c == u'(' || c == u')' || c == u'_';
    };
    for (; i < units.size() && numberCharacter(units[i]); ++i)
        ascii.push_back(static_cast<char>(units[i]));
    double value = 0.0;
    // Reading stops at the first character that does not fit: "12abc" gives 12. On failure,
    // overflow included, value keeps its 0.
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return value;
}

std::u16string numberText(double value) {
    char buffer[64];
    // The shortest text that reads back as the same double, which fits well within the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::u16string(buffer, result.ptr);
}
} // namespace

errcode Data::SetAsText(const Text& text, const Locale& locale, DataType nativeType) {
    // The copy is complete before this value changes, so its own text may be passed in.
    return SetAsText(Text(text), locale, nativeType);
}

errcode Data::SetAsText(Text&& text, const Locale& locale, DataType nativeType) {
    mType = nativeType;
    mText = std::move(text);
    mLocale = locale;
    // Read from the member, since the parameter has been moved from by now.
    mNumber.AssignDouble(leadingNumber(mText.units()));
    mBinary.reset();
    return kNoErr;
}

bool Data::SetAsNumber(const FixPt& number, DataType nativeType) {
    mType = nativeType;
    mNumber = number;
    mText.assignUnits(numberText(number.AsFloat()));
    mBinary.reset();
    return true;
}

bool Data::SetBinaryData(const BinaryData& data, bool) {
    // The native type is binary whatever the flag says; the text and number forms become empty and
    // 0.
    mType = kDTBinary;
    mText = Text();
    mNumber = FixPt();
    // A copy of the container's entry list: its entries' bytes are shared, never copied.
    mBinary = std::make_shared<const BinaryData>(data);
    return true;
}

// ---------------------------------------------------------------- DataVect

const Data& DataVect::At(std::uint32_t position) const {
    if (position >= mValues.size())
        throw std::out_of_range("fmx::DataVect::At");
    // The reference holds only until the next push, which may move the values.
    return mValues[position];
}

void DataVect::PushBackText(std::u16string text) {
    Data value;
    Text t;
    t.assignUnits(std::move(text));
    // Without the move, the overload that copies the text would be chosen.
    value.SetAsText(std::move(t), Locale());
    mValues.push_back(std::move(value));
}

void DataVect::PushBackNumber(double number) {
    Data value;
    FixPt n;
    n.AssignDouble(number);
    value.SetAsNumber(n);
    mValues.push_back(std::move(value));
}

// ---------------------------------------------------------------- ExprEnv

errcode ExprEnv::Evaluate(const Text& expression, Data& result) const {
    const std::u16string& text = expression.units();
    const std::u16string open = u"Get(";
    // "Get(FileName)" has 13 units; less the 4 of the opening and the closing bracket, 8 remain as
    // the name. Case and blanks must match exactly.
    if (text.size() <= open.size() || text.compare(0, open.size(), open) != 0 || text.back() != u')')
        return kErrUnknownCalculation;
    const std::u16string name = text.substr(open.size(), text.size() - open.size() - 1);
    for (const Answer& answer : mAnswers) {
        if (answer.name != name)
            continue;
        // A failing answer leaves result untouched.
        if (answer.code != kNoErr)
            return answer.code;
        Text value;
        value.assignUnits(answer.value);
        result.SetAsText(value, Locale());
        return kNoErr;
    }
    return kErrUnknownCalculation;
}

void ExprEnv::SetValue(const std::u16string& name, const std::u16string& value) {
    // Clearing first keeps at most one answer per name, so a value replaces an earlier failure and
    // the reverse.
    Clear(name);
    mAnswers.push_back({name, value, kNoErr});
}

void ExprEnv::SetFailure(const std::u16string& name, errcode code) {
    Clear(name);
    mAnswers.push_back({name, std::u16string(), code});
}

void ExprEnv::Clear(const std::u16string& name) {
    std::erase_if(mAnswers, [&](const Answer& a) { return a.name == name; });
}

errcode ExprEnv::RegisterExternalFunction(const QuadChar& pluginId, std::int16_t functionId,
                                          const Text& name, const Text& prototype, std::int16_t minArgs,
                                          std::int16_t maxArgs, std::uint32_t flags, ExtPluginType callback) {
    return registry::Add({pluginId, functionId, name.units(), prototype.units(), minArgs, maxArgs, flags, callback});
}

errcode ExprEnv::UnRegisterExternalFunction(const QuadChar& pluginId, std::int16_t functionId) {
    return registry::Remove(pluginId, functionId);
}

} // namespace fmx
