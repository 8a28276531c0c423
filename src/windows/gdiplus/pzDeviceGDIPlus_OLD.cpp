#include "windows/gdiplus/pzDeviceGDIPlus_OLD.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "io/pzExternal.h"
#include "settings/pzFontSettings.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzUserSettings.h"
#include "text/pzFontOLD.h"
#include "windows/io/pzWriteClipboardWIN.h"
#include "windows/io/pzWriteFileWIN.h"
#include "windows/io/pzWriteStreamWIN.h"

#include "windows/gdiplus/GdiPlusGdi.h"
#include "windows/gdiplus/GdiPlusGraphics.h"

#include <cmath>

namespace {

using namespace Gdiplus;

// The page unit of every drawing context on the device's own surfaces and renderings.
constexpr Unit kPixelPageUnit = UnitPixel;

const Color kOpaqueBlack(255, 0, 0, 0);
const Color kTransparentWhite(0, 255, 255, 255);

} // namespace

pzDeviceGDIPlus_OLD::pzDeviceGDIPlus_OLD(const pzUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings) {}

// The order matters to the drawing interface: tools before the surfaces they were used on,
// the drawing context before the memory context its metafile refers to.
pzDeviceGDIPlus_OLD::~pzDeviceGDIPlus_OLD() {
    deleteTools();
    mGraphics.reset();
    mBitmap.reset();
    mMetafile.reset();
    deleteStreams();
    if (mMemoryDC)
        DeleteDC(mMemoryDC);
    mTargets.clear();
}

void pzDeviceGDIPlus_OLD::deleteTools() {
    mFont.reset();
    mSolidBrush.reset();
    mHatchBrush.reset();
    mLinearGradientBrush.reset();
    mPathGradientBrush.reset();
    mTextureBrush.reset();
    mPen.reset();
}

void pzDeviceGDIPlus_OLD::deleteStreams() {
    for (auto& stream : mStreams)
        stream.reset();
}

// Targets ---------------------------------------------------------------------------------------

// The Windows file and clipboard sinks: they name files by the file flag and put the
// picture on the clipboard as an enhanced metafile and a bitmap.
void pzDeviceGDIPlus_OLD::addTarget(std::int16_t kind) {
    if (kind == pzExternal::kClipboard)
        mTargets.push_back(std::make_unique<pzWriteClipboardWIN>());
    else if (kind == pzExternal::kFile)
        mTargets.push_back(std::make_unique<pzWriteFileWIN>());
    else
        return;
    if (mTargets.back()->isError())
        setError(mTargets.back()->getError());
}

pzWriteExternal* pzDeviceGDIPlus_OLD::getLastTarget() const {
    return mTargets.empty() ? nullptr : mTargets.back().get();
}

// Streams -----------------------------------------------------------------------------------------

std::int32_t pzDeviceGDIPlus_OLD::getNumOfStreams() const {
    std::int32_t count = 0;
    for (const bool on : kOutputStreams)
        count += on ? 1 : 0;
    return count;
}

pzWriteStream* pzDeviceGDIPlus_OLD::getNthStream(std::int32_t n) const {
    if (n < 0)
        return nullptr;
    for (std::size_t slot = 0; slot < kNumOfOutputStreams; ++slot) {
        if (!kOutputStreams[slot])
            continue;
        if (n == 0)
            return mStreams[slot].get();
        --n;
    }
    return nullptr;
}

// Open and close ----------------------------------------------------------------------------------

void pzDeviceGDIPlus_OLD::createMemoryDC() {
    if (mMemoryDC)
        DeleteDC(mMemoryDC);
    mMemoryDC = nullptr;
    HDC screen = GetDC(nullptr);
    if (screen) {
        mMemoryDC = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
    }
    if (!mMemoryDC)
        setError(pzError::kOutOfMemory, at(L"/open/1"));
}

// The surface is as many whole pixels as the drawing is wide and high; a surface the
// drawing interface refuses (too large) is an error, never a silent blank picture.
void pzDeviceGDIPlus_OLD::createSurface() {
    mGraphics.reset();
    if (getIsBitmap()) {
        mBitmap.reset();
        const double w = std::floor(static_cast<double>(getWidth()));
        const double h = std::floor(static_cast<double>(getHeight()));
        if (!(w >= 1 && h >= 1 && w <= Bitmap::kMaxSide && h <= Bitmap::kMaxSide)) {
            setError(pzError::kOutOfMemory, at(L"/open/2"));
            return;
        }
        auto bitmap = std::make_unique<Bitmap>(static_cast<INT>(w), static_cast<INT>(h), PixelFormat32bppARGB);
        if (bitmap->GetLastStatus() != Ok) {
            setError(pzError::kOutOfMemory, static_cast<std::int16_t>(bitmap->GetLastStatus()), at(L"/open/3"));
            return;
        }
        mBitmap = std::move(bitmap);
        mGraphics = std::make_unique<Graphics>(mBitmap.get());
        mGraphics->Clear(kTransparentWhite);
    } else {
        mMetafile.reset();
        const RectF frame{0, 0, getWidth(), getHeight()};
        auto metafile =
            std::make_unique<Metafile>(mMemoryDC, frame, MetafileFrameUnitPixel, EmfTypeEmfPlusDual, kMetafileDescription);
        if (metafile->GetLastStatus() != Ok) {
            setError(pzError::kOutOfMemory, static_cast<std::int16_t>(metafile->GetLastStatus()), at(L"/open/4"));
            return;
        }
        mMetafile = std::move(metafile);
        mGraphics = std::make_unique<Graphics>(mMetafile.get());
    }
    if (mGraphics->GetLastStatus() != Ok) {
        mGraphics.reset();
        setError(pzError::kOutOfMemory, at(L"/open/5"));
        return;
    }
    mGraphics->SetPageUnit(kPixelPageUnit);
}

