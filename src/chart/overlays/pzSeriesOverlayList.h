#pragma once

#include "errors/pzError.h"
#include "errors/pzErrorOwner.h"
#include "script/pzAssign.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAxisManager;
class pzDataManager;
class pzUserSettings;

// The list that an overlay manager keeps of settings per series (drop lines, error bars):
// position 0 is the all-series template (series 0), made with the manager; every further
// entry belongs to one series (counted from 1) and starts as a copy of the template when a
// call first names that series. A call for series 0 reaches the template and every entry
// that exists at that moment. While the template is the only entry it serves every series;
// once a series has been named, only named series are drawn.
//
// Item needs: Item(const pzUserSettings*, std::int32_t series), set(const Item*),
// bool assign(pzAssign*), getSeriesIndex(), setSeriesIndex(), setUp(data, axes) and the
// error interface.
template <class Item>
class pzSeriesOverlayList : public pzErrorOwner {
public:
    static constexpr std::int32_t kAllSeriesIndices = 0;

    const pzUserSettings* getUserSettings() const { return mUserSettings; }
    bool hasItems() const { return !mItems.empty(); }
    std::int32_t getNumOfItems() const { return static_cast<std::int32_t>(mItems.size()); }
    Item* getNthItem(std::int32_t i) const {
        return i >= 0 && i < getNumOfItems() ? mItems[static_cast<std::size_t>(i)].get() : nullptr;
    }
    bool hasItem(std::int32_t series) const { return find(series) != nullptr; }
    // The entry of the series; the template when the series has none.
    Item* getItem(std::int32_t series) const {
        Item* item = find(series);
        return item != nullptr ? item : getNthItem(0);
    }
    // Takes over the error of the entry at that position; false when it has none.
    bool isError(std::int32_t position) {
        const Item* item = getNthItem(position);
        if (item == nullptr || !item->isError())
            return false;
        setError(item->getError());
        return true;
    }
    using pzErrorOwner::isError;

    void setUp(const pzDataManager* data, const pzAxisManager* axes) {
        for (auto& item : mItems)
            item->setUp(data, axes);
    }

    void addItem(std::int32_t series) {
        try {
            auto item = std::make_unique<Item>(mUserSettings, series);
            if (!mItems.empty()) {
                item->set(mItems.front().get());
                if (!item->isError())
                    item->setSeriesIndex(series);
            }
            mItems.push_back(std::move(item));
            isError(getNumOfItems() - 1);
        } catch (...) {
            setError(pzError::kOutOfMemory, mClassName + mAddLocation);
        }
    }

    // The first argument at the call's offset is the series (none: all series); the entries
    // then read the rest of the call from the same offset.
    void assign(pzAssign* call) {
        const std::int32_t series = call->getLong(call->getArgumentOffset(), kAllSeriesIndices);
        call->moveArgumentOffset(1);
        if (series == kAllSeriesIndices) {
            const std::int32_t offset = call->getArgumentOffset();
            for (std::int32_t i = 0; i < getNumOfItems(); ++i) {
                mItems[static_cast<std::size_t>(i)]->assign(call);
                if (isError(i))
                    return;
                call->setArgumentOffset(offset);
            }
            return;
        }
        if (!hasItem(series)) {
            addItem(series);
            if (isError())
                return;
        }
        Item* item = getItem(series);
        if (!item->assign(call))
            return;
        setError(item->getError());
    }

    // Lets the entries of one series (counted from 0) draw. The template draws for a series
    // without taking part in the manager's error: a series it cannot serve simply gets none.
    template <class Draw>
    void drawSeries(std::int32_t series, Draw draw) {
        const std::int32_t s = series + 1;
        if (mItems.size() == 1) {
            Item& item = *mItems.front();
            const std::int32_t saved = item.getSeriesIndex();
            item.resetError();
            item.setSeriesIndex(s);
            draw(item);
            item.setSeriesIndex(saved);
            item.resetError();
            return;
        }
        for (std::int32_t i = 1; i < getNumOfItems(); ++i) {
            Item& item = *mItems[static_cast<std::size_t>(i)];
            if (item.getSeriesIndex() != s)
                continue;
            draw(item);
            if (isError(i))
                return;
        }
    }

protected:
    pzSeriesOverlayList(const pzUserSettings* settings, std::wstring className, std::wstring addLocation)
        : mClassName(std::move(className)), mAddLocation(std::move(addLocation)), mUserSettings(settings) {}

    // Empties the list and makes a fresh template.
    void makeTemplate() {
        mItems.clear();
        try {
            mItems.push_back(std::make_unique<Item>(mUserSettings, kAllSeriesIndices));
        } catch (...) {
            setError(pzError::kOutOfMemory, mClassName + L"/setDefaults/1");
        }
    }
    void setUserSettings(const pzUserSettings* settings) { mUserSettings = settings; }
    const std::vector<std::unique_ptr<Item>>& items() const { return mItems; }

    std::wstring mClassName;
    std::wstring mAddLocation;

private:
    Item* find(std::int32_t series) const {
        for (const auto& item : mItems)
            if (item->getSeriesIndex() == series)
                return item.get();
        return nullptr;
    }

    const pzUserSettings* mUserSettings = nullptr;   // not owned
    std::vector<std::unique_ptr<Item>> mItems;
};
