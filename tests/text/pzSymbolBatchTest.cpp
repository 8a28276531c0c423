/*
 * Holds a batch of symbols to the behaviour of the separate symbols it stands for. A batch takes
 * appearances through addLook, which returns an index, and symbols as a centre plus that index, so
 * a look has to be added before the symbols that use it. makeNthSymbol turns an entry back into a
 * symbol of its own. The tests apply the same drawing or move to the batch and to separate symbols
 * and demand identical traces and boxes.
 */
#include "text/pzSymbolBatch.h"

#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzObjectPick.h"
#include "graphics/pzShadowOLD.h"
#include "settings/pzUserSettings.h"
#include "text/pzBasicSymbol.h"

#include "pzTraceDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class SymbolBatch : public testing::Test {
protected:
    pzUserSettings settings;
    // Declared before shadow, which is given its address: members are built in the order of their
    // declaration.
    pzBasicPaint grey{std::int16_t{90}, std::int16_t{90}, std::int16_t{90}};
    pzShadowOLD shadow{&grey, 2.0f, 3.0f};

    // A square of 8 with a shadow, a diamond of 12 moved off its centre, a hidden bullet.
    std::vector<std::unique_ptr<pzBasicSymbol>> looks() {
        // Built anew for each caller, so a change to one list does not reach another. The looks
        // differ in what a batch has to reproduce: a shadow pass, offsets on top of the centre,
        // and a look that draws nothing.
        std::vector<std::unique_ptr<pzBasicSymbol>> out;
        out.push_back(std::make_unique<pzBasicSymbol>(&settings));
        out.back()->setType(pzBasicSymbol::kSquare);
        out.back()->setSize(8.0f);
        out.back()->setShadow(&shadow);
        out.push_back(std::make_unique<pzBasicSymbol>(&settings));
        out.back()->setType(pzBasicSymbol::kDiamond);
        out.back()->setSize(12.0f);
        out.back()->setOffsets(1.5f, -2.0f);
        out.push_back(std::make_unique<pzBasicSymbol>(&settings));
        out.back()->setIsVisible(false);
        return out;
    }
};

}  // namespace

TEST_F(SymbolBatch, DrawsCallForCallWhatItsSymbolsWould) {
    auto lookList = looks();
    pzSymbolBatch batch(&settings);
    std::vector<std::int32_t> index;
    // addLook takes over the symbol it is given, so it gets a copy and lookList stays usable for
    // the separate symbols. No key is passed; the indices kept here are enough.
    for (const auto& look : lookList)
        index.push_back(batch.addLook(std::make_unique<pzBasicSymbol>(*look), nullptr));
    std::vector<std::unique_ptr<pzBasicSymbol>> symbols;
    for (int n = 0; n < 9; ++n) {
        // Neighbours get different looks: 0, 3 and 6 are squares, 1, 4 and 7 diamonds, the rest
        // hidden. A batch that grouped its calls by look would change the order of the trace and
        // fail.
        const auto k = static_cast<std::size_t>(n % 3);
        const float x = 10.0f * static_cast<float>(n) + 0.25f;
        const float y = 100.0f - 7.0f * static_cast<float>(n);
        batch.addSymbol(x, y, index[k]);
        symbols.push_back(std::make_unique<pzBasicSymbol>(*lookList[k]));
        symbols.back()->setCenter(x, y);
    }
    struct Pass {
        const char* name;
        std::function<void(pzGObjectOLD&, pzDevice_OLD&)> draw;
    };
    for (const Pass& pass : {Pass{"draw", [](pzGObjectOLD& o, pzDevice_OLD& d) { o.draw(&d); }},
                             Pass{"shadows", [](pzGObjectOLD& o, pzDevice_OLD& d) { o.drawShadowOnly(&d); }},
                             Pass{"bodies", [](pzGObjectOLD& o, pzDevice_OLD& d) { o.drawWithoutShadow(&d); }}}) {
        SCOPED_TRACE(pass.name);
        pztest::TraceDevice one;
        pztest::TraceDevice all;
        for (const auto& symbol : symbols)
            pass.draw(*symbol, one);
        pass.draw(batch, all);
        // Two empty traces would compare as equal. In the shadow pass the lines come from the
        // squares, as the diamonds have no shadow and the bullets are hidden.
        EXPECT_FALSE(all.lines().empty());
        EXPECT_EQ(all.text(), one.text());
    }
    pztest::TraceDevice copied;
    pztest::TraceDevice original;
    pzSymbolBatch(batch).draw(&copied);
    batch.draw(&original);
    EXPECT_EQ(copied.text(), original.text());
}

