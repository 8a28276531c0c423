#include "values/pzFormatNumber.h"

#include "settings/pzFormatSettings.h"

// The constructors that take the request's number characters; the field width of the
// settings is not read.

pzFormatNumber::pzFormatNumber(const pzFormatSettings& settings)
    : fillCharacter(settings.getFillCharacter()),
      decimalPointCharacter(settings.getDecimalPointCharacter()),
      thousandsSeparator(settings.getThousandsSeparator()),
      thousandsGroupSize(settings.getThousandsGroupSize()) {
    pzFormat::setFormatSpecifier(settings.getDefaultNumberFormat());
}

pzFormatNumber::pzFormatNumber(const pzFormatSettings& settings, const std::wstring& format)
    : fillCharacter(settings.getFillCharacter()),
      decimalPointCharacter(settings.getDecimalPointCharacter()),
      thousandsSeparator(settings.getThousandsSeparator()),
      thousandsGroupSize(settings.getThousandsGroupSize()) {
    pzFormat::setFormat(format);
}
