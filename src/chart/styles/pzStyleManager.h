#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzArrowStyle;
class pzAssign;
class pzBarStyle;
class pzBorderStyle;
class pzFillStyle;
class pzLabelStyle;
class pzLineStyle;
class pzShadowStyle;
class pzSymbolStyle;
class pzUserSettings;

// The series styles of one chart. For each of eight kinds (bar, symbol, line, border,
// fill, arrow, shadow, label) it holds default styles, made at construction and cycling
// over the series, and the styles that the Styles script calls give to all series, one
// series or single items; for labels also the style of the stacked totals. The chart
// type asks it for the style of a series or an item and for the widest line, border,
// symbol and shadow.
//
// Series and item indices are 1-based (chart types add 1 to their own); series 0 stands
// for all series and -1 for the stacked totals. Series 0 and below take the defaults of
// series 1. Getters answer a record owned by the registry, to be used at once; only the
// stacked label style may be absent. Item styles reach only the items they name: the
// series getters and tests (hasLines ...) answer the series style or the default.
class pzStyleManager : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzStyleManager";

    // Both constructors throw when the error object or the default styles cannot be made;
    // the chart catches and records kOutOfMemory.
    explicit pzStyleManager(const pzUserSettings* settings);
    explicit pzStyleManager(const pzStyleManager* other); // the settings only, no styles
    ~pzStyleManager() override;
    pzStyleManager(const pzStyleManager&) = delete;
    pzStyleManager& operator=(const pzStyleManager&) = delete;

    // After all script calls, before the chart type reads: lines and borders that are never
    // drawn (shape none) get width 0.
    virtual void setUp();
    virtual void setDefaults();                    // new defaults; script styles stay
    virtual void set(const pzStyleManager* other); // the settings only
    virtual void assign(pzAssign* call);           // a call of the Styles group

    virtual void setUpBarStyles() {}
    virtual bool hasItemBarStyle(std::int32_t series) const;
    virtual const pzBarStyle* getBarStyle(std::int32_t series) const;
    virtual const pzBarStyle* getBarStyle(std::int32_t series, std::int32_t item) const;

    virtual void setUpSymbolStyles() {}
    virtual bool hasSymbols(std::int32_t series) const;
    virtual const pzSymbolStyle* getSymbolStyle(std::int32_t series) const;
    virtual const pzSymbolStyle* getSymbolStyle(std::int32_t series, std::int32_t item) const;
    virtual float getMaxSymbolSize() const;

    virtual void setUpLineStyles();
    virtual bool hasLines(std::int32_t series) const;
    virtual bool hasItemLineStyle(std::int32_t series) const;
    virtual const pzLineStyle* getLineStyle(std::int32_t series) const;
    virtual const pzLineStyle* getLineStyle(std::int32_t series, std::int32_t item) const;
    virtual float getMaxLineWidth() const;

    virtual void setUpBorderStyles();
    virtual bool hasBorders(std::int32_t series) const;
    virtual bool hasItemBorderStyle(std::int32_t series) const;
    virtual const pzBorderStyle* getBorderStyle(std::int32_t series) const;
    virtual const pzBorderStyle* getBorderStyle(std::int32_t series, std::int32_t item) const;
    virtual float getMaxBorderWidth() const;

    virtual void setUpFillStyles() {}
    virtual bool hasFills(std::int32_t series) const;
    virtual bool hasItemFillStyle(std::int32_t series) const;
    virtual const pzFillStyle* getFillStyle(std::int32_t series) const;
    virtual const pzFillStyle* getFillStyle(std::int32_t series, std::int32_t item) const;

    virtual void setUpArrowStyles() {}
    virtual bool hasArrows(std::int32_t series) const;
    virtual bool hasItemArrowStyle(std::int32_t series) const;
    virtual const pzArrowStyle* getArrowStyle(std::int32_t series) const;
    virtual const pzArrowStyle* getArrowStyle(std::int32_t series, std::int32_t item) const;

    virtual void setUpShadowStyles() {}
    virtual bool hasShadows(std::int32_t series) const;
    virtual bool hasItemShadowStyle(std::int32_t series) const;
    virtual const pzShadowStyle* getShadowStyle(std::int32_t series) const;
    virtual const pzShadowStyle* getShadowStyle(std::int32_t series, std::int32_t item) const;
    // Smallest x, smallest y, largest x, largest y offset over every shadow style, 0
    // included: the first two are never above 0, the last two never below.
    virtual void getMaxShadowOffsets(float* offsets) const;

    virtual void setUpLabelStyles() {}
    virtual bool hasLabelStyle(std::int32_t series) const; // a script label style names it
    virtual bool hasItemLabelStyle(std::int32_t series) const;
    virtual pzLabelStyle* getLabelStyle(std::int32_t series); // -1: the stacked style
    virtual const pzLabelStyle* getLabelStyle(std::int32_t series, std::int32_t item) const;
    virtual bool hasStackedLabelStyle() const { return stackedLabelStyle != nullptr; }
    virtual pzLabelStyle* getStackedLabelStyle() { return stackedLabelStyle.get(); }

    void dump(std::int16_t depth, const std::wstring& path) const;

    // The series index of the call's first argument, its item indices appended to items;
    // the argument offset does not move.
    std::int32_t getIndices(std::vector<std::int32_t>& items, pzAssign* call);

