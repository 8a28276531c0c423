// Date-time texts of scripts and data files: the check with detection of the date order,
// and the reading into components. Texts such as "10.05.2009 14:30", "2009-05-10",
// "5/10/09 2:30:15.5 pm" or "14'30".
#include "values/pzDateTime.h"

#include "base/pzCharUtils.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "values/pzDateTimeConstants.h"
#include "values/pzStringOLD.h"
#include "values/pzTokenizer.h"
#include "values/pzValueConversions.h"

#include <optional>

namespace {

using Constants = Trelvin::pzDateTimeConstants;
using Components = pzDateTime::Components;

bool isDateSeparator(wchar_t c) { return c == L'-' || c == L'/' || c == L'.'; }
bool isTimeSeparator(wchar_t c) { return c == L':' || c == L'\''; }
// The ampersand counts as a gap just like the space, so "10.05.2009&14:30" has the same shape as
// the text with a space.
bool isGap(wchar_t c) { return c == L' ' || c == L'&'; }
bool isMarker(wchar_t c) { return c == L'a' || c == L'A' || c == L'p' || c == L'P'; }
bool isMarkerEnd(wchar_t c) { return c == L'm' || c == L'M'; }

std::int16_t dateSeparatorID(wchar_t c) {
    switch (c) {
    case L'-': return Constants::kDateSeparatorHyphen;
    case L'/': return Constants::kDateSeparatorSlash;
    case L'.': return Constants::kDateSeparatorDot;
    default: return Constants::kUndefined;
    }
}

std::int16_t timeSeparatorID(wchar_t c) {
    switch (c) {
    case L':': return Constants::kTimeSeparatorColon;
    case L'\'': return Constants::kTimeSeparatorQuote;
    default: return Constants::kUndefined;
    }
}

// One rule for two-digit years, shared by the check and the reading: a year written with
// one or two digits is expanded by the current century rule; longer ones stay as written.
bool isShortYear(std::size_t digits, std::int32_t year) { return digits < 3 && year < 100; }

// Four digits keep a scanned value at 9999 or less, which is why the later casts to std::int16_t
// lose nothing.
constexpr std::int16_t kMaxNumberDigits = 4;

// A number of the text: its value and how many digits it had.
struct Number {
    std::int32_t value = 0;
    // Kept beside the value because leading zeros matter for years: "09" is a short year, while
    // "0009" is the year 9 as written.
    std::size_t digits = 0;
};

// The well-formed shapes of a date-time text, read left to right:
//   date:       N d N d N            (d one of "-/.", the same both times), then gaps
//   time:       N t N [t N [. F]]    (t one of ":'", the same both times), then gaps and
//                                    an optional am/pm marker "a"/"p" [gaps] ["m"] [gaps]
//   date-time:  date, exactly one gap (" " or "&"), time
// Everything else is refused, also the shapes that a looser scan would let through.
class Scanner {
public:
    explicit Scanner(const std::wstring& text) : mText(text) {}

    // The character after the first number decides between a date and a time alone. ids may be
    // null; otherwise it needs three entries: date separator, time separator and year form.
    // Entries are written while scanning, so they can be set even when the text is refused later.
    // The position and the number lists are not reset, so a Scanner serves one scan.
    bool scan(std::int16_t* ids) {
        if (mText.empty())
            return false;
        const std::optional<Number> first = number();
        if (!first || atEnd())
            return false;
        if (isDateSeparator(peek()))
            return scanDate(*first, ids) && scanAfterDate(ids);
        return scanTime(*first, ids) && scanTail();
    }

    bool hasDate() const { return mHasDate; }
    bool hasTime() const { return mHasTime; }
    const std::vector<Number>& dateNumbers() const { return mDate; }
    const std::vector<Number>& timeNumbers() const { return mTime; }
    std::optional<std::int32_t> millisecond() const { return mMillisecond; }
    std::int16_t marker() const { return mMarker; }

private:
    bool atEnd() const { return mPos >= mText.size(); }
    // Callers test atEnd() first or already know that a character is left.
    wchar_t peek() const { return mText[mPos]; }

