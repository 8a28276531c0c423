#include "script/pzAssign.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "values/pzDouble.h"
#include "values/pzDoubleArray.h"
#include "values/pzFloat.h"
#include "values/pzFloatArray.h"
#include "values/pzLong.h"
#include "values/pzLongArray.h"
#include "values/pzShort.h"
#include "values/pzShortArray.h"
#include "values/pzStringArray.h"
#include "values/pzStringLatin1.h"
#include "values/pzStringOLD.h"

#include <new>
#include <utility>

const std::wstring pzAssign::kClassName = L"pzAssign";

pzAssign::pzAssign(const pzUserSettings* userSettings, std::int32_t fnIndex)
    : mClassName(kClassName), mUserSettings(userSettings), mFnIndex(fnIndex) {}

pzAssign::~pzAssign() {
    deleteArguments();
}

void pzAssign::deleteArguments() {
    mArguments.clear();
}

// A new call starts without the previous call's arguments and auxiliary texts, so a text
// of one call never reaches the reader of the next.
void pzAssign::init(std::int32_t fnIndex) {
    mFnIndex = fnIndex;
    mArgumentOffset = 0;
    deleteArguments();
    mAuxData.clear();
}

// Builds the value first and appends it only when both steps worked; a failure leaves the
// list as it was and records where it happened.
template <class Make>
void pzAssign::append(Make make, const wchar_t* site) {
    try {
        mArguments.push_back(make());
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, mClassName + site);
    }
}

void pzAssign::addVoid() {
    append([] { return std::unique_ptr<pzPrimitive>(); }, L"/addVoid/1");
}

void pzAssign::addString(const std::wstring& value) {
    append([&] { return std::make_unique<pzStringOLD>(value); }, L"/addString/1");
}

void pzAssign::addString(std::wstring&& value) {
    append([&] { return std::make_unique<pzStringOLD>(std::move(value)); }, L"/addString/1");
}

void pzAssign::addLatin1String(std::string&& value) {
    append([&] { return std::make_unique<pzStringLatin1>(std::move(value)); }, L"/addString/1");
}

void pzAssign::addFloatArray(std::vector<float>&& values) {
    append([&] { return std::make_unique<pzFloatArray>(std::move(values)); }, L"/addFloatArray/2");
}

void pzAssign::addShort(std::int16_t value) {
    append([&] { return std::make_unique<pzShort>(value); }, L"/addShort/1");
}

void pzAssign::addLong(std::int32_t value) {
    append([&] { return std::make_unique<pzLong>(value); }, L"/addLong/1");
}

void pzAssign::addFloat(float value) {
    append([&] { return std::make_unique<pzFloat>(value); }, L"/addFloat/1");
}

void pzAssign::addDouble(double value) {
    append([&] { return std::make_unique<pzDouble>(value); }, L"/addDouble/1");
}

void pzAssign::addStringArray(const pzStringArray& values) {
    append([&] { return std::make_unique<pzStringArray>(values); }, L"/addStringArray/1");
}

void pzAssign::addShortArray(const pzShortArray& values) {
    append([&] { return std::make_unique<pzShortArray>(values); }, L"/addShortArray/1");
}

void pzAssign::addLongArray(const pzLongArray& values) {
    append([&] { return std::make_unique<pzLongArray>(values); }, L"/addLongArray/1");
}

void pzAssign::addFloatArray(const pzFloatArray& values) {
    append([&] { return std::make_unique<pzFloatArray>(values); }, L"/addFloatArray/1");
}

void pzAssign::addDoubleArray(const pzDoubleArray& values) {
    append([&] { return std::make_unique<pzDoubleArray>(values); }, L"/addDoubleArray/1");
}

void pzAssign::addStringArray(std::int32_t count, const std::wstring* items) {
    append([&] { return std::make_unique<pzStringArray>(count, items); }, L"/addStringArray/2");
}

void pzAssign::addShortArray(std::int32_t count, const std::int16_t* items) {
    append([&] { return std::make_unique<pzShortArray>(count, items); }, L"/addShortArray/2");
}

void pzAssign::addLongArray(std::int32_t count, const std::int32_t* items) {
    append([&] { return std::make_unique<pzLongArray>(count, items); }, L"/addLongArray/2");
}

void pzAssign::addFloatArray(std::int32_t count, const float* items) {
    append([&] { return std::make_unique<pzFloatArray>(count, items); }, L"/addFloatArray/2");
}

void pzAssign::addDoubleArray(std::int32_t count, const double* items) {
    append([&] { return std::make_unique<pzDoubleArray>(count, items); }, L"/addDoubleArray/2");
}

void pzAssign::moveArgumentOffset(std::int32_t delta) {
    mArgumentOffset += delta;
}

std::int32_t pzAssign::getGroupIndex() const {
    return pzFunction::getGroupIndex(mFnIndex);
}

std::int32_t pzAssign::getNumOfArguments() const {
    return static_cast<std::int32_t>(mArguments.size());
}

bool pzAssign::isOutOfRange(std::int32_t index) const {
    return index < 0 || index >= getNumOfArguments();
}

bool pzAssign::isEmpty(std::int32_t index) const {
    return entry(index) == nullptr;
}

const pzPrimitive* pzAssign::entry(std::int32_t index) const {
    return isOutOfRange(index) ? nullptr : mArguments[static_cast<std::size_t>(index)].get();
}

