#pragma once

#include "errors/pzErrorOwner.h"
#include "io/pzSavedFiles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class pzCurveFittingData;
class pzDrawingSpecs;
class pzLayerManager;
class pzObjectSpecs;
class pzOutput;
class pzScript;
class pzScriptChecks;
class pzSelection;
class pzTransform2DOLD;
class pzUserSettings;
class pzView;

// One drawing: owns everything a run needs and runs the fixed steps that turn a script
// into output (reset, parse, lay out, build the layers, set up the devices, write). The
// first step that fails stops the run; its error becomes the drawing's. Every file the run
// saves, a chart's data file as a device's picture file, waits complete beside its place
// until saveFiles gives them their names together; a run that fails saves none of them.
class pzDrawingOLD : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzDrawingOLD";

    explicit pzDrawingOLD(pzUserSettings* settings);   // the caller tests isError()
    ~pzDrawingOLD() override;
    pzDrawingOLD(const pzDrawingOLD&) = delete;
    pzDrawingOLD& operator=(const pzDrawingOLD&) = delete;

    // The script is handed on to the reader, not copied: it may be megabytes.
    virtual void run(std::wstring script);
    // The host's UTF-16 text, read where it lies.
    void run(std::u16string_view script);
    // The files the run saved take their names, all or none; false (the error set) where one
    // could not, or where the run failed.
    bool saveFiles();
    virtual void draw();
    virtual void draw(const float* clipRect);
    virtual void drawSelectionKnobs() {}
    virtual void select(const float* frame, bool doAdd);
    virtual bool getObjectSpecs(pzObjectSpecs* specs);
    virtual void transform(const pzTransform2DOLD* t);
    virtual void translate(float dx, float dy);
    virtual void translate(float d, bool horizontal);
    virtual void rotate(float angle, float cx, float cy);
    virtual void rotate(float angle);
    virtual void flip(std::int16_t kind, float cx, float cy);
    virtual void flip(std::int16_t kind);
    virtual const pzOutput* getOutput() const { return mOutput.get(); }
    virtual const pzCurveFittingData* getCurveFittingData() const { return mCurveFittingData.get(); }
    virtual void dump(std::int16_t depth, const std::wstring& path) const;

    const pzView* getView() const { return mView.get(); }
    const pzDrawingSpecs* getDrawingSpecs() const { return mDrawingSpecs.get(); }
    const pzLayerManager* getLayerManager() const { return mLayerManager.get(); }

private:
    void init();
    // Each create step makes its part and takes its error; false stops the construction.
    bool createView();
    bool createOutput();
    bool createDrawingSpecs();
    bool createLayerManager();
    bool createScript();
    bool createSelection();
    bool createCurveFittingData();
    template <class Read>
    void runGuarded(Read read);
    template <class Read>
    void runSteps(Read read);
    // Takes the part's error; true when there was one.
    template <class Part>
    bool isPartError(const Part& part);

    pzUserSettings* mUserSettings;   // not owned: the request's settings
    // Declared before the parts so it goes after them: their file sinks keep their files in it.
    pzSavedFiles mSaves;
    std::unique_ptr<pzScriptChecks> mChecks;
    std::unique_ptr<pzDrawingSpecs> mDrawingSpecs;
    std::unique_ptr<pzView> mView;
    std::unique_ptr<pzOutput> mOutput;
    std::unique_ptr<pzSelection> mSelection;
    std::unique_ptr<pzLayerManager> mLayerManager;
    std::unique_ptr<pzCurveFittingData> mCurveFittingData;
    // Declared last so it goes first: it borrows the specifications, view and output.
    std::unique_ptr<pzScript> mScript;
};
