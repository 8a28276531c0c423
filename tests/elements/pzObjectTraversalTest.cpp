// Drawing and searching trees of objects through a recording device, and the drawing root.
#include "base/pzSerialize.h"
#include "elements/objects/pzDeviceABC.h"
#include "elements/objects/pzDrawing.h"
#include "elements/objects/pzGObjectChart.h"
#include "elements/objects/pzGObjectGroup.h"
#include "elements/objects/pzGObjectPath2D.h"
#include "elements/objects/pzGObjectText.h"
#include "elements/objects/pzTaskGObjectAdd.h"
#include "elements/objects/pzTaskGObjectDraw.h"
#include "elements/objects/pzTaskGObjectSearch.h"
#include "elements/paints/pzStrokeBasic.h"
#include "pzElementTestSupport.h"
#include "settings/pzSettingsUser.h"
#include "values/pzColor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

using namespace Trelvin;
using pzelementtest::kIndexOutOfRange;
using pzelementtest::text;
using pzelementtest::thrown;

namespace {

// Records each drawing call as "path <left of the first path's bounds>" or "text <text>".
class RecordingDevice : public pzDeviceABC {
public:
    // Mutable because the device's drawing methods are const, yet each call has to be noted.
    mutable std::vector<std::string> calls;
    void drawPath(const std::vector<pzPath2D>& paths, const std::vector<pzPaint>&, const std::vector<pzPaint>&,
                  const std::vector<pzStroke>&, const pzShadow&) const override
    {
        // Relies on at least one path, as at(0) throws on an empty list. The tests use
        // whole-number positions, so the cast to int loses nothing and the left edge tells the
        // objects apart.
        calls.push_back("path " + std::to_string(static_cast<int>(paths.at(0).getBounds().getLeft())));
    }
    void drawText(const pzText& t, const pzShadow&) const override { calls.push_back("text " + text(t.getText())); }
};

pzGObjectGeometry box(double x, double y, double w, double h)
{
    pzPath2D path;
    path.addRect(x, y, w, h);
    pzGObjectGeometry geometry;
    geometry.addPath(path);
    return geometry;
}

pzGObjectGeometry triangle()
{
    // (0,0) (10,0) (0,10): the bounds' corner near (10,10) lies outside the shape.
    pzPath2D path;
    path.addPolygon({{0, 0}, {10, 0}, {0, 10}}, true, 0, 3);
    pzGObjectGeometry geometry;
    geometry.addPath(path);
    return geometry;
}

// One visible fill, because a path with neither fill nor border is not sent to the device at all.
pzGObjectAppearance filled()
{
    pzGObjectAppearance appearance;
    appearance.addFillPaint(pzPaint(pzColor(pzColor::kGray)));
    return appearance;
}

// Stores both records under the default variant, so tasks asking for another variant fall back to
// them. Being a template, it returns the caller's own type rather than the base.
template <class Object>
Object& withRecords(Object& object, std::int32_t id, const pzGObjectGeometry& geometry,
                    const pzGObjectAppearance& appearance = filled())
{
    object.setObjectID(id);
    object.setGeometry(geometry, pzGObjectConstants::kVariantDefault);
    object.setAppearance(appearance, pzGObjectConstants::kVariantDefault);
    return object;
}

std::unique_ptr<pzGObjectPath2D> pathAt(const pzSettingsUser& settings, std::int32_t id, double x, double y,
                                        double side = 10)
{
    auto object = std::make_unique<pzGObjectPath2D>(settings);
    withRecords(*object, id, box(x, y, side, side));
    return object;
}

// Has no geometry unless a test sets one, so getGeometry throws as soon as a traversal reaches the
// object. That puts an exception in the middle of a draw or search.
class Throwing : public pzGObjectABC {
public:
    std::int32_t getClassID() const override { return pzGObjectConstants::kTypePath2D; }
    void draw(pzTaskGObjectDraw& task) const override { getGeometry(task.getVariantID()); }
    void search(pzTaskGObjectSearch& task) const override { getGeometry(task.getVariantID()); }
};

// The settings come before the drawing because members are initialized in the order of declaration
// and the drawing is built from them.
struct Tree : testing::Test {
    pzSettingsUser settings;
    pzDrawing drawing{settings};
    RecordingDevice device;

