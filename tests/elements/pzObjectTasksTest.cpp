// The object tasks: rectangle stacks, search results, ownership of the add task's objects,
// class ids and the device base.
#include "base/pzSerialize.h"
#include "elements/objects/pzDeviceABC.h"
#include "elements/objects/pzGObjectABC.h"
#include "elements/objects/pzText.h"
#include "elements/objects/pzTaskGObjectAdd.h"
#include "elements/objects/pzTaskGObjectDelete.h"
#include "elements/objects/pzTaskGObjectDraw.h"
#include "elements/objects/pzTaskGObjectSearch.h"
#include "elements/paints/pzShadow.h"
#include "pzElementTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Trelvin;
using pzelementtest::kIndexOutOfRange;
using pzelementtest::text;
using pzelementtest::thrown;

namespace {

struct Counted : pzGObjectABC {
    static int live;
    Counted() { ++live; }
    // Written out so that copied objects are counted too. The ownership test relies on this: had
    // the add task cloned its objects, the copies would raise the count above 2.
    Counted(const Counted& other) : pzGObjectABC(other) { ++live; }
    ~Counted() override { --live; }
    std::int32_t getClassID() const override { return pzGObjectConstants::kTypePath2D; }
    void draw(pzTaskGObjectDraw&) const override {}
    void search(pzTaskGObjectSearch&) const override {}
};
int Counted::live = 0;

std::vector<std::unique_ptr<pzGObjectABC>> twoObjects()
{
    std::vector<std::unique_ptr<pzGObjectABC>> objects;
    objects.push_back(std::make_unique<Counted>());
    objects.push_back(std::make_unique<Counted>());
    return objects;
}

// Exact comparison is right here, since the rectangles are just stored and handed back, with no
// arithmetic that could round.
bool same(const pzRect2D& a, const pzRect2D& b)
{
    return a.getLeft() == b.getLeft() && a.getTop() == b.getTop() && a.getWidth() == b.getWidth() &&
           a.getHeight() == b.getHeight();
}

} // namespace

// Runs one script over the update rectangles of the draw task and the selection rectangles of the
// search task, so both stacks must keep the same rules. Each starts with the rectangle given to
// the constructor.
TEST(pzObjectTasks, RectangleStacksPushPopAndThrowWhenEmpty)
{
    const pzDeviceABC device;
    const pzRect2D r(0, 0, 100, 50), s(5, 5, 10, 10);
    pzTaskGObjectDraw draw(device, r, 0);
    pzTaskGObjectSearch search(r, 0, false, false);

    struct Stack {
        const char* operation;
        std::function<const pzRect2D&()> top;
        std::function<void(const pzRect2D&)> push;
        std::function<void()> pop;
    };
    // The lambdas spell out their reference return type. Without it they would return a copy, and
    // the std::function would pass on a reference to a temporary that is already gone.
    const Stack stacks[] = {
        {"getUpdateRect", [&]() -> const pzRect2D& { return draw.getUpdateRect(); },
         [&](const pzRect2D& x) { draw.addUpdateRect(x); }, [&] { draw.removeUpdateRect(); }},
        {"getSelectionRect", [&]() -> const pzRect2D& { return search.getSelectionRect(); },
         [&](const pzRect2D& x) { search.addSelectionRect(x); }, [&] { search.removeSelectionRect(); }},
    };
    for (const Stack& stack : stacks) {
        SCOPED_TRACE(stack.operation);
        EXPECT_TRUE(same(stack.top(), r));
        stack.push(s);
        EXPECT_TRUE(same(stack.top(), s));
        stack.pop();
        EXPECT_TRUE(same(stack.top(), r));
        stack.pop();
        // The pop before this took away the constructor's rectangle, so reading the top now has to
        // throw, in contrast to popping, which does not.
        const pzelementtest::Thrown t = thrown([&] { stack.top(); });
        EXPECT_EQ(t.code, kIndexOutOfRange);
        EXPECT_EQ(t.operation, stack.operation);
        stack.pop();   // popping an empty stack stays harmless
        // Pushing after the surplus pop must give s again; a depth that had been counted below
        // zero would show up here.
        stack.push(s);
        EXPECT_TRUE(same(stack.top(), s));
    }
}