    std::optional<Number> number(std::size_t maxDigits = kMaxNumberDigits) {
        Number n;
        while (!atEnd() && Trelvin::pzCharUtils::isDigit(peek())) {
            // Digits past the limit are consumed but not added, so a long run cannot overflow the
            // value. The count still grows, and "20099" is refused as a whole instead of being
            // read as 2009 with a rest.
            if (n.digits < maxDigits)
                n.value = n.value * 10 + (peek() - L'0');
            ++n.digits;
            ++mPos;
        }
        if (n.digits == 0 || n.digits > maxDigits)
            return std::nullopt;
        return n;
    }

    bool scanDate(const Number& first, std::int16_t* ids) {
        const wchar_t separator = peek();
        // Only an unset entry is filled, so a separator recorded earlier by the caller stays.
        if (ids != nullptr && ids[0] == Constants::kUndefined)
            ids[0] = dateSeparatorID(separator);
        mDate.push_back(first);
        for (int i = 0; i < 2; ++i) {
            // The second separator has to equal the first: "10.05-2009" is refused here.
            if (atEnd() || peek() != separator)
                return false;
            ++mPos;
            const std::optional<Number> next = number();
            if (!next)
                return false;
            mDate.push_back(*next);
        }
        mHasDate = true;
        return true;
    }

    // After the date: the end, trailing gaps, or one gap and a time.
    bool scanAfterDate(std::int16_t* ids) {
        if (atEnd())
            return true;
        if (!isGap(peek()))
            return false;
        ++mPos;
        if (atEnd())
            return true;
        // A second gap is accepted only as trailing space. "10.05.2009" followed by two gaps and a
        // time therefore fails, because skipGaps() stops at the digit and not at the end.
        if (isGap(peek())) {
            skipGaps();
            return atEnd();
        }
        const std::optional<Number> first = number();
        if (!first || atEnd())
            return false;
        return scanTime(*first, ids) && scanTail();
    }

    bool scanTime(const Number& first, std::int16_t* ids) {
        if (!isTimeSeparator(peek()))
            return false;
        const wchar_t separator = peek();
        if (ids != nullptr && ids[1] == Constants::kUndefined)
            ids[1] = timeSeparatorID(separator);
        mTime.push_back(first);
        for (int i = 0; i < 2; ++i) {
            // The minute is required, the second optional. In "14:30'15" the differing separator
            // ends the time here, and scanTail() then refuses the leftover quote.
            if (i == 1 && (atEnd() || peek() != separator))
                break;   // hour and minute only
            if (peek() != separator)
                return false;
            ++mPos;
            const std::optional<Number> next = number();
            if (!next)
                return false;
            mTime.push_back(*next);
        }
        // A fraction needs a second before it. For "14:30.5" only two numbers are stored, so the
        // point is left to scanTail(), which refuses it.
        if (mTime.size() == 3 && !atEnd() && peek() == L'.')
            return scanFraction();
        mHasTime = true;
        return true;
    }

    // The fraction of a second gives the millisecond from its first three digits.
    bool scanFraction() {
        ++mPos;
        const std::size_t start = mPos;
        while (!atEnd() && Trelvin::pzCharUtils::isDigit(peek()))
            ++mPos;
        const std::wstring digits = mText.substr(start, mPos - start);
        if (digits.empty())
            return false;
        // At least one digit is present here, so two zeros are enough padding: "5" gives "500" and
        // "1234" gives "123".
        const std::wstring firstThree = (digits + L"00").substr(0, 3);
        mMillisecond = pzValueConversions::readLeadingValue<std::int32_t>(firstThree);
        mHasTime = true;
        return true;
    }

    void skipGaps() {
        while (!atEnd() && isGap(peek()))
            ++mPos;
    }

