// The graphic-object base with its per-variant records, the animation and behavior records
// with their shared elements, and the object counter.
#include "base/pzSerialize.h"
#include "elements/objects/pzAnimationABC.h"
#include "elements/objects/pzBehaviorABC.h"
#include "elements/objects/pzGObjectABC.h"
#include "elements/objects/pzGObjectCounter.h"
#include "pzElementTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Trelvin;
using pzelementtest::kIndexOutOfRange;
using pzelementtest::text;
using pzelementtest::thrown;

namespace {

// The smallest concrete object: its overrides give an undefined class id and do nothing on draw or
// search, so whatever the tests below see comes from the record handling of the base class.
class Plain : public pzGObjectABC {
public:
    std::int32_t getClassID() const override { return pzGObjectConstants::kTypeUndefined; }
    void draw(pzTaskGObjectDraw&) const override {}
    void search(pzTaskGObjectSearch&) const override {}
};

// Counts live elements, so a double destruction or a leak shows in the count (and under
// AddressSanitizer).
struct CountedAnimation : pzAnimationABC {
    static int live;
    // Counts up in the default constructor alone. A copied element would lower the count on
    // destruction without having raised it, so the tests hand elements over by unique_ptr and copy
    // the records around them instead.
    CountedAnimation() { ++live; }
    // The override compiles because the base destructor is virtual, which is also what lets
    // deletion through a base pointer reach this decrement.
    ~CountedAnimation() override { --live; }
};
int CountedAnimation::live = 0;

struct CountedBehavior : pzBehaviorABC {
    static int live;
    CountedBehavior() { ++live; }
    ~CountedBehavior() override { --live; }
};
int CountedBehavior::live = 0;

} // namespace

// A getter looks for the requested variant, then for the default one, and throws when it finds
// neither. The has methods answer for the exact variant, so they can say false where the getter
// still succeeds.
TEST(pzObjectBase, VariantRecordsFallBackToTheDefaultVariant)
{
    Plain object;
    EXPECT_EQ(object.getObjectID(), -1);
    EXPECT_FALSE(object.hasGeometry(0));

    struct Case {
        const char* operation;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"getGeometry", [&] { object.getGeometry(0); }},
        {"getAppearance", [&] { object.getAppearance(4); }},
        {"getAnimation", [&] { object.getAnimation(-3); }},
        {"getBehavior", [&] { object.getBehavior(12); }},
    };
    // The exception names the variant that was asked for, not the default tried after it:
    // getAppearance(4) reports 4. Entries pair with the cases by index, so both lists must keep
    // the same length and order.
    const char* details[] = {"0", "4", "-3", "12"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].operation);
        const pzelementtest::Thrown t = thrown(cases[i].call);
        EXPECT_EQ(t.code, kIndexOutOfRange);
        EXPECT_EQ(t.operation, cases[i].operation);
        EXPECT_EQ(t.detail, details[i]);
    }

    pzGObjectAppearance fallback;
    // One paint makes the fallback recognizable, since a fresh appearance has none and would give
    // a count of 0 below.
    fallback.addFillPaint(pzPaint());
    object.setAppearance(fallback, pzGObjectConstants::kVariantDefault);
    EXPECT_FALSE(object.hasAppearance(7));
    EXPECT_EQ(object.getAppearance(7).getNumOfFillPaints(), 1U);

    pzGObjectGeometry g, h;
    h.addPath(pzPath2D());
    object.setGeometry(g, 7);
    // A second set on the same variant replaces the first record. The empty g would give 0 paths,
    // so the count of 1 below proves that h took its place.
    object.setGeometry(h, 7);
    EXPECT_TRUE(object.hasGeometry(7));
    EXPECT_FALSE(object.hasGeometry(0));
    EXPECT_EQ(object.getGeometry(7).getNumOfPaths(), 1U);
    // Variant 7 is no substitute for 8: the fallback goes to the default variant, which still has
    // no geometry here.
    EXPECT_NE(thrown([&] { object.getGeometry(8); }).code, 0);
}

TEST(pzObjectBase, CopiesShareAnimationAndBehaviorElements)
{
    EXPECT_EQ(pzGObjectAnimation(), pzGObjectAnimation());
    {
        // Declared outside the inner block so that the source outlives the records it was filled
        // from and becomes the last holder of their elements.
        Plain source;
        {
            pzGObjectAnimation animation;
            animation.setElement(pzGObjectAnimation::kAnimationID1, std::make_unique<CountedAnimation>());
            pzGObjectBehavior behavior;
            behavior.setElement(pzGObjectBehavior::kBehaviorID2, std::make_unique<CountedBehavior>());
            source.setAnimation(animation, 0);
            source.setBehavior(behavior, 0);
            EXPECT_EQ(source.getAnimation(0), animation);   // the same element, not an equal one
            pzGObjectAnimation other;
            // An element of the same type in the same slot still makes the records unequal,
            // because comparison goes by the identity of the element.
            other.setElement(pzGObjectAnimation::kAnimationID1, std::make_unique<CountedAnimation>());
            EXPECT_NE(other, animation);
        }
        // Two animation elements were built. The one in other died with the block, while the
        // source keeps the first alive although the local record is gone: 2 - 1 = 1.
        EXPECT_EQ(CountedAnimation::live, 1);
        EXPECT_EQ(CountedBehavior::live, 1);

        auto copy = std::make_unique<Plain>(source);
        EXPECT_EQ(copy->getAnimation(0), source.getAnimation(0));
        // Destroying the copy gives up its share of the element. A copy that took sole ownership
        // would bring the count to 0 here and leave the source with a dangling element.
        copy.reset();
        EXPECT_EQ(CountedAnimation::live, 1);   // the source still holds it
        EXPECT_NE(source.getAnimation(0).getElement(pzGObjectAnimation::kAnimationID1), nullptr);

        pzGObjectBehavior emptied = source.getBehavior(0);
        // Despite its name, deleteBehaviors drops this record's hold on the element; the source's
        // record still refers to it, so the count stays at 1.
        emptied.deleteBehaviors();
        EXPECT_EQ(emptied.getNumOfElements(), 0U);
        EXPECT_EQ(CountedBehavior::live, 1);
    }
    // Zero means that the last holder destroyed each element once; a leak would leave 1 and a
    // double destruction could show as -1.
    EXPECT_EQ(CountedAnimation::live, 0);
    EXPECT_EQ(CountedBehavior::live, 0);
}

