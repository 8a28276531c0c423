#pragma once

// The two plug-in libraries, loaded once for a whole benchmark run, as a host keeps them:
// each request's own load and unload then only count references. A benchmark that includes
// this defines PZ_DEFAULT_PLUGIN and PZ_WINDOWS_PLUGIN, the libraries' paths.
#include <dlfcn.h>

#include <string>

class LoadedPlugin {
public:
    explicit LoadedPlugin(const char* path)
        : mPath(path), mHandle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedPlugin() {
        if (mHandle)
            dlclose(mHandle);
    }
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;
    const std::string& path() const { return mPath; }

private:
    std::string mPath;
    void* mHandle;
};

inline const LoadedPlugin& windowsPlugin() {
    static const LoadedPlugin p(PZ_WINDOWS_PLUGIN);
    return p;
}

inline const LoadedPlugin& defaultPlugin() {
    static const LoadedPlugin p(PZ_DEFAULT_PLUGIN);
    return p;
}