    // Gaps and the am/pm marker after the time.
    bool scanTail() {
        // The gap before the marker and the closing "m" are both optional, so "2:30pm", "2:30 p"
        // and "2:30 p m" pass. Anything left after that makes the text invalid.
        skipGaps();
        if (atEnd())
            return true;
        if (!isMarker(peek()))
            return false;
        const wchar_t c = peek();
        mMarker = (c == L'a' || c == L'A') ? pzDateTime::kAMFlag : pzDateTime::kPMFlag;
        ++mPos;
        skipGaps();
        if (!atEnd() && isMarkerEnd(peek()))
            ++mPos;
        skipGaps();
        return atEnd();
    }

    // A reference, not a copy: the text has to outlive the scanner.
    const std::wstring& mText;
    std::size_t mPos = 0;
    bool mHasDate = false;
    bool mHasTime = false;
    std::vector<Number> mDate;
    std::vector<Number> mTime;
    std::optional<std::int32_t> mMillisecond;
    // Stays 0 when the text has no marker, and checkTime() passes it on in that form.
    std::int16_t mMarker = 0;
};

// Year handling of one date number: a short year is expanded and marks the two-digit
// year form (when none was recorded); a long one marks the four-digit form.
std::int32_t handleYear(const Number& year, std::int16_t* ids) {
    // The digit count decides as well as the value: "09" is expanded, "009" stays 9. A short year
    // respects a form already recorded in ids[2], whereas a longer one overwrites it.
    if (isShortYear(year.digits, year.value)) {
        if (ids != nullptr && ids[2] == Constants::kUndefined)
            ids[2] = Constants::kYY;
        return pzDateTime::shortToLongYear(static_cast<std::int16_t>(year.value));
    }
    if (ids != nullptr)
        ids[2] = Constants::kYYYY;
    return year.value;
}

bool isValidDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    // The range is tested before the year is narrowed to std::int16_t.
    if (year < 0 || year > 9999)
        return false;
    return pzDateTime::isValidDate(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                                   static_cast<std::int16_t>(day));
}

// Reads the three date numbers by the first letter of the order, or detects the order.
bool checkDate(const std::vector<Number>& d, std::wstring& order, std::int16_t* ids) {
    const wchar_t first = order.empty() ? L'?' : order[0];
    const wchar_t third = order.size() < 3 ? L'?' : order[2];
    const std::int32_t d1 = d[0].value;
    const std::int32_t d2 = d[1].value;
    const std::int32_t d3 = d[2].value;
    if (first == L'Y')
        return isValidDate(handleYear(d[0], ids), d2, d3);
    if (first == L'M')
        return isValidDate(handleYear(d[2], ids), d1, d2);
    if (first == L'D')
        return isValidDate(handleYear(d[2], ids), d2, d1);
    // The year is known to be last, and only day and month are open. A number above 12 has to be
    // the day: "25.05.2009" gives DMY and "05/25/2009" gives MDY. For "5/10/09" both fit, so the
    // order stays open and only zeros are refused.
    if (third == L'Y') {
        const std::int32_t year = handleYear(d[2], ids);
        if (d1 > 12) {
            order = L"DMY";
            return isValidDate(year, d2, d1);
        }
        if (d2 > 12) {
            order = L"MDY";
            return isValidDate(year, d1, d2);
        }
        return d1 >= 1 && d2 >= 1;
    }
    // Above 31 the first number can be neither day nor month, so "2009-05-10" is read with the
    // year in front.
    if (d1 > 31) {
        order = L"YMD";
        return isValidDate(handleYear(d[0], ids), d2, d3);
    }
    // Of the three orders only MDY has the day in the middle, so a middle number above 12 settles
    // it, as in "5/25/09".
    if (d2 > 12) {
        order = L"MDY";
        return isValidDate(handleYear(d[2], ids), d1, d2);
    }
    if (d3 > 31) {
        const std::int32_t year = handleYear(d[2], ids);
        if (d1 > 12) {
            order = L"DMY";
            return isValidDate(year, d2, d1);
        }
        // A partial result: in "10.05.2009" the year is certain but 10 and 5 could each be the
        // month. settleOrder() completes this form.
        order = L"??Y";
        return d1 >= 1 && d2 >= 1;
    }
    // "25.05.09" ends here, since 25 could be a day or a short year. No ranges are checked and
    // ids[2] is not touched on this path.
    return true;   // nothing tells the order: accepted as it is, for the caller to settle
}

