#pragma once

// The plug-in started once, as the host starts it, for benchmarks of whole requests in
// process: every request then goes through the draw function with the script as its first
// argument, as the host calls it.

#include "fmx/FMXCall.h"
#include "fmx/FMXHost.h"
#include "fmx/FMXTypes.h"
#include "plugin/pzPluginEntry.h"
#include "plugin/pzPluginFunctions.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class pzBenchChartHost {
public:
    // The database the host reports is a file of that name in the temporary folder.
    explicit pzBenchChartHost(const std::string& databaseName) {
        const std::string path = "file:" + (std::filesystem::temp_directory_path() / databaseName).string();
        mEnv.SetValue(u"FilePath", std::u16string(path.begin(), path.end()));
        mEnv.SetValue(u"SystemLanguage", u"English");
        mEnv.SetValue(u"ApplicationVersion", u"Host 10.0v1");
        mEnv.SetValue(u"WindowZoomLevel", u"100");
        fmx::host::StartPlugin(FMExternCallProc, u"Host 10.0v1");
    }

    // The draw function's answer to the script: a container of picture streams, or none.
    void draw(const std::string& script, fmx::Data& result) {
        const std::wstring wide(script.begin(), script.end());
        fmx::Text text;
        text.AssignWide(wide.c_str());
        fmx::DataVect arguments;
        arguments.PushBackText(text.units());
        arguments.PushBackText(u"");
        pzTV_DrawChart(0, mEnv, arguments, result);
    }

    // The PNG stream's bytes the request answered; none when it failed.
    std::vector<std::uint8_t> pngStream(const std::string& script) {
        fmx::Data result;
        draw(script, result);
        const fmx::BinaryData* container = result.GetBinaryData();
        for (std::int32_t i = 0; container != nullptr && i < container->GetCount(); ++i)
            if (container->GetType(i).AsString() == "PNGf")
                return container->GetData(i);
        return {};
    }

    // The number of container entries the request answered (0: it failed).
    std::int32_t request(const std::string& script) {
        fmx::Data result;
        draw(script, result);
        const fmx::BinaryData* container = result.GetBinaryData();
        return container == nullptr ? 0 : container->GetCount();
    }

    fmx::ExprEnv& environment() { return mEnv; }

private:
    fmx::ExprEnv mEnv;
};