void pzDeviceGDIPlus_OLD::setUpRendering() {
    const pzRenderingSettings* rendering = mUserSettings ? mUserSettings->getRenderingSettings() : nullptr;
    const bool shapes = !rendering || rendering->getShapeAntialiasing() == pzRenderingSettings::kOn;
    const bool text = !rendering || rendering->getTextAntialiasing() == pzRenderingSettings::kOn;
    const bool fractional = rendering && rendering->getFractionalMetrics() == pzRenderingSettings::kOn;
    mGraphics->SetSmoothingMode(shapes ? SmoothingModeAntiAlias : SmoothingModeNone);
    mGraphics->SetTextRenderingHint(text ? TextRenderingHintAntiAlias : TextRenderingHintSingleBitPerPixelGridFit);
    setUseFractionalMetrics(fractional);
    mGraphics->SetInterpolationMode(InterpolationModeHighQualityBilinear);
}

void pzDeviceGDIPlus_OLD::open() {
    createMemoryDC();
    if (isError())
        return;
    createSurface();
    if (isError())
        return;
    setUpRendering();
    deleteTools();
    mPen = std::make_unique<Pen>(kOpaqueBlack, 1.0f);
    mSolidBrush = std::make_unique<SolidBrush>(kOpaqueBlack);
    setUpDefaultFont();
    setUpDefaultPen();
    resetSolidBrush();
}

// Ending the drawing context completes a recorded metafile before anything is made of it.
void pzDeviceGDIPlus_OLD::close() {
    mGraphics.reset();
    mIsFlattened = false;
    setUpStreams();
    if (isError())
        return;
    writeToTargets();
}

// Fonts ---------------------------------------------------------------------------------------------

// The settings' Windows font; a family that is not installed becomes the generic
// sans-serif family (the drawing interface's own fallback).
void pzDeviceGDIPlus_OLD::setUpDefaultFont() {
    mFont.reset();
    const pzFontSettings* settings = mUserSettings ? mUserSettings->getFontSettings() : nullptr;
    const std::wstring name = settings ? settings->getNameWinOS() : pzFontSettings::kDefaultFontNameWinOS;
    const float size = settings ? settings->getSizeWinOS() : pzFontSettings::kDefaultSizeWinOS;
    const std::int16_t style = settings ? settings->getStyleWinOS() : pzFontSettings::kDefaultStyleWinOS;
    mFont = std::make_unique<Font>(name.c_str(), size, style, UnitPixel);
}

// A family that is not installed falls back to the default font's family at the font's
// own size and style, so that its text still shows where it was measured.
void pzDeviceGDIPlus_OLD::setUpFontFromFont(pzFontOLD* font) {
    mFont.reset();
    const std::wstring name = font->getName();
    const FontFamily family(name.c_str());
    if (family.GetLastStatus() == Ok) {
        mFont = std::make_unique<Font>(&family, font->getSize(), font->getStyle(), UnitPixel);
        return;
    }
    const pzFontSettings* settings = mUserSettings ? mUserSettings->getFontSettings() : nullptr;
    const std::wstring fallback = settings ? settings->getNameWinOS() : pzFontSettings::kDefaultFontNameWinOS;
    mFont = std::make_unique<Font>(fallback.c_str(), font->getSize(), font->getStyle(), UnitPixel);
}

void pzDeviceGDIPlus_OLD::setUpFont(pzFontOLD* font) {
    if (font)
        setUpFontFromFont(font);
    else
        setUpDefaultFont();
}

void pzDeviceGDIPlus_OLD::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzDeviceGDIPlus_OLD");
    pzLogFile::write(L"short mBrushKind: ", mBrushKind);
    for (const auto& target : mTargets)
        target->dump(static_cast<std::int16_t>(level - 1), scope.getPath());
    pzDevice_OLD::dump(static_cast<std::int16_t>(level - 1), scope.getPath());
}