bool checkTime(const std::vector<Number>& t, std::optional<std::int32_t> millisecond, std::int16_t marker) {
    // The marker is applied first, so the limit of 23 is tested on the converted hour. No lower
    // limits are needed because the scanner reads no signs, and a scanned time has at least hour
    // and minute.
    const std::int32_t hour = pzDateTime::fromAMPM(static_cast<std::int16_t>(t[0].value), marker);
    if (hour > 23 || t[1].value > 59)
        return false;
    if (t.size() > 2 && t[2].value > 59)
        return false;
    return !millisecond || *millisecond <= 999;
}

// Which component the k-th token of a text fills, by the reading order.
enum Slot { kNothing = -1, kYear = 0, kMonth = 1, kDay = 2, kHour = 3, kMinute = 4, kSecond = 5, kMilli = 6 };

// Order 4 means a text with a time only; 0 to 3 select a row of kDateSlots, after which the time
// starts at token 3. With order 3, "10.05.2009 14:30" fills day, month, year, hour and minute.
// With order 0 the three date tokens are dropped, yet the time is still read.
Slot slotOf(std::int32_t readingOrder, std::size_t k) {
    static constexpr Slot kDateSlots[4][3] = {
        {kNothing, kNothing, kNothing},   // no order known: the date is not read
        {kYear, kMonth, kDay},
        {kMonth, kDay, kYear},
        {kDay, kMonth, kYear},
    };
    static constexpr Slot kTimeSlots[4] = {kHour, kMinute, kSecond, kMilli};
    if (readingOrder == 4)
        return k < 4 ? kTimeSlots[k] : kNothing;
    if (k < 3)
        return kDateSlots[readingOrder][k];
    return k < 7 ? kTimeSlots[k - 3] : kNothing;
}

std::int16_t readMillisecond(const std::wstring& token) {
    std::wstring number;
    // The token must not be empty, as substr(3) would throw; toComponents() stops before that.
    // Short tokens are padded, so "5" becomes 500, and longer ones get a point after the third
    // digit: "1236" is read as 123.6 and then rounded.
    switch (token.size()) {
    case 1: number = token + L"00"; break;
    case 2: number = token + L"0"; break;
    case 3: number = token; break;
    default: number = token.substr(0, 3) + L"." + token.substr(3); break;
    }
    return Trelvin::pzMath::roundToShort(pzValueConversions::readLeadingValue<double>(number));
}

} // namespace

// Checks the shape first, then the date, then the time. order is both hint and result: a detected
// order is written back, even if the date then turns out invalid, as with "2009-13-45".
std::int16_t pzDateTime::verifySyntax(const std::wstring& text, std::wstring& order, std::int16_t* ids) {
    Scanner scanner(text);
    if (!scanner.scan(ids))
        return pzError::kInvalidDateTimeFormat;
    if (scanner.hasDate() && !checkDate(scanner.dateNumbers(), order, ids))
        return pzError::kInvalidDateTimeFormat;
    if (scanner.hasTime() && !checkTime(scanner.timeNumbers(), scanner.millisecond(), scanner.marker()))
        return pzError::kInvalidDateTimeFormat;
    return pzError::kNoError;
}

std::int16_t pzDateTime::verifySyntax(const std::wstring& text, std::wstring& order, std::int16_t* ids,
                                      const std::wstring& settingsOrder) {
    const std::int16_t code = verifySyntax(text, order, ids);
    // An order without a question mark is final here. That includes an empty one, which the
    // settings do not replace.
    if (code != pzError::kNoError || order.find(L'?') == std::wstring::npos)
        return code;
    order = settleOrder(order, settingsOrder);
    // The second pass checks the numbers against the settled order, because the first may have
    // accepted them without knowing which is the month.
    return verifySyntax(text, order, ids);
}

