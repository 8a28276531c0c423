/*
 * Implements the parts of a search request that can throw or write text. The current selection
 * rectangle is the top of a stack, and both stack calls pass their own name along so that an
 * exception tells which one failed. serialize writes the constants and the members as the writer
 * asks for them, then the base block.
 */
#include "elements/objects/pzTaskGObjectSearch.h"

#include "elements/paints/pzElementWriter.h"

#include <string>

namespace Trelvin {

namespace {
// The name that headings and exceptions give for this source.
constexpr const char* kSourceFile = "pzTaskGObjectSearch";
} // namespace

pzTaskGObjectSearch::pzTaskGObjectSearch(const pzRect2D& selectionRect, std::int32_t variantID,
                                         bool performExtendedSearch, bool mustEnclose)
    : mMustEnclose(mustEnclose), mPerformExtendedSearch(performExtendedSearch), mSelectionRect(selectionRect),
      mVariantID(variantID)
{
}

// Throws once the stack has been popped empty. The reference points into the stack, so copy the
// rectangle if it is needed after a push or pop.
const pzRect2D& pzTaskGObjectSearch::getSelectionRect() const
{
    return mSelectionRect.top("getSelectionRect", kSourceFile);
}

void pzTaskGObjectSearch::addSelectionRect(const pzRect2D& rect)
{
    mSelectionRect.push(rect, "addSelectionRect", kSourceFile);
}

pzString pzTaskGObjectSearch::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kSourceFile, [this](pzElementWriter& w) {
        if (w.doConstants()) {
            // The names are padded to the 25 characters of kBoundsHorizontalMidPoint, the longest,
            // so a longer new constant means padding them all again.
            w.constant(L"tSInt", L"kMultipleObjects         ", kMultipleObjects);
            w.constant(L"tSInt", L"kNone                    ", kNone);
            w.constant(L"tSInt", L"kSingleObject            ", kSingleObject);
            w.constant(L"tSInt", L"kObjectVertex            ", kObjectVertex);
            w.constant(L"tSInt", L"kBoundsCornerPoint       ", kBoundsCornerPoint);
            w.constant(L"tSInt", L"kBoundsVerticalMidPoint  ", kBoundsVerticalMidPoint);
            w.constant(L"tSInt", L"kBoundsHorizontalMidPoint", kBoundsHorizontalMidPoint);
            w.constant(L"tSInt", L"kBoundsCenterPoint       ", kBoundsCenterPoint);
        }
        if (w.doVariables()) {
            w.variable(L"tBool", L"mMustEnclose          ", mMustEnclose);
            w.variable(L"tBool", L"mPerformExtendedSearch", mPerformExtendedSearch);
            w.variable(L"tSInt", L"mVariantID            ", mVariantID);
            w.variable(L"tSInt", L"mResultFlag           ", mResultFlag);
            w.variable(L"std::vector<pzRect2D>", L"mSelectionRect", mSelectionRect.rects());
            // Writes one variable per hit: the lists {7} and {12} come out as mObjectID[0] and
            // mObjectID[1]. Without hits nothing is written here.
            for (std::size_t i = 0; i < mObjectIDs.size(); ++i) {
                // The string must be a named local, because c_str() points into it during the call
                // below.
                const std::wstring name = L"mObjectID[" + std::to_wstring(i) + L"]";
                w.variable(L"std::vector<tSInt>", name.c_str(), mObjectIDs[i]);
            }
        }
        w.nest(static_cast<const pzTaskABC&>(*this));
    });
}

} // namespace Trelvin