bool pzAssign::getBoolean(std::int32_t index) const { return getBoolean(index, false); }
std::int16_t pzAssign::getShort(std::int32_t index) const { return getShort(index, 0); }
std::int32_t pzAssign::getLong(std::int32_t index) const { return getLong(index, 0); }
float pzAssign::getFloat(std::int32_t index) const { return getFloat(index, 0.0F); }
double pzAssign::getDouble(std::int32_t index) const { return getDouble(index, 0.0); }
std::wstring pzAssign::getString(std::int32_t index) const { return getString(index, std::wstring()); }
wchar_t pzAssign::getCharacter(std::int32_t index) const { return getCharacter(index, L'\0'); }

bool pzAssign::getBoolean(std::int32_t index, bool defaultValue) const {
    const pzPrimitive* value = entry(index);
    return value ? value->toLong() != 0 : defaultValue;
}

std::int16_t pzAssign::getShort(std::int32_t index, std::int16_t defaultValue) const {
    const pzPrimitive* value = entry(index);
    return value ? value->toShort() : defaultValue;
}

std::int32_t pzAssign::getLong(std::int32_t index, std::int32_t defaultValue) const {
    const pzPrimitive* value = entry(index);
    return value ? value->toLong() : defaultValue;
}

float pzAssign::getFloat(std::int32_t index, float defaultValue) const {
    const pzPrimitive* value = entry(index);
    return value ? value->toFloat() : defaultValue;
}

double pzAssign::getDouble(std::int32_t index, double defaultValue) const {
    const pzPrimitive* value = entry(index);
    return value ? value->toDouble() : defaultValue;
}

std::wstring pzAssign::getString(std::int32_t index, const std::wstring& defaultValue) const {
    const pzPrimitive* value = entry(index);
    return value ? value->toString() : defaultValue;
}

wchar_t pzAssign::getCharacter(std::int32_t index, wchar_t defaultValue) const {
    const pzPrimitive* value = entry(index);
    const std::wstring text = value ? value->toString() : std::wstring();
    return text.empty() ? defaultValue : text.front();
}

std::int32_t pzAssign::getNumOfItems(std::int32_t index) const {
    const pzPrimitive* value = entry(index);
    return value ? value->getNumOfItems() : 0;
}

bool pzAssign::getNthBoolean(std::int32_t index, std::int32_t n) const {
    const pzPrimitive* value = entry(index);
    return value ? value->toLongNth(n) != 0 : false;
}

std::int16_t pzAssign::getNthShort(std::int32_t index, std::int32_t n) const {
    const pzPrimitive* value = entry(index);
    return value ? value->toShortNth(n) : 0;
}

std::int32_t pzAssign::getNthLong(std::int32_t index, std::int32_t n) const {
    const pzPrimitive* value = entry(index);
    return value ? value->toLongNth(n) : 0;
}

float pzAssign::getNthFloat(std::int32_t index, std::int32_t n) const {
    const pzPrimitive* value = entry(index);
    return value ? value->toFloatNth(n) : 0.0F;
}

double pzAssign::getNthDouble(std::int32_t index, std::int32_t n) const {
    const pzPrimitive* value = entry(index);
    return value ? value->toDoubleNth(n) : 0.0;
}

std::wstring pzAssign::getNthString(std::int32_t index, std::int32_t n) const {
    const pzPrimitive* value = entry(index);
    return value ? value->toStringNth(n) : std::wstring();
}

wchar_t pzAssign::getNthCharacter(std::int32_t index, std::int32_t n) const {
    const std::wstring text = getNthString(index, n);
    return text.empty() ? L'\0' : text.front();
}

// The kind is checked, so a reader that asks for the wrong kind gets null, not a bad cast.
const pzShortArray* pzAssign::getShortArray(std::int32_t index) const {
    return dynamic_cast<const pzShortArray*>(entry(index));
}

const pzLongArray* pzAssign::getLongArray(std::int32_t index) const {
    return dynamic_cast<const pzLongArray*>(entry(index));
}

const pzFloatArray* pzAssign::getFloatArray(std::int32_t index) const {
    return dynamic_cast<const pzFloatArray*>(entry(index));
}

const pzDoubleArray* pzAssign::getDoubleArray(std::int32_t index) const {
    return dynamic_cast<const pzDoubleArray*>(entry(index));
}

bool pzAssign::takeLatin1String(std::int32_t index, std::string& text) {
    auto* value = isOutOfRange(index) ? nullptr : dynamic_cast<pzStringLatin1*>(mArguments[static_cast<std::size_t>(index)].get());
    if (value == nullptr)
        return false;
    text = value->takeText();
    return true;
}

const pzFontSettings* pzAssign::getFontSettings() const {
    return mUserSettings ? mUserSettings->getFontSettings() : nullptr;
}

const pzStyleSettings* pzAssign::getStyleSettings() const {
    return mUserSettings ? mUserSettings->getStyleSettings() : nullptr;
}

void pzAssign::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0)
        return;
    const std::wstring ownPath = pzLogFile::getNewPath(path, "pzAssign");
    const auto inner = static_cast<std::int16_t>(depth - 1);
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(ownPath, mClassName);
    pzLogFile::write(L"Number of arguments: ", getNumOfArguments());
    for (const auto& argument : mArguments) {
        if (argument)
            argument->dump(inner, ownPath);
        else
            pzLogFile::writeClassHeader(ownPath + L"/NULL", L"");
    }
    pzLogFile::write(L"long argumentOffset: ", mArgumentOffset);
    pzLogFile::write(L"long fnIndex:        ", mFnIndex);
    if (getError() != nullptr)
        getError()->dump(inner, ownPath);
    pzLogFile::decreaseIndent();
}

void pzAssign::addAuxData(std::int32_t index, const std::wstring& text) {
    mAuxData[index] = text;
}

std::wstring pzAssign::getAuxData(std::int32_t index) const {
    const auto found = mAuxData.find(index);
    return found == mAuxData.end() ? std::wstring() : found->second;
}