std::wstring pzDateTime::settleOrder(const std::wstring& order, const std::wstring& settingsOrder) {
    if (order.find(L'?') == std::wstring::npos)
        return order;
    // The text has shown that its year is last, so a year-first setting cannot apply, and month
    // before day is taken instead.
    if (order == L"??Y" && settingsOrder == L"YMD")
        return L"MDY";
    return settingsOrder;
}

// Performs no validation of its own, so the text should have passed verifySyntax() and the order
// should be settled. Components that the text does not give stay 0.
void pzDateTime::toComponents(const std::wstring& text, const std::wstring& order, Components& components) {
    components.assign(static_cast<std::size_t>(kMaxNumOfComponents), 0);
    std::int32_t readingOrder = 4;
    if (hasDateComponent(text)) {
        const wchar_t first = order.empty() ? L'?' : order[0];
        readingOrder = (first == L'Y') ? 1 : (first == L'M') ? 2 : (first == L'D') ? 3 : 0;
    }
    pzTokenizer tokenizer(text, std::wstring(L"/.-:&+apmAPM '"));
    std::size_t cursor = 0;
    for (std::size_t k = 0;; ++k) {
        const std::wstring token = tokenizer.getNextToken();
        if (token.empty())
            break;
        // Finds where the token stands in order to see the character before it. Searching from the
        // cursor keeps equal numbers apart: in "10.10.2009" the second "10" is found at position
        // 3, not 0.
        const std::size_t at = text.find(token, cursor);
        cursor = at + token.size();
        const wchar_t before = at > 0 ? text[at - 1] : L'\0';
        const Slot slot = slotOf(readingOrder, k);
        // Position alone is not enough for the last two slots. In "14:30.5" the third token
        // follows a point, so it is not taken as a second.
        if (slot == kSecond && !isTimeSeparator(before))
            continue;
        if (slot == kMilli && before != L'.')
            continue;
        if (slot == kNothing)
            continue;
        std::int16_t value = slot == kMilli ? readMillisecond(token)
                                            : pzValueConversions::readLeadingValue<std::int16_t>(token);
        // The same rule as in handleYear(), so the year stored here is the one that was checked.
        if (slot == kYear && isShortYear(token.size(), value))
            value = shortToLongYear(value);
        components[static_cast<std::size_t>(slot)] = value;
    }
    const std::size_t marker = text.find_first_of(L"aApP");
    if (marker != std::wstring::npos) {
        const std::int16_t flag = (text[marker] == L'a' || text[marker] == L'A') ? kAMFlag : kPMFlag;
        // Done after the loop, since the hour has to be read before the marker can convert it.
        components[3] = fromAMPM(components[3], flag);
    }
}

double pzDateTime::toValue(const std::wstring& text, const std::wstring& order) {
    Components components;
    toComponents(text, order, components);
    return componentsToValue(components);
}

// The separator met first decides. In "2:30:15.5" the colon comes before the point, so the point
// of the fraction is not mistaken for a date separator.
bool pzDateTime::hasDateComponent(const std::wstring& text) {
    for (const wchar_t c : text) {
        if (isDateSeparator(c))
            return true;
        if (isTimeSeparator(c))
            return false;
    }
    return false;
}

bool pzDateTime::hasTimeComponent(const std::wstring& text) {
    return text.find_first_of(L":'") != std::wstring::npos;
}

bool pzDateTime::verifyCharacters(const std::wstring& text) {
    return pzStringOLD::containsOnly(text, L"0123456789/.-:&+apmAPM ");
}

void pzDateTime::setComponents(const std::wstring& text, const std::wstring& order) {
    toComponents(text, order, mComponents);
    mHasComponents = true;
    // The number belonged to the earlier content, so it is dropped and flagged as absent;
    // setValue() does the reverse with the components.
    mValue = 0.0;
    mHasValue = false;
}

void pzDateTime::setValue(const std::wstring& text, const std::wstring& order) {
    mComponents.assign(static_cast<std::size_t>(kMaxNumOfComponents), 0);
    mHasComponents = false;
    mValue = toValue(text, order);
    mHasValue = true;
}
