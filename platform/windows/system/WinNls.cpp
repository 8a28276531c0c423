/*
 * Looks up locale texts in a fixed table. One pointer selects the current locale, textOf maps a
 * query type to one of its texts, and GetLocaleInfoW checks the arguments and copies the text out.
 * The host functions move the pointer or make every query fail.
 */
#include "windows/system/WinNls.h"

#include <array>
#include <string>

namespace {

// What a locale answers: LOCALE_SDAYNAME1 and LOCALE_SABBREVDAYNAME1 start on Monday, as on
// Windows.
struct LocaleTexts {
    const char16_t* name;
    const char16_t* decimal;
    const char16_t* thousand;
    std::array<const char16_t*, 7> days;
    std::array<const char16_t*, 7> shortDays;
    std::array<const char16_t*, 12> months;
    std::array<const char16_t*, 12> shortMonths;
};

// The first entry is the default, at start and after Reset, so its place matters.
const LocaleTexts kLocales[] = {
    {u"en-US", u".", u",",
     {u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"},
     {u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat", u"Sun"},
     {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August", u"September", u"October",
      u"November", u"December"},
     {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"}},
    {u"de-DE", u",", u".",
     {u"Montag", u"Dienstag", u"Mittwoch", u"Donnerstag", u"Freitag", u"Samstag", u"Sonntag"},
     {u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa", u"So"},
     {u"Januar", u"Februar", u"M\u00E4rz", u"April", u"Mai", u"Juni", u"Juli", u"August", u"September", u"Oktober",
      u"November", u"Dezember"},
     {u"Jan", u"Feb", u"M\u00E4r", u"Apr", u"Mai", u"Jun", u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"}},
    // The French thousands separator is a no-break space, outside ASCII.
    {u"fr-FR", u",", u"\u00A0",
     {u"lundi", u"mardi", u"mercredi", u"jeudi", u"vendredi", u"samedi", u"dimanche"},
     {u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam.", u"dim."},
     {u"janvier", u"f\u00E9vrier", u"mars", u"avril", u"mai", u"juin", u"juillet", u"ao\u00FBt", u"septembre",
      u"octobre", u"novembre", u"d\u00E9cembre"},
     {u"janv.", u"f\u00E9vr.", u"mars", u"avr.", u"mai", u"juin", u"juil.", u"ao\u00FBt", u"sept.", u"oct.", u"nov.",
      u"d\u00E9c."}},
};

// Points into kLocales and is never null, so queries use it without a check.
const LocaleTexts* gUserLocale = &kLocales[0];
bool gQueriesFail = false;

// The day and month types are consecutive numbers, so the distance from the first is the array
// index: 0x2C - 0x2A = 2 is Wednesday. The four ranges adjoin without overlapping, and a type
// outside them that is no separator gives null.
const char16_t* textOf(const LocaleTexts& locale, LCTYPE type) {
    if (type == LOCALE_SDECIMAL)
        return locale.decimal;
    if (type == LOCALE_STHOUSAND)
        return locale.thousand;
    if (type >= LOCALE_SDAYNAME1 && type < LOCALE_SDAYNAME1 + 7)
        return locale.days[type - LOCALE_SDAYNAME1];
    if (type >= LOCALE_SABBREVDAYNAME1 && type < LOCALE_SABBREVDAYNAME1 + 7)
        return locale.shortDays[type - LOCALE_SABBREVDAYNAME1];
    if (type >= LOCALE_SMONTHNAME1 && type < LOCALE_SMONTHNAME1 + 12)
        return locale.months[type - LOCALE_SMONTHNAME1];
    if (type >= LOCALE_SABBREVMONTHNAME1 && type < LOCALE_SABBREVMONTHNAME1 + 12)
        return locale.shortMonths[type - LOCALE_SABBREVMONTHNAME1];
    return nullptr;
}

} // namespace

int GetLocaleInfoW(LCID locale, LCTYPE type, WCHAR* data, int size) {
    if (gQueriesFail || locale != LOCALE_USER_DEFAULT)
        return 0;
    // A null buffer is accepted only with size 0, the query for the length.
    if (size < 0 || (size > 0 && data == nullptr))
        return 0;
    const char16_t* text = textOf(*gUserLocale, type);
    if (text == nullptr)
        return 0;
    const std::u16string value(text);
    // Counted in UTF-16 units with the terminator, so "Mon" needs 4.
    const int needed = static_cast<int>(value.size()) + 1;
    if (size == 0)
        return needed;
    // A buffer that is too small is left untouched; the text is not cut to fit.
    if (size < needed)
        return 0;
    // copy adds no terminator, so it is written separately.
    value.copy(data, value.size());
    data[value.size()] = u'\0';
    return needed;
}

namespace winnls::host {

bool SetUserDefaultLocale(const char16_t* name) {
    for (const LocaleTexts& locale : kLocales) {
        // The null test must come first, since comparing a string with a null pointer is
        // undefined. The match is exact, case included: "en-us" is not found.
        if (name != nullptr && std::u16string(locale.name) == name) {
            gUserLocale = &locale;
            return true;
        }
    }
    return false;
}

void SetQueriesFail(bool fail) { gQueriesFail = fail; }

void Reset() {
    gUserLocale = &kLocales[0];
    gQueriesFail = false;
}

} // namespace winnls::host