    // Prepares the top view as object 1 with bounds of 100 by 100. A new drawing has no geometry
    // there and would throw on drawing, so tests go through this before they draw or search.
    // Calling it again resets the records but keeps the inserted objects.
    pzGObjectView2D& top()
    {
        withRecords(drawing.getTopView(), 1, box(0, 0, 100, 100), pzGObjectAppearance());
        return drawing.getTopView();
    }
    std::vector<std::string> draw(const pzRect2D& rect)
    {
        device.calls.clear();
        pzTaskGObjectDraw task(device, rect, 0);
        drawing.draw(task);
        // Whatever rectangles the traversal pushed on the way down must be popped again, leaving
        // just the one given to the task.
        EXPECT_EQ(task.getNumOfUpdateRects(), 1U);
        return device.calls;
    }
    std::vector<std::vector<std::int32_t>> search(const pzRect2D& rect, bool mustEnclose)
    {
        pzTaskGObjectSearch task(rect, 0, false, mustEnclose);
        drawing.search(task);
        // The same balance holds for the selection rectangles of a search.
        EXPECT_EQ(task.getNumOfSelectionRects(), 1U);
        return task.getObjectIDs();
    }
};

using Ids = std::vector<std::vector<std::int32_t>>;
using Calls = std::vector<std::string>;

} // namespace

TEST_F(Tree, DrawsInOrderAndSearchesTopmostFirst)
{
    top().insertObject(pathAt(settings, 10, 0, 0));
    top().insertObject(pathAt(settings, 11, 5, 5));
    EXPECT_EQ(draw(pzRect2D(0, 0, 100, 100)), (Calls{"path 0", "path 5"}));
    // Objects are drawn in order of insertion, so later ones lie on top, and the search runs the
    // other way, with the enclosing view last. The point (6,6) lies in both squares, 0 to 10 and 5
    // to 15; (12,12) lies in the second alone.
    EXPECT_EQ(search(pzRect2D(6, 6, 1, 1), false), (Ids{{11}, {10}, {1}}));
    EXPECT_EQ(search(pzRect2D(12, 12, 1, 1), false), (Ids{{11}, {1}}));
    EXPECT_EQ(search(pzRect2D(50, 50, 1, 1), false), (Ids{{1}}));
}

TEST_F(Tree, InvisibleObjectsAndViewsAreSkipped)
{
    top().insertObject(pathAt(settings, 10, 0, 0));
    auto hidden = pathAt(settings, 11, 5, 5);
    // The third argument hides the object. It would otherwise be found first at (6,6), so its
    // absence from the result is due to the status.
    hidden->setStatus(pzGObjectStatus(pzGObjectStatus::kStateNormal, false, true, false));
    top().insertObject(std::move(hidden));
    EXPECT_EQ(draw(pzRect2D(0, 0, 100, 100)), (Calls{"path 0"}));
    EXPECT_EQ(search(pzRect2D(6, 6, 1, 1), false), (Ids{{10}, {1}}));

    pzGObjectStatus deleted;
    deleted.setIsDeleted(true);
    // The status of a view covers its content: path 10 is still visible itself, but is neither
    // drawn nor found once its view is deleted.
    top().setStatus(deleted);
    EXPECT_TRUE(draw(pzRect2D(0, 0, 100, 100)).empty());
    EXPECT_TRUE(search(pzRect2D(6, 6, 1, 1), false).empty());
}

TEST_F(Tree, ShapesMissingTheRectangleDrawNothingButTextStillDraws)
{
    pzGObjectPath2D path(settings);
    withRecords(path, 20, triangle());
    pzGObjectText label(settings);
    // The label gets the triangle and no paint on purpose. Text is tested against the bounds alone
    // and needs no fill, so it is drawn at (8,8), where the path of the same shape is not.
    withRecords(label, 21, triangle(), pzGObjectAppearance());
    label.setText(pzText(pzString(L"hi"), pzTextStyles(), pzTextLayout(), pzTextAdjustment()));
    pzGObjectPath2D bare(settings);
    withRecords(bare, 22, box(0, 0, 10, 10), pzGObjectAppearance());

    struct Case {
        const char* name;
        const pzGObjectABC* object;
        pzRect2D rect;
        Calls calls;
    };
    const Case cases[] = {
        {"path, bounds meet, shape misses", &path, pzRect2D(8, 8, 1, 1), {}},
        {"path, shape met", &path, pzRect2D(1, 1, 1, 1), {"path 0"}},
        {"text, bounds meet, no paint", &label, pzRect2D(8, 8, 1, 1), {"text hi"}},
        {"text outside the bounds", &label, pzRect2D(30, 30, 1, 1), {}},
        {"path with neither fill nor border", &bare, pzRect2D(1, 1, 1, 1), {}},
    };
    // The objects are drawn directly, without a view around them, so each rectangle applies in the
    // object's own coordinates.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.calls.clear();
        pzTaskGObjectDraw task(device, c.rect, 0);
        c.object->draw(task);
        EXPECT_EQ(device.calls, c.calls);
    }
}

