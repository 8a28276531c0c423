/*
 * Composes default object names out of a fixed table of type names and the numbers recorded per
 * type, and writes the counter out as text. getDefaultName puts its own prefix before whatever
 * getNextCounterID returns, so both look the type up in the same table. Neither records a number,
 * so asking twice gives the same name.
 */
#include "elements/objects/pzGObjectCounter.h"

#include "elements/objects/pzGObjectConstants.h"
#include "elements/paints/pzElementWriter.h"

#include <string>

namespace Trelvin {

// Groups have no entry, so both lookups fall back: with no number recorded, a group's default name
// is "Object #Untitled".
pzGObjectCounter::pzGObjectCounter()
    : mDefaultNames{{pzGObjectConstants::kTypeView2D, pzString(L"View")},
                    {pzGObjectConstants::kTypePath2D, pzString(L"Shape")},
                    {pzGObjectConstants::kTypeText, pzString(L"Text")},
                    {pzGObjectConstants::kTypeChart, pzString(L"Chart")}}
{
}

pzString pzGObjectCounter::getNextCounterID(std::int32_t type) const
{
    const auto name = mDefaultNames.find(type);
    std::wstring text = name == mDefaultNames.end() ? std::wstring(L"Untitled") : name->second.getText();
    const auto numbers = mNumbers.find(type);
    // The empty check protects back(), which is undefined on an empty vector. With 3 and 7
    // recorded for text objects the result is "Text7".
    if (numbers != mNumbers.end() && !numbers->second.empty())
        text += std::to_wstring(numbers->second.back());
    return pzString(text);
}

pzString pzGObjectCounter::getDefaultName(std::int32_t type) const
{
    const auto name = mDefaultNames.find(type);
    std::wstring text = name == mDefaultNames.end() ? std::wstring(L"Object") : name->second.getText();
    return pzString(text + L" #" + getNextCounterID(type).getText());
}

bool pzGObjectCounter::operator==(const pzGObjectCounter& other) const
{
    // The last id handed out counts too, so counters with equal names and numbers still differ
    // once one has given out more ids.
    return mObjectID == other.mObjectID && mDefaultNames == other.mDefaultNames && mNumbers == other.mNumbers;
}

pzString pzGObjectCounter::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzGObjectCounter", [this](pzElementWriter& w) {
        if (w.doConstants()) {
            w.constant(L"tBool", L"kAddSpaceBetweenNameAndCounter", kAddSpaceBetweenNameAndCounter);
            w.constant(L"tBool", L"kAddNumberSignBeforeCounter   ", kAddNumberSignBeforeCounter);
        }
        if (w.doVariables())
            w.variable(L"tSInt", L"mObjectID", mObjectID);
    });
}

} // namespace Trelvin