TEST_F(SymbolBatch, PlacesMovesAndPicksEachSymbolAsASymbol) {
    auto lookList = looks();
    pzSymbolBatch batch(&settings);
    const pzLookKey key(lookList[1].get(), nullptr, nullptr, 0);
    const std::int32_t look = batch.addLook(std::make_unique<pzBasicSymbol>(*lookList[1]), &key);
    // A key passed to addLook leads back to the index it returned; a look that was not added
    // answers -1.
    EXPECT_EQ(batch.findLook(key), look);
    EXPECT_EQ(batch.findLook(pzLookKey(lookList[0].get(), nullptr, nullptr, 0)), -1);
    pzTransform2DOLD scale;
    scale.setToScale(2.0f, 0.5f);
    struct Case {
        const char* name;
        std::function<void(pzGObjectOLD&)> change;
    };
    // In the left case each separate symbol is put at 4 by itself, so the batch must do the same:
    // symbols centred at x 0, 30 and 60 end up at one x, not as a row shifted to 4.
    const Case cases[] = {
        {"none", [](pzGObjectOLD&) {}},
        {"translate", [](pzGObjectOLD& o) { o.translate(3.5f, -2.0f); }},
        {"translate along x", [](pzGObjectOLD& o) { o.translate(7.0f, true); }},
        {"transform", [&scale](pzGObjectOLD& o) { o.transform(&scale); }},
        {"rotate about a point", [](pzGObjectOLD& o) { o.rotate(0.5f, 10.0f, 20.0f); }},
        {"flip about a point", [](pzGObjectOLD& o) { o.flip(pzTransform2DOLD::kFlipVertical, 10.0f, 20.0f); }},
        {"left", [](pzGObjectOLD& o) { o.setLeft(4.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy per case keeps the moves from adding up, and the look's index stays valid in it.
        pzSymbolBatch moved(batch);
        std::vector<std::unique_ptr<pzBasicSymbol>> symbols;
        for (int n = 0; n < 3; ++n) {
            moved.addSymbol(30.0f * static_cast<float>(n), 50.0f, look);
            // Made before the change, so that the change is applied once to the batch as a whole
            // and once to each symbol.
            symbols.push_back(moved.makeNthSymbol(n));
        }
        c.change(moved);
        // Starts inside out, so the first symbol's box replaces it and the later ones widen it.
        float all[4] = {1e30f, 1e30f, -1e30f, -1e30f};
        for (int n = 0; n < 3; ++n) {
            c.change(*symbols[static_cast<std::size_t>(n)]);
            float want[4];
            float got[4];
            symbols[static_cast<std::size_t>(n)]->getBounds(want);
            moved.makeNthSymbol(n)->getBounds(got);
            // Compared without a tolerance, so the batch's arithmetic has to round exactly as the
            // single symbol's does.
            EXPECT_EQ(std::vector<float>(got, got + 4), std::vector<float>(want, want + 4));
            all[0] = std::min(all[0], want[0]);
            all[1] = std::min(all[1], want[1]);
            all[2] = std::max(all[2], want[2]);
            all[3] = std::max(all[3], want[3]);
        }
        float box[4];
        moved.getBounds(box);
        EXPECT_EQ(std::vector<float>(box, box + 4), std::vector<float>(all, all + 4));
    }
    // A symbol under the cursor answers with its look's kind and appearance, as the symbol
    // itself would: its box is moved by the look's offsets (1.5, -2).
    pzSymbolBatch picked(batch);
    picked.addSymbol(50.0f, 50.0f, look);
    // The box is centred on 51.5, 48 and reaches 6 each way: x 45.5 to 57.5, y 42 to 54. This
    // point lies inside, but would miss a box left at 50, 50, which ends at x 56.
    pzObjectSpecs specs(57.0f, 43.0f);
    ASSERT_TRUE(picked.getSpecs(&specs));
    EXPECT_EQ(specs.getID(), pzGObjectOLD::kBasicSymbol);
    EXPECT_NE(specs.getObjectAppearance(), nullptr);
    // Past the bottom edge at 54, whereas a box without the offsets would reach down to 56 and be
    // hit.
    pzObjectSpecs belowTheBox(51.5f, 55.0f);
    EXPECT_FALSE(picked.getSpecs(&belowTheBox));
    pzObjectSpecs outside(10.0f, 10.0f);
    EXPECT_FALSE(picked.getSpecs(&outside));
}