TEST_F(Tree, MustEncloseKeepsOnlyEnclosedChildren)
{
    top().insertObject(pathAt(settings, 10, 10, 10));
    top().insertObject(pathAt(settings, 11, 40, 40));
    // The first square, 10 to 20, lies within 5 to 25; the second, from 40, does not. The view
    // itself is not enclosed either and is missing from the result, yet its children are still
    // examined.
    EXPECT_EQ(search(pzRect2D(5, 5, 20, 20), true), (Ids{{10}}));
    EXPECT_EQ(search(pzRect2D(-1, -1, 102, 102), true), (Ids{{11}, {10}, {1}}));
}

TEST_F(Tree, NestedViewsMapTheRectangleThroughTheirTransform)
{
    // The inner view is given its parent and shares the drawing's macro definitions and counter,
    // so these must stay alive as long as it does.
    auto inner = std::make_unique<pzGObjectView2D>(&top(), settings, drawing.getMacroDefinitions(),
                                                   drawing.getCounter());
    withRecords(*inner, 30, box(50, 50, 50, 50), pzGObjectAppearance());
    pzTransform2D shift;
    shift.translate(-50, -50);   // the inner view's children sit at its own origin
    inner->setTransform(shift);
    inner->insertObject(pathAt(settings, 31, 0, 0));
    top().insertObject(std::move(inner));
    // The shift maps 55 to 5 in the inner view, which falls in the child's square of 0 to 10.
    EXPECT_EQ(search(pzRect2D(55, 55, 1, 1), false), (Ids{{31}, {30}, {1}}));
    // This point would hit the child if it were taken unmapped, but it misses the inner view's
    // bounds of 50 to 100, so the search does not go into that view.
    EXPECT_EQ(search(pzRect2D(5, 5, 1, 1), false), (Ids{{1}}));
    // The device receives the path in its own coordinates, with its left at 0 and not 50: the
    // rectangle is mapped for the hit test, the path data is not.
    EXPECT_EQ(draw(pzRect2D(55, 55, 1, 1)), (Calls{"path 0"}));
}

TEST_F(Tree, GroupsDrawTheirViewsObjectsAndSkipUnknownIds)
{
    top().insertObject(pathAt(settings, 10, 0, 0));
    top().insertObject(pathAt(settings, 11, 5, 5));
    // The group holds ids and looks them up in this view when it draws, so the view has to contain
    // the objects.
    pzGObjectGroup group(&top());
    withRecords(group, 40, box(0, 0, 20, 20));
    for (std::int32_t id : {11, 99, 10})
        group.addObjectID(id);
    pzTaskGObjectDraw task(device, pzRect2D(0, 0, 100, 100), 0);
    group.draw(task);
    // The order follows the group's list, 11 before 10, not the order in the view. The id 99
    // matches no object and is passed over without an error.
    EXPECT_EQ(device.calls, (Calls{"path 5", "path 0"}));
    pzTaskGObjectSearch search(pzRect2D(1, 1, 1, 1), 0, false, false);
    group.search(search);
    // A search reports the group as a single hit and does not list its members.
    EXPECT_EQ(search.getObjectIDs(), (Ids{{40}}));
}

TEST_F(Tree, ChartsDrawWhatTheyListWithoutOwningIt)
{
    const auto held = pathAt(settings, 50, 0, 0);
    {
        pzGObjectChart chart(settings);
        withRecords(chart, 51, box(0, 0, 100, 100), pzGObjectAppearance());
        // The chart is given a reference, and ownership stays with the unique_ptr outside. Objects
        // in a chart must therefore outlive its use of them, unlike those moved into a view.
        chart.insertObject(*held);
        pzTaskGObjectDraw task(device, pzRect2D(0, 0, 100, 100), 0);
        chart.draw(task);
        EXPECT_EQ(device.calls, (Calls{"path 0"}));
    }
    EXPECT_EQ(held->getObjectID(), 50);   // still alive after the chart went
}

TEST_F(Tree, StacksUnwindWhenAChildThrows)
{
    auto bad = std::make_unique<Throwing>();
    bad->setObjectID(60);
    // The top view has its geometry at this point, so the exception comes from the child, after
    // the view has begun its traversal.
    top().insertObject(std::move(bad));
    pzTaskGObjectDraw draw(device, pzRect2D(0, 0, 100, 100), 0);
    EXPECT_EQ(thrown([&] { drawing.draw(draw); }).operation, "getGeometry");
    // Back to 1 although the draw was cut short: pushed rectangles must be popped during unwinding
    // too, or the same task would go on with an inner rectangle.
    EXPECT_EQ(draw.getNumOfUpdateRects(), 1U);
    pzTaskGObjectSearch search(pzRect2D(0, 0, 100, 100), 0, false, false);
    EXPECT_EQ(thrown([&] { drawing.search(search); }).code, kIndexOutOfRange);
    EXPECT_EQ(search.getNumOfSelectionRects(), 1U);
}

