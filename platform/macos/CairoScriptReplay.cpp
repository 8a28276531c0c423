#include "macos/CairoScriptReplay.h"

#include "macos/LazyLibrary.h"

#include <cairo-script-interpreter.h>

#include <climits>
#include <new>

namespace {

struct InterpreterCalls {
    decltype(&cairo_script_interpreter_create) create = nullptr;
    decltype(&cairo_script_interpreter_install_hooks) installHooks = nullptr;
    decltype(&cairo_script_interpreter_feed_string) feed = nullptr;
    decltype(&cairo_script_interpreter_finish) finish = nullptr;
    decltype(&cairo_script_interpreter_destroy) destroy = nullptr;
};

bool bindInterpreter(void* library, InterpreterCalls& c) {
    return quartzBind(library, "cairo_script_interpreter_create", c.create) &&
           quartzBind(library, "cairo_script_interpreter_install_hooks", c.installHooks) &&
           quartzBind(library, "cairo_script_interpreter_feed_string", c.feed) &&
           quartzBind(library, "cairo_script_interpreter_finish", c.finish) &&
           quartzBind(library, "cairo_script_interpreter_destroy", c.destroy);
}

// The script's surfaces: the first the target's, those after it (groups, sources) recordings.
struct Surfaces {
    cairo_surface_t* target = nullptr;
    bool targetGiven = false;
};

cairo_surface_t* surfaceOf(void* closure, cairo_content_t content, double width, double height, long) {
    auto& surfaces = *static_cast<Surfaces*>(closure);
    if (!surfaces.targetGiven) {
        surfaces.targetGiven = true;
        return cairo_surface_reference(surfaces.target);
    }
    const cairo_rectangle_t extents{0, 0, width, height};
    return cairo_recording_surface_create(content, &extents);
}

cairo_t* contextOf(void*, cairo_surface_t* surface) { return cairo_create(surface); }

// An interpreter kept with the surface it replayed on. The Type 3 fonts a script makes draw their
// glyphs through the interpreter whenever the surface asks for them, which a PDF surface does as it
// writes its fonts out at its end: the interpreter lives until the surface is destroyed.
struct KeptInterpreter {
    cairo_user_data_key_t key{}; // its own, so that each replay on a surface keeps its interpreter
    const InterpreterCalls* calls = nullptr;
    cairo_script_interpreter_t* interpreter = nullptr;
};

void releaseInterpreter(void* data) {
    auto* kept = static_cast<KeptInterpreter*>(data);
    kept->calls->finish(kept->interpreter);
    kept->calls->destroy(kept->interpreter);
    delete kept;
}

// The interpreter, made and kept with the surface; null where there was no memory for either.
cairo_script_interpreter_t* interpreterKeptWith(cairo_surface_t* surface, const InterpreterCalls* calls) {
    auto* kept = new (std::nothrow) KeptInterpreter;
    if (kept == nullptr)
        return nullptr;
    kept->calls = calls;
    kept->interpreter = calls->create();
    if (cairo_surface_set_user_data(surface, &kept->key, kept, releaseInterpreter) != CAIRO_STATUS_SUCCESS) {
        releaseInterpreter(kept);
        return nullptr;
    }
    return kept->interpreter;
}

} // namespace

QuartzReplay quartzReplayOperations(cairo_surface_t* surface, const unsigned char* script, std::size_t size) {
    bool outOfMemory = false;
    const InterpreterCalls* calls =
        quartzLoadCalls<InterpreterCalls>(PZ_CAIRO_SCRIPT_LIBRARY, bindInterpreter, &outOfMemory);
    if (calls == nullptr)
        return outOfMemory ? QuartzReplay::kOutOfMemory : QuartzReplay::kFailed;
    if (size > static_cast<std::size_t>(INT_MAX))
        return QuartzReplay::kFailed;
    cairo_script_interpreter_t* interpreter = interpreterKeptWith(surface, calls);
    if (interpreter == nullptr)
        return QuartzReplay::kOutOfMemory;
    // The hooks are asked only while the script is fed.
    Surfaces surfaces{surface, false};
    cairo_script_interpreter_hooks_t hooks{};
    hooks.closure = &surfaces;
    hooks.surface_create = surfaceOf;
    hooks.context_create = contextOf;
    calls->installHooks(interpreter, &hooks);
    cairo_status_t status = calls->feed(interpreter, reinterpret_cast<const char*>(script), static_cast<int>(size));
    const cairo_script_interpreter_hooks_t none{}; // the closure is this call's
    calls->installHooks(interpreter, &none);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface);
    if (status == CAIRO_STATUS_SUCCESS)
        return QuartzReplay::kDone;
    return status == CAIRO_STATUS_NO_MEMORY ? QuartzReplay::kOutOfMemory : QuartzReplay::kFailed;
}
