/*
 * Carries the settings of a search one way and the ids it found the other. The first rectangle,
 * the variant and the two options are given at construction. While the search runs, rectangles are
 * pushed and popped and ids are added; the caller then reads the ids back from the same task.
 */
#pragma once

#include "elements/objects/pzRectStack.h"
#include "elements/objects/pzTaskABC.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

// Collects the ids of the objects the top selection rectangle hits (or encloses), one
// single-id list per hit in the order they were tested.
class pzTaskGObjectSearch : public pzTaskABC {
public:
    // Negative, so a test for a result must compare with kNone and not ask for a value above 0.
    static constexpr std::int32_t kMultipleObjects = -1;
    static constexpr std::int32_t kNone = 0;
    static constexpr std::int32_t kSingleObject = 1;
    static constexpr std::int32_t kObjectVertex = 2;
    static constexpr std::int32_t kBoundsCornerPoint = 3;
    static constexpr std::int32_t kBoundsVerticalMidPoint = 4;
    static constexpr std::int32_t kBoundsHorizontalMidPoint = 5;
    static constexpr std::int32_t kBoundsCenterPoint = 6;

    pzTaskGObjectSearch(const pzRect2D& selectionRect, std::int32_t variantID, bool performExtendedSearch,
                        bool mustEnclose);

    std::int32_t getClassID() const override { return pzTaskConstants::kTaskGObjectSearch; }
    bool getMustEnclose() const { return mMustEnclose; }
    bool getPerformExtendedSearch() const { return mPerformExtendedSearch; }
    std::int32_t getVariantID() const { return mVariantID; }
    std::int32_t getResultFlag() const { return mResultFlag; }
    // The outer index is the order of the addObjectID calls. The reference is to the task's own
    // list, so it shows later additions and ends with the task.
    const std::vector<std::vector<std::int32_t>>& getObjectIDs() const { return mObjectIDs; }
    // Views stop visiting further children once this is true; an extended search never is.
    bool wasSuccessful() const { return !mPerformExtendedSearch && mResultFlag != kNone; }

    const pzRect2D& getSelectionRect() const;
    void addSelectionRect(const pzRect2D& rect);
    // Must follow each addSelectionRect once its rectangle is done with. The bottom rectangle can
    // be popped too, after which getSelectionRect throws.
    void removeSelectionRect() { mSelectionRect.pop(); }
    std::size_t getNumOfSelectionRects() const { return mSelectionRect.rects().size(); }
    // Puts id in a list of its own, so adding 7 and then 12 gives {{7}, {12}}; repeated ids are
    // kept.
    void addObjectID(std::int32_t id) { mObjectIDs.push_back({id}); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    bool mMustEnclose;
    bool mPerformExtendedSearch;
    pzRectStack mSelectionRect;
    std::int32_t mVariantID;
    std::vector<std::vector<std::int32_t>> mObjectIDs;
    std::int32_t mResultFlag = kNone;
};

} // namespace Trelvin