TEST(pzDrawingRoot, NewDrawingAndItsCopies)
{
    pzSettingsUser settings;
    pzDrawing drawing(settings);
    EXPECT_EQ(drawing.getTopView().getObjectID(), -1);
    EXPECT_EQ(drawing.getTopView().getParent(), nullptr);

    RecordingDevice device;
    pzTaskGObjectDraw task(device, pzRect2D(0, 0, 10, 10), 0);
    // The new top view has no geometry record, so even an empty drawing throws when drawn before
    // it has been set up.
    const pzelementtest::Thrown t = thrown([&] { drawing.draw(task); });
    EXPECT_EQ(t.code, kIndexOutOfRange);
    EXPECT_EQ(t.operation, "getGeometry");

    {
        std::vector<std::unique_ptr<pzGObjectABC>> objects;
        objects.push_back(std::make_unique<pzGObjectPath2D>(settings));
        pzTaskGObjectAdd add(std::move(objects), -1);
        drawing.addObjects(add);
        // The call leaves the object with the task: the view stays empty and the task's list keeps
        // its one entry.
        EXPECT_TRUE(drawing.getTopView().getObjects().empty());
        EXPECT_EQ(add.getObjects().size(), 1U);
    }   // the object goes with the task (AddressSanitizer reports a leak otherwise)

    // Taking an id moves this drawing's counter away from the initial state, so that the
    // assignment below has a visible difference to carry over.
    EXPECT_EQ(drawing.getCounter().getNewObjectID(), 2);
    pzDrawing other(settings);
    EXPECT_NE(other.getCounter(), drawing.getCounter());
    other = drawing;
    EXPECT_EQ(other.getCounter(), drawing.getCounter());

    // Copies outlive their sources and refer to their own parts.
    withRecords(drawing.getTopView(), 1, box(0, 0, 100, 100), pzGObjectAppearance());
    drawing.getTopView().insertObject(pathAt(settings, 10, 0, 0));
    // Placed on the heap so that it can be destroyed at a chosen moment, before its copies are
    // used.
    auto source = std::make_unique<pzDrawing>(drawing);
    pzDrawing copy(*source);
    // The addresses are compared, not the values. A view still referring to the counter or macro
    // definitions of its source would pass an equality check, but would dangle after the reset
    // below.
    EXPECT_EQ(&copy.getTopView().getCounter(), &copy.getCounter());
    EXPECT_EQ(&copy.getTopView().getMacroDefinitions(), &copy.getMacroDefinitions());
    pzGObjectView2D viewCopy(source->getTopView());
    source.reset();
    EXPECT_EQ(copy.getTopView().getObjects().size(), 1U);
    // One task serves both draws. The first leaves the rectangle stack as it found it, so the
    // second starts from the same rectangle.
    pzTaskGObjectDraw again(device, pzRect2D(0, 0, 100, 100), 0);
    copy.draw(again);
    viewCopy.draw(again);
    // Two entries in total, since the failed draw at the start of the test threw before anything
    // reached the device.
    EXPECT_EQ(device.calls, (Calls{"path 0", "path 0"}));
}

TEST(pzDrawingRoot, XMLSerializationIsWellFormed)
{
    pzSettingsUser settings;
    pzDrawing drawing(settings);
    withRecords(drawing.getTopView(), 1, box(0, 0, 100, 100));
    drawing.getTopView().insertObject(pathAt(settings, 10, 0, 0));
    const std::string xml = text(drawing.serialize(pzSerialize::kTargetXML, pzSerialize::kAddVariablesAndConstants,
                                                   pzSerialize::kAddAllSubLevels, 0, pzString()));
    // An empty text would still pass the parser once it is wrapped in the root element, so it has
    // to be ruled out first.
    ASSERT_FALSE(xml.empty());
    // The process id in the name keeps test runs going on at the same time from writing to one
    // file.
    const std::string file = "/tmp/pz_objects_drawing_" + std::to_string(getpid()) + ".xml";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before xmllint reads it. The root element is added because well-formed XML needs
    // exactly one.
    std::ofstream(file) << "<root>" << xml << "</root>\n";
    // Needs xmllint on the search path; the shell returns a nonzero status when the program is
    // missing, and the test then fails as it would on malformed XML.
    const int status = std::system(("xmllint --noout " + file).c_str());
    std::remove(file.c_str());
    EXPECT_EQ(status, 0) << xml.substr(0, 2000);
}
