#pragma once

#include "chart/types/pie/pzPieChartItem.h"

#include <array>
#include <cstdint>
#include <memory>

class pzPath2DOLD;

// The base of the three-dimensional slices: their depth and depth explode, and the look of
// each face. A face path gets its own copies of the slice's stroke and paints; side faces
// and rims are drawn darker and with flat line ends, top and bottom keep the slice colour.
class pzPieChartItem3D : public pzPieChartItem {
public:
    static constexpr const wchar_t* kClassName = L"pzPieChartItem3D";
    static constexpr std::int16_t kTop = 1;
    static constexpr std::int16_t kBottom = 2;
    static constexpr std::int16_t kFront = 3;
    static constexpr std::int16_t kBack = 4;
    static constexpr std::int16_t kOuterArc = 5;
    static constexpr std::int16_t kInnerArc = 6;
    static constexpr float kTopBrightnessFactor = 0.0f;
    static constexpr float kBottomBrightnessFactor = 0.0f;
    static constexpr float kFrontBrightnessFactor = 0.25f;
    static constexpr float kBackBrightnessFactor = 0.25f;
    static constexpr float kOuterArcBrightnessFactor = 0.25f;
    static constexpr float kInnerArcBrightnessFactor = 0.25f;

    // What one step of a quadrant case draws: a cap over the whole arc (first segment -1) or
    // over some segments, a side face at one edge, or one rim patch (first = segment). In a
    // split pass a side face is outlined in full unless it keeps the pass's outline.
    enum class Face : std::uint8_t {
        kNone, kTop, kBottom, kFrontStart, kFrontEnd, kBackStart, kBackEnd, kArc, kInnerArc
    };
    struct Step {
        Face face = Face::kNone;
        std::int8_t first = -1;
        std::int8_t count = 0;
        bool passOutline = false;
    };
    using Plan = std::array<Step, 10>;
    // Which edge a pass of a split slice holds; its cut radius is left out of the outline.
    enum class Edge : std::uint8_t { kNone, kStart, kEnd };
    // The faces of one arc type for an opaque or see-through fill in each pass; a case with
    // a first edge is drawn in two passes, the second after every other slice.
    struct FaceCase {
        std::int16_t type;
        Plan opaque;
        Plan other;
        Plan opaqueSecond;
        Plan otherSecond;
        Edge firstEdge;
        Edge secondEdge;
    };
    // One rim piece to convert to a Bezier: its angles and where its points go in the lists.
    struct RimPiece {
        float from = 0.0f;
        float sweep = 0.0f;
        std::int32_t firstPoint = 0;
        std::int32_t points = 0;
    };
    struct RimPlan {
        std::int32_t segments = 0;   // segments of the case, present or not
        std::int32_t pieces = 0;     // pieces to convert
        std::array<RimPiece, 3> piece{};
    };

    virtual float getPieDepth() const { return mPieDepthDC; }
    virtual float getDepthExplodeOffset() const { return mDepthExplodeOffsetDC; }
    virtual void setPieDepth(float depth) { mPieDepthDC = depth; }
    virtual void setDepthExplodeOffset(float offset) { mDepthExplodeOffsetDC = offset; }
    // Each copies the stroke or paint into the face's path and adapts only that copy; a
    // face outside 1..6 keeps the copy as it is, a null stroke or paint leaves the path without.
    virtual void setBorderStroke(std::int16_t face, const pzStrokeOLD* stroke, pzPath2DOLD& path) const;
    virtual void setBorderPaint(std::int16_t face, const pzPaintOLD* paint, pzPath2DOLD& path) const;
    virtual void setFillPaint(std::int16_t face, const pzPaintOLD* paint, pzPath2DOLD& path) const;
    void dump(std::int16_t level) const override;

    static bool isFace(std::int16_t face) { return face >= kTop && face <= kInnerArc; }
    // The darkening factor of a face, 0 outside 1..6.
    static float brightnessFactor(std::int16_t face);
    // The plan of a case for a fill and a pass; a case drawn in one pass ignores the pass.
    static const Plan* planOf(const FaceCase& c, bool opaque, bool secondPass);
    static bool isSplit(const FaceCase& c) { return c.firstEdge != Edge::kNone; }
    template <std::size_t N>
    static const FaceCase* findFaceCase(const FaceCase (&cases)[N], std::int16_t type) {
        for (const FaceCase& c : cases)
            if (c.type == type)
                return &c;
        return nullptr;
    }
    // The outline flag of a pass holding one edge of a split slice, without the cut radius.
    static std::int16_t outlineWithoutCut(Edge edge, std::int16_t outlineFlag);
    static bool isRadialGradient(const pzPaintOLD* paint);
    // A solid paint of a radial gradient's colour at an offset (its last colour at 1 or more),
    // null for any other paint: a rim shows one ring of the gradient.
    static std::unique_ptr<pzPaintOLD> solidRimPaint(const pzPaintOLD* paint, float offset);
    // Index of segment s's Bezier in the point lists, -1 when the segment is absent.
    std::int32_t getArcSegmentOffset(int segment) const { return mArcSegmentOffsets[static_cast<std::size_t>(segment)]; }

protected:
    // The sweep that locates the rim point of a slice too thin to draw as an arc.
    static constexpr float kLineSweep = 0.1f;
    // Cuts the arc where it crosses 3 and 9 o'clock, the silhouette of the rims, so that each
    // patch is wholly seen or hidden; pieces shorter than isArc allows are left out. With no
    // piece left, one piece of a single point: the start or the cut the pieces met at. Sets
    // the segment offsets; false for an unknown arc type.
    bool planRim(float startAngle, float arcAngle, RimPlan& plan);
    // Adds the faces of the slice's case in drawing order; a negative flag asks a split case
    // for its second pass, and a case drawn in one pass then adds bare faces.
    void addFaces(pzLayer& layer, const FaceCase& c, const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                  const pzPaintOLD* fillPaint, std::int16_t drawingFlag, std::int16_t outlineFlag);
    struct FacePaints {
        const pzStrokeOLD* stroke;
        const pzPaintOLD* border;
        const pzPaintOLD* fill;
    };
    // Adds the path unless it is in error; the layer's error becomes the slice's.
    bool addPath(pzLayer& layer, pzPath2DOLD& path);
    // The item bounds, lifted by the depth for the top.
    Trelvin::pzRect2D capBounds(bool top) const;
    // One step of a plan: a cap, a side face or a rim patch of the slice.
    void addFace(pzLayer& layer, const Step& step, const FacePaints& paints, std::int16_t flag,
                 std::int16_t outlineFlag);
    virtual void addCap(pzLayer& layer, bool top, const FacePaints& paints, std::int16_t flag,
                        std::int16_t outlineFlag, std::int32_t firstSegment, std::int32_t count) = 0;
    virtual void addSide(pzLayer& layer, bool front, bool atStart, const FacePaints& paints, std::int16_t flag,
                         std::int16_t outlineFlag) = 0;
    virtual void addRim(pzLayer& layer, bool outerRim, const FacePaints& paints, std::int16_t flag,
                        std::int32_t segment) = 0;

private:
    float mPieDepthDC = 0.0f;
    float mDepthExplodeOffsetDC = 0.0f;
    std::array<std::int32_t, 3> mArcSegmentOffsets{0, 0, 0};
};
