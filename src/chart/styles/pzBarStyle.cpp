/*
 * Fills, copies and logs the seven values that describe a bar's profile and caps. Defaults,
 * another record or a script call can supply them, and a null record or call ends in
 * setDefaults(). All three ways write the fields directly, so a new field has to be added to
 * setDefaults(), set(), assign() and dump() alike.
 */
#include "chart/styles/pzBarStyle.h"

#include "base/pzLogFile.h"
#include "graphics/pzConstruction.h"
#include "script/pzAssign.h"

pzBarStyle::pzBarStyle(const pzUserSettings* settings, std::int32_t series) : className(kClassName) {
    setUserSettings(settings);
    setSeriesIndex(series);
    setDefaults();
}

pzBarStyle::pzBarStyle(const pzBarStyle* other) : className(kClassName) {
    set(other);
    pzAbandonIfError(*this, "pzBarStyle");
}

pzBarStyle::pzBarStyle(pzAssign* call) : className(kClassName) {
    assign(call);
}

pzBarStyle::~pzBarStyle() = default;

// Resets the shape only. The series index and item indices stay, so set(nullptr) gives a default
// look to the same series.
void pzBarStyle::setDefaults() {
    profileType = kDefaultProfileType;
    profileAngle = kDefaultProfileAngle;
    profileFlag = kDefaultProfileFlag;
    startCapType = kDefaultStartCapType;
    startCapSizePercent = kDefaultStartCapSizePercent;
    endCapType = kDefaultEndCapType;
    endCapSizePercent = kDefaultEndCapSizePercent;
}

void pzBarStyle::set(const pzBarStyle* other) {
    if (other == nullptr)
        return setDefaults();
    if (other == this)
        return;
    // Unlike assign(), copying also takes over which series and items the style belongs to.
    setSeriesIndex(other->getSeriesIndex());
    setItemIndices(other->getItemIndices());
    profileType = other->profileType;
    profileAngle = other->profileAngle;
    profileFlag = other->profileFlag;
    startCapType = other->startCapType;
    startCapSizePercent = other->startCapSizePercent;
    endCapType = other->endCapType;
    endCapSizePercent = other->endCapSizePercent;
}

void pzBarStyle::assign(pzAssign* call) {
    if (call == nullptr)
        return setDefaults();
    // Arguments are counted from the call's own offset, and the script order puts the caps before
    // the profile. With an offset of 2, the start cap is read from 2 and 3, the end cap from 4 and
    // 5, and the profile type, angle and flag from 6, 7 and 8. Each read passes the field's
    // default along, so the pairs of index and default must stay matched.
    const std::int32_t off = call->getArgumentOffset();
    startCapType = call->getShort(off, kDefaultStartCapType);
    startCapSizePercent = call->getFloat(off + 1, kDefaultStartCapSizePercent);
    endCapType = call->getShort(off + 2, kDefaultEndCapType);
    endCapSizePercent = call->getFloat(off + 3, kDefaultEndCapSizePercent);
    profileType = call->getShort(off + 4, kDefaultProfileType);
    profileAngle = call->getFloat(off + 5, kDefaultProfileAngle);
    profileFlag = call->getShort(off + 6, kDefaultProfileFlag);
}

void pzBarStyle::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzBarStyle");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"short profileType:         ", profileType);
    pzLogFile::write(L"float profileAngle:        ", profileAngle);
    pzLogFile::write(L"short profileFlag:         ", profileFlag);
    pzLogFile::write(L"short startCapType:        ", startCapType);
    pzLogFile::write(L"short endCapType:          ", endCapType);
    pzLogFile::write(L"float startCapSizePercent: ", startCapSizePercent);
    pzLogFile::write(L"float endCapSizePercent:   ", endCapSizePercent);
}
