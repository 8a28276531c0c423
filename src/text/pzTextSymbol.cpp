/*
 * Presents an owned text block as a symbol. The text does its own layout and drawing, while
 * setText carries its measured size over into the symbol's dimension and offsets so that the block
 * is centred. The text can be null after a failed creation, so methods test it before use, and
 * errors of the text are copied to the symbol.
 */
#include "text/pzTextSymbol.h"

#include "base/pzLogFile.h"
#include "base/pzString.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"

#include <stdexcept>

pzTextSymbol::pzTextSymbol(const pzUserSettings* settings) : pzSymbol(settings), mClassName(kClassName) {
    setUserSettings(settings);
    createText();
    if (!isError()) {
        pzSymbol::setDefaults();
        mText->setDefaults();
    }
}

// Only the user settings are taken from the call; its arguments are not read, and assign likewise
// just restores defaults.
pzTextSymbol::pzTextSymbol(pzAssign* call) : pzTextSymbol(call->getUserSettings()) {}

pzTextSymbol::pzTextSymbol(const pzTextSymbol& other) : pzSymbol(other.getUserSettings()), mClassName(kClassName) {
    // The text must exist before set, which gives up when there is none to copy into.
    createText();
    if (!isError())
        set(other);
}

pzTextSymbol::pzTextSymbol(const pzTextSymbol* other) : pzTextSymbol(*other) {}

pzTextSymbol::~pzTextSymbol() = default;

std::int32_t pzTextSymbol::getID() const { return pzGObjectOLD::kTextSymbol; }

void pzTextSymbol::createText() {
    mText.reset();
    try {
        mText = std::make_unique<pzTextOLD>(getUserSettings());
    } catch (...) {
        setError(pzError::kOutOfMemory, mClassName + L"/createText/1");
    }
}

void pzTextSymbol::deleteText() { mText.reset(); }

void pzTextSymbol::setDefaults() {
    pzSymbol::setDefaults();
    if (mText != nullptr)
        mText->setDefaults();
}

void pzTextSymbol::assign(pzAssign*) { setDefaults(); }

void pzTextSymbol::set(const pzTextSymbol& other) {
    if (&other == this)
        return;
    if (!setSymbolBase(other) || mText == nullptr)
        return;
    // A source without a text resets this one to defaults instead of leaving old contents.
    if (other.mText == nullptr) {
        mText->setDefaults();
        return;
    }
    mText->set(other.mText.get());
    if (mText->isError())
        setError(mText->getError());
}

// Null restores the defaults here, whereas the text's own set ignores null.
void pzTextSymbol::set(const pzTextSymbol* other) {
    if (other == nullptr)
        setDefaults();
    else
        set(*other);
}

void pzTextSymbol::setText(const pzTextOLD* text) {
    if (mText == nullptr)
        return;
    // A null argument changes nothing in the text, and the size and offsets below are then derived
    // from its present contents.
    mText->set(text);
    if (mText->isError()) {
        setError(mText->getError());
        return;
    }
    pzFontOLD* font = getFont();
    const float ascent = font != nullptr ? font->getAscent() : 0.0f;
    float size[2];
    mText->getDimension(size);
    setDimension(size[0], size[1]);
    // Centres a left-aligned baseline text on the symbol's position. A block of 60 by 20 with an
    // ascent of 15 gets offsets -30 and 5, so it spans -30 to 30 across and -10 to 10 down.
    setOffsets(-0.5f * size[0], -0.5f * size[1] + ascent);
}

std::wstring pzTextSymbol::getString() const { return mText != nullptr ? mText->getOutputString() : std::wstring(); }

pzFontOLD* pzTextSymbol::getFont() const { return mText != nullptr ? mText->getFont() : nullptr; }

// May trigger a layout of the text although this method is const.
float pzTextSymbol::getMaxSize() const { return mText != nullptr ? mText->getMaxDimension() : 0.0f; }

bool pzTextSymbol::getSpecs(pzObjectSpecs* specs) { return pick(specs); }

void pzTextSymbol::draw(pzDevice_OLD* device) {
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

// The text's own shadow counts only when the symbol has one.
void pzTextSymbol::drawShadowOnly(pzDevice_OLD* device) {
    if (getIsVisible() && hasShadow() && mText != nullptr)
        mText->drawShadowOnly(device);
}

void pzTextSymbol::drawWithoutShadow(pzDevice_OLD* device) {
    // The text applies its own visibility test as well, so both it and the symbol have to be
    // visible.
    if (getIsVisible() && mText != nullptr)
        mText->drawWithoutShadow(device);
}

void pzTextSymbol::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzTextSymbol");
    pzSymbol::dump(indent, scope.getPath());
}