TEST(pzObjectCounter, IdsAndDefaultNames)
{
    pzGObjectCounter counter;
    EXPECT_EQ(counter, pzGObjectCounter());
    // The first id handed out is 2, not 0 or 1. Handing out ids changes the counter's state, which
    // is why it no longer equals a new one below.
    EXPECT_EQ(counter.getNewObjectID(), 2);
    EXPECT_EQ(counter.getNewObjectID(), 3);
    EXPECT_NE(counter, pzGObjectCounter());

    struct Case {
        std::int32_t type;
        const char* name;
        const char* next;
    };
    // A default name is a word for the type, a space, a number sign and the text of
    // getNextCounterID: Shape, then #Shape. Types without a word of their own share Object and
    // Untitled; the last two rows repeat the same result, so asking does not move the text on.
    for (const Case& c : {Case{pzGObjectConstants::kTypeChart, "Chart #Chart", "Chart"},
                          Case{pzGObjectConstants::kTypeView2D, "View #View", "View"},
                          Case{pzGObjectConstants::kTypePath2D, "Shape #Shape", "Shape"},
                          Case{pzGObjectConstants::kTypeText, "Text #Text", "Text"},
                          Case{pzGObjectConstants::kTypeGroup, "Object #Untitled", "Untitled"},
                          Case{pzGObjectConstants::kTypeUndefined, "Object #Untitled", "Untitled"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(counter.getDefaultName(c.type)), c.name);
        EXPECT_EQ(text(counter.getNextCounterID(c.type)), c.next);
    }

    const std::string block =
        text(counter.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesAndConstants, 1, 0, pzString()));
    // The spaces belong to the check: names with their colon are padded to 32 characters, so the
    // 31 of this one take one space and the 28 of the next take four.
    EXPECT_NE(block.find("   const tBool kAddSpaceBetweenNameAndCounter: true"), std::string::npos) << block;
    EXPECT_NE(block.find("   const tBool kAddNumberSignBeforeCounter:    true"), std::string::npos) << block;
    EXPECT_NE(block.find("mObjectID"), std::string::npos) << block;
}

TEST(pzObjectBase, SerializesEveryVariantRecordAsXML)
{
    Plain object;
    object.setObjectID(4);
    // The two records sit in different variants, 0 and 2, so finding both in the output shows that
    // the writer is not limited to the default variant. The shadow is nested inside the appearance
    // and proves that sublevels are written too.
    object.setGeometry(pzGObjectGeometry(), 0);
    object.setAppearance(pzGObjectAppearance(), 2);
    const std::string xml =
        text(object.serialize(pzSerialize::kTargetXML, pzSerialize::kAddVariablesAndConstants,
                              pzSerialize::kAddAllSubLevels, 0, pzString()));
    EXPECT_NE(xml.find("pzGObjectStatus"), std::string::npos);
    EXPECT_NE(xml.find("pzGObjectGeometry"), std::string::npos);
    EXPECT_NE(xml.find("pzShadow"), std::string::npos);
    // A level count of 0 gives an empty text, without even the object's own block.
    EXPECT_EQ(text(object.serialize(pzSerialize::kTargetXML, 3, 0, 0, pzString())), "");
}

// The empty bases of the animation and behavior elements: nothing to tell two apart, and a
// debug text that is the heading of their own block alone.
TEST(pzObjectBase, EmptyElementBasesCompareEqualAndWriteAnEmptyBlock)
{
    const std::string animation = text(pzAnimationABC().serialize(pzSerialize::kTargetDebug,
                                                                  pzSerialize::kAddVariablesAndConstants, 1, 0, pzString()));
    const std::string behavior = text(pzBehaviorABC().serialize(pzSerialize::kTargetDebug,
                                                                pzSerialize::kAddVariablesAndConstants, 1, 0, pzString()));
    // The rules above and below the heading are as long as the class name: 14 dashes here and 13
    // for the behavior.
    EXPECT_EQ(animation, "--------------\npzAnimationABC\n--------------\n");
    EXPECT_EQ(behavior, "-------------\npzBehaviorABC\n-------------\n");
    EXPECT_TRUE(pzAnimationABC() == pzAnimationABC());
    EXPECT_FALSE(pzBehaviorABC() != pzBehaviorABC());
}