protected:
    void assignBarStyle(pzAssign* call);
    void assignSymbolStyle(pzAssign* call);
    void assignLineStyle(pzAssign* call);
    void assignBorderStyle(pzAssign* call);
    void assignFillStyle(pzAssign* call);
    void assignArrowStyle(pzAssign* call);
    void assignShadowStyle(pzAssign* call);
    void assignLabelStyle(pzAssign* call);
    void addBarStyle(std::int32_t series, const std::vector<std::int32_t>& items, pzAssign* call);
    void addSymbolStyle(std::int32_t series, const std::vector<std::int32_t>& items, pzAssign* call);
    void addLineStyle(std::int32_t series, const std::vector<std::int32_t>& items, pzAssign* call);
    void addBorderStyle(std::int32_t series, const std::vector<std::int32_t>& items, pzAssign* call);
    void addFillStyle(std::int32_t series, const std::vector<std::int32_t>& items, pzAssign* call);
    void addArrowStyle(std::int32_t series, const std::vector<std::int32_t>& items, pzAssign* call);
    void addShadowStyle(std::int32_t series, const std::vector<std::int32_t>& items, pzAssign* call);
    void addLabelStyle(std::int32_t series, const std::vector<std::int32_t>& items, pzAssign* call);
    void createStackedLabelStyle();
    bool tooManyStyles();

    void createDefaultBarStyle();
    void createDefaultSymbolStyles();
    void createDefaultLineStyles();
    void createDefaultBorderStyle();
    void createDefaultFillStyles();
    void createDefaultArrowStyle();
    void createDefaultShadowStyle();
    void createDefaultLabelStyle();

    // True, with the record's error copied into the registry's, when the script style (or
    // default style) at that 0-based position reports an error; the record stays.
    bool isBarStyleError(std::int32_t index);
    bool isDefaultBarStyleError(std::int32_t index);
    bool isSymbolStyleError(std::int32_t index);
    bool isDefaultSymbolStyleError(std::int32_t index);
    bool isLineStyleError(std::int32_t index);
    bool isDefaultLineStyleError(std::int32_t index);
    bool isBorderStyleError(std::int32_t index);
    bool isDefaultBorderStyleError(std::int32_t index);
    bool isFillStyleError(std::int32_t index);
    bool isDefaultFillStyleError(std::int32_t index);
    bool isArrowStyleError(std::int32_t index);
    bool isDefaultArrowStyleError(std::int32_t index);
    bool isShadowStyleError(std::int32_t index);
    bool isDefaultShadowStyleError(std::int32_t index);
    bool isLabelStyleError(std::int32_t index);
    bool isDefaultLabelStyleError(std::int32_t index);

private:
    struct LookupCache; // tables of the script styles for the lookups

    template <class Style> using List = std::vector<std::unique_ptr<Style>>;
    template <class Style>
    void assignKind(List<Style>& scripts, List<Style>& defaults, pzAssign* call, const wchar_t* addLocation);
    template <class Style>
    void addKind(List<Style>& scripts, const List<Style>& defaults, std::int32_t series,
                 const std::vector<std::int32_t>& items, pzAssign* call, const wchar_t* location);
    template <class Style> void createDefaults(List<Style>& defaults, const wchar_t* location);
    template <class Style> bool isRecordError(const List<Style>& list, std::int32_t index);
    void invalidateLookups(); // after any change of the script styles

    std::wstring className;
    const pzUserSettings* userSettings = nullptr; // not owned: the chart's settings
    std::int32_t maxNumOfStyles = -1;             // no limit
    std::int32_t numOfStyles = 0;
    List<pzBarStyle> defaultBarStyles;
    List<pzSymbolStyle> defaultSymbolStyles;
    List<pzLineStyle> defaultLineStyles;
    List<pzBorderStyle> defaultBorderStyles;
    List<pzFillStyle> defaultFillStyles;
    List<pzArrowStyle> defaultArrowStyles;
    List<pzShadowStyle> defaultShadowStyles;
    List<pzLabelStyle> defaultLabelStyles;
    List<pzBarStyle> barStyles;
    List<pzSymbolStyle> symbolStyles;
    List<pzLineStyle> lineStyles;
    List<pzBorderStyle> borderStyles;
    List<pzFillStyle> fillStyles;
    List<pzArrowStyle> arrowStyles;
    List<pzShadowStyle> shadowStyles;
    List<pzLabelStyle> labelStyles;
    std::unique_ptr<pzLabelStyle> stackedLabelStyle;
    mutable std::unique_ptr<LookupCache> lookups; // none: the lookups scan the lists
};

// Defined here, not in a source file: the script assignment instantiates it for every kind.
template <class Style> bool pzStyleManager::isRecordError(const List<Style>& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() ||
        !list[static_cast<std::size_t>(index)]->isError())
        return false;
    setError(list[static_cast<std::size_t>(index)]->getError());
    return true;
}