TEST(pzObjectTasks, DrawTaskAssignmentKeepsItsDevice)
{
    const pzDeviceABC first, second;
    pzTaskGObjectDraw a(first, pzRect2D(0, 0, 1, 1), 1);
    pzTaskGObjectDraw b(second, pzRect2D(0, 0, 9, 9), 4);
    b.addUpdateRect(pzRect2D(1, 1, 2, 2));
    a = b;
    // Assignment takes over the variant and the rectangles but not the device, so a still draws to
    // the one it was constructed with.
    EXPECT_EQ(&a.getDeviceRef(), &first);
    EXPECT_EQ(a.getVariantID(), 4);
    // The rectangles replace those of a: the constructor's and the added one of b make 2, not 3 as
    // appending would give.
    EXPECT_EQ(a.getNumOfUpdateRects(), 2U);
    EXPECT_TRUE(same(a.getUpdateRect(), pzRect2D(1, 1, 2, 2)));
    const pzTaskGObjectDraw c(b);
    // Copy construction differs from assignment: a new task has no device yet and takes the one of
    // its source.
    EXPECT_EQ(&c.getDeviceRef(), &second);
}

TEST(pzObjectTasks, SearchTaskFlagsAndResults)
{
    pzTaskGObjectSearch task(pzRect2D(0, 0, 1, 1), 3, true, false);
    EXPECT_EQ(task.getVariantID(), 3);
    EXPECT_TRUE(task.getPerformExtendedSearch());
    EXPECT_FALSE(task.getMustEnclose());
    EXPECT_FALSE(task.wasSuccessful());
    EXPECT_EQ(task.getResultFlag(), pzTaskGObjectSearch::kNone);
    EXPECT_TRUE(task.getObjectIDs().empty());
    task.addObjectID(5);
    task.addObjectID(9);
    // Each call to addObjectID opens an inner list of its own, so two ids give two lists of one
    // rather than a single list of two.
    const std::vector<std::vector<std::int32_t>> expected{{5}, {9}};
    EXPECT_EQ(task.getObjectIDs(), expected);

    const std::string block = text(task.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesAndConstants,
                                                  pzSerialize::kAddAllSubLevels, 0, pzString()));
    // Each found object is written with its index, and the base class's block is nested in the
    // task's text.
    for (const char* part : {"kBoundsHorizontalMidPoint", "mObjectID[0]", "mObjectID[1]", "pzTaskABC"})
        EXPECT_NE(block.find(part), std::string::npos) << part << "\n" << block;
}

TEST(pzObjectTasks, ClassIdsInOrder)
{
    const pzDeviceABC device;
    const pzRect2D r;
    const pzTaskGObjectDraw draw(device, r, 0);
    const pzTaskGObjectSearch search(r, 0, false, false);
    const pzTaskGObjectAdd add({}, 1);
    const pzTaskGObjectDelete erase({1, 2}, true);
    const pzTaskGObjectGroup group;
    const pzTaskGObjectReorder reorder;
    const pzTaskGObjectAttribute attribute;
    // The order of this array is the test: the task at index i must report class id i + 1, so draw
    // is 1 and attribute is 7. A new entry belongs at its id's place.
    const pzTaskABC* tasks[] = {&draw, &search, &add, &erase, &group, &reorder, &attribute};
    for (std::int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(tasks[i]->getClassID(), i + 1);
    EXPECT_TRUE(erase.getDoDeletePermanently());
    EXPECT_EQ(erase.getObjectIDs(), (std::vector<std::int32_t>{1, 2}));
}

TEST(pzObjectTasks, AddTasksShareTheirObjectsAndTheLastOneDestroysThem)
{
    {
        pzTaskGObjectAdd task(twoObjects(), 7);
        EXPECT_EQ(Counted::live, 2);
        {
            const pzTaskGObjectAdd copy(task);
            pzTaskGObjectAdd assigned({}, 0);
            assigned = task;
            // The same address in both tasks shows that copying a task shares the objects instead
            // of cloning them.
            EXPECT_EQ(copy.getObjects()[0].get(), task.getObjects()[0].get());
            EXPECT_EQ(assigned.getViewObjectID(), 7);
        }
        // Two of the three sharing tasks are gone, and the remaining one still keeps both objects
        // alive.
        EXPECT_EQ(Counted::live, 2);
        // This task is the last holder by now, so letting go of the list destroys the objects at
        // once.
        task.deleteObjects();
        EXPECT_TRUE(task.getObjects().empty());
        EXPECT_EQ(Counted::live, 0);
    }
    {
        // No deleteObjects here: the destructor alone has to release the objects.
        const pzTaskGObjectAdd task(twoObjects(), -1);
    }
    EXPECT_EQ(Counted::live, 0);
}

TEST(pzObjectTasks, DeviceBaseAcceptsEveryCallAndDrawsNothing)
{
    const pzDeviceABC device;
    // Kept as a value because the appearance is a temporary that is gone at the end of this line.
    const pzShadow shadow = pzGObjectAppearance().getShadow();
    device.drawPath({}, {}, {}, {}, shadow);
    device.drawText(pzText(), shadow);
    device.setClipPath(pzPath2D());
    EXPECT_EQ(text(device.serialize(pzSerialize::kTargetDebug, 3, 0, 0, pzString())), "");
}
