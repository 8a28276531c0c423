#pragma once

#include "chart/styles/pzStyle.h"
#include "graphics/pzBasicPaint.h"
#include "text/pzBasicSymbol.h"

#include <cstdint>
#include <memory>

class pzArrowSymbol;
class pzAssign;
class pzSymbol;
class pzTextSymbol;
class pzTextureSymbol;

// The marker symbol of a series, drawn at its data points and in its legend entry. By
// default series n takes basic symbol type ((n - 1) mod 12) + 1, size 9, in the n-th
// series colour; series 0 and below take the symbol of series 1. A symbol of another kind
// (arrow, text, picture) is kept as that kind.
class pzSymbolStyle : public pzStyle {
public:
    static constexpr const wchar_t* kClassName = L"pzSymbolStyle";
    static constexpr std::int16_t kNumOfDefaultStyles = 12;
    static constexpr std::int16_t kDefaultType = pzBasicSymbol::kCross;
    static constexpr float kDefaultSize = 9.0f;
    static constexpr std::int16_t kDefaultPattern = pzBasicPaint::kNoPattern;
    static constexpr const auto& kDefaultColors = pzStyle::kSeriesColors;

    // Each constructor throws when the record ends in error.
    pzSymbolStyle(const pzUserSettings* settings, std::int32_t series);
    explicit pzSymbolStyle(const pzSymbolStyle* other);
    explicit pzSymbolStyle(pzAssign* call); // takes the call's user settings
    ~pzSymbolStyle() override;

    void dump(std::int16_t depth, const std::wstring& path) const override;
    virtual void set(const pzSymbolStyle* other);   // none: the default symbol
    virtual void assign(pzAssign* call);            // the default symbol, then the call
    virtual void setSymbol(const pzSymbol* source); // a copy of its kind; none: the default
    virtual const pzSymbol* getSymbol() const { return symbol.get(); }
    virtual bool hasSymbol() const;
    virtual float getMaxSize() const; // 0 without a symbol

    void createBasicSymbol();
    void createBasicSymbol(const pzBasicSymbol* source);
    void createArrowSymbol(const pzArrowSymbol* source);
    void createTextSymbol(const pzTextSymbol* source);
    void createTextureSymbol(const pzTextureSymbol* source);
    void deleteSymbol();
    bool isSymbolError();

private:
    std::wstring className;
    std::unique_ptr<pzSymbol> symbol;
};
