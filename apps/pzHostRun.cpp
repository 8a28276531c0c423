#include "pzHostRun.h"

#include "fmx/FMXCall.h"
#include "fmx/FMXHost.h"
#include "fmx/FMXTypes.h"
#include "linux/ReplacingFile.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <ostream>
#include <sys/utsname.h>
#include <utility>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fmx::QuadChar kPluginID('K', 'S', 'T', 'M');
constexpr std::int16_t kDrawChart = 1;
constexpr std::int16_t kGetMouse = 2;
constexpr std::int16_t kGermanLanguageNumber = 1;   // pzTV_SetLanguage counts from 0

// The usual file extension of a picture entry's type.
const std::map<std::string, std::string> kExtensions = {
    {"PNGf", "png"}, {"JPEG", "jpg"}, {"PDF ", "pdf"}, {"GIFf", "gif"},
    {"TIFF", "tif"}, {"BMP ", "bmp"}, {"PICT", "pct"}, {"META", "emf"},
};

// The dlopen handle, closed when the run ends. The library stays mapped until the process
// ends, as a host keeps its plug-ins: what the platform libraries it loaded keep for the
// whole process (font configuration, font files) is then still named by its library when
// the leak checker looks at the end.
class PluginLibrary {
public:
    explicit PluginLibrary(const std::string& path)
        : mHandle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {}
    ~PluginLibrary() {
        if (mHandle)
            dlclose(mHandle);
    }
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;
    void* handle() const { return mHandle; }
    void* symbol(const char* name) const { return mHandle ? dlsym(mHandle, name) : nullptr; }

private:
    void* mHandle;
};

std::u16string utf16(const std::string& text) { return fmx::host::FromUtf8(text); }

std::string absoluteDatabase(const pzHostOptions& options) {
    const fs::path path = options.database.empty() ? fs::path("database") : fs::path(options.database);
    return fs::absolute(path).lexically_normal().string();
}

std::string systemVersion() {
    utsname name{};
    return uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : std::string("Linux");
}

// The host's answers to the calculations a plug-in may ask.
void answerCalculations(fmx::ExprEnv& environment, const pzHostOptions& options) {
    environment.SetValue(u"FilePath", utf16("file:" + absoluteDatabase(options)));
    environment.SetValue(u"SystemLanguage", options.language == "de" ? u"German" : u"English");
    environment.SetValue(u"ApplicationVersion", utf16(options.hostVersion));
    environment.SetValue(u"SystemPlatform", u"Linux");
    environment.SetValue(u"SystemVersion", utf16(systemVersion()));
    environment.SetValue(u"HostApplicationName", u"kestrum-host");
    environment.SetValue(u"WindowZoomLevel", u"100");
    environment.SetValue(u"TextRulerVisible", u"0");
    environment.SetValue(u"StatusAreaVisible", u"0");
    environment.SetValue(u"StatusAreaCompact", u"0");
}

bool startPlugin(fmx::ExternCallProc entry, const pzHostOptions& options, std::ostream& err) {
    if (const std::intptr_t answer = fmx::host::StartPlugin(entry, utf16(options.hostVersion));
        answer != fmx::host::kPluginAccepted) {
        err << "kestrum-host: the plug-in refused to start (answer " << answer << ")\n";
        return false;
    }
    for (std::int16_t id = 0; id < 3; ++id) {
        if (!fmx::host::FindFunction(kPluginID, id)) {
            err << "kestrum-host: the plug-in did not register function " << id << "\n";
            return false;
        }
    }
    return true;
}

// The error text as lines: the plug-in ends each line with a carriage return.
std::string errorLines(const fmx::Text& text) {
    std::string lines = fmx::host::ToUtf8(text.units());
    for (char& c : lines)
        if (c == '\r')
            c = '\n';
    if (!lines.empty() && lines.back() != '\n')
        lines.push_back('\n');
    return lines;
}

// The picture's file-name stem: the last part of the name the script gave, else "picture".
std::string pictureStem(const fmx::BinaryData& container) {
    for (std::int32_t i = 0; i < container.GetCount(); ++i) {
        if (container.GetType(i).AsString() != "FNAM")
            continue;
        const std::vector<std::uint8_t>& bytes = container.GetData(i);
        const fs::path name(std::string(bytes.begin(), bytes.end()));
        const std::string stem = name.filename().stem().string();
        if (!stem.empty() && stem != "." && stem != "..")
            return stem;
    }
    return "picture";
}

// The bytes as the container holds them, with no copy on the way. The file is written whole
// beside its place and then takes it: a failed write leaves what an earlier run wrote.
bool writeFile(const fs::path& path, const void* bytes, std::size_t size) {
    return WriteWholeFile(path.string(), bytes, size, true) == 0;
}

} // namespace

int pzWriteContainer(const fmx::BinaryData& container, const std::string& outFolder, std::ostream& err) {
    const fs::path folder(outFolder);
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string stem = pictureStem(container);
    std::map<std::string, int> seen;
    std::string manifest;
    for (std::int32_t i = 0; i < container.GetCount(); ++i) {
        const std::string type = container.GetType(i).AsString();
        const std::vector<std::uint8_t>& bytes = container.GetData(i);
        if (type == "SIZE") {
            std::int16_t width = 0;
            std::int16_t height = 0;
            fmx::host::ReadSizeEntry(bytes, width, height);
            manifest += "SIZE " + std::to_string(width) + " " + std::to_string(height) + "\n";
            continue;
        }
        if (type == "FNAM") {
            manifest += "FNAM " + std::string(bytes.begin(), bytes.end()) + "\n";
            continue;
        }
        const auto extension = kExtensions.find(type);
        const std::string ext = extension == kExtensions.end() ? "bin" : extension->second;
        const int count = ++seen[ext];
        const std::string file = stem + (count > 1 ? "-" + std::to_string(count) : "") + "." + ext;
        if (!writeFile(folder / file, bytes.data(), bytes.size())) {
            err << "kestrum-host: cannot write " << (folder / file).string() << "\n";
            return kExitUsage;
        }
        manifest += type + " " + file + " " + std::to_string(bytes.size()) + "\n";
    }
    if (!writeFile(folder / "manifest.txt", manifest.data(), manifest.size())) {
        err << "kestrum-host: cannot write " << (folder / "manifest.txt").string() << "\n";
        return kExitUsage;
    }
    return kExitPicture;
}

namespace {

int answer(const fmx::Data& result, const pzHostOptions& options, std::ostream& err) {
    if (const fmx::BinaryData* container = result.GetBinaryData())
        return pzWriteContainer(*container, options.outFolder, err);
    if (result.GetAsText().GetSize() == 0) {
        err << "kestrum-host: the script ran and made no picture\n";
        return kExitPicture;
    }
    err << errorLines(result.GetAsText());
    return kExitScriptError;
}

// The mouse function's answer with the default pattern, on standard output.
void printMouse(const fmx::ExprEnv& environment) {
    const fmx::host::RegisteredFunction* mouse = fmx::host::FindFunction(kPluginID, kGetMouse);
    fmx::DataVect arguments;
    arguments.PushBackText(u"");
    fmx::Data result;
    const fmx::errcode code = mouse->callback(kGetMouse, environment, arguments, result);
    std::cout << "mouse: " << fmx::host::ToUtf8(result.GetAsText().units());
    if (code != 0)
        std::cout << " (code " << code << ")";
    std::cout << "\n";
}

void setGerman(const PluginLibrary& plugin, const fmx::ExprEnv& environment) {
    auto setLanguage = reinterpret_cast<fmx::ExtPluginType>(plugin.symbol("pzTV_SetLanguage"));
    if (!setLanguage)
        return;
    fmx::DataVect arguments;
    arguments.PushBackNumber(kGermanLanguageNumber);
    fmx::Data ignored;
    setLanguage(0, environment, arguments, ignored);
}

} // namespace

std::u16string pzHostScriptText(std::string_view utf8) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (utf8.starts_with(kByteOrderMark))
        utf8.remove_prefix(kByteOrderMark.size());
    return fmx::host::FromUtf8(utf8, fmx::host::LineEnds::kCarriageReturns);
}

std::size_t pzHostScriptTextCut(std::string_view utf8) {
    const auto continues = [utf8](std::size_t at) { return (static_cast<unsigned char>(utf8[at]) & 0xC0u) == 0x80u; };
    for (std::size_t cut = utf8.size(); cut-- > 1;) {
        if (utf8[cut - 1] == '\r' && utf8[cut] == '\n')
            continue;   // the two make one line end
        if (!continues(cut))
            return cut;   // any sequence before ends here, whole or broken off, as at the piece's end
        // A sequence has at most three continuation bytes: a fourth in a row is a fault of its own.
        if (cut >= 3 && continues(cut - 1) && continues(cut - 2) && continues(cut - 3))
            return cut;
    }
    return 0;
}

void pzAppendHostScriptText(std::u16string& text, std::string_view piece, bool scriptStart) {
    text += scriptStart ? pzHostScriptText(piece) : fmx::host::FromUtf8(piece, fmx::host::LineEnds::kCarriageReturns);
}

int pzRunHost(const pzHostOptions& options, std::string_view scriptUtf8, std::ostream& err) {
    return pzRunHost(options, pzHostScriptText(scriptUtf8), err);
}

int pzRunHost(const pzHostOptions& options, std::u16string scriptText, std::ostream& err) {
    const PluginLibrary plugin(options.plugin);
    if (!plugin.handle()) {
        const char* why = dlerror();
        err << "kestrum-host: cannot load the plug-in " << options.plugin << ": " << (why ? why : "?") << "\n";
        return kExitUsage;
    }
    auto entry = reinterpret_cast<fmx::ExternCallProc>(plugin.symbol(fmx::kEntryPointName));
    if (!entry) {
        err << "kestrum-host: " << options.plugin << " has no " << fmx::kEntryPointName << "\n";
        return kExitUsage;
    }
    if (!startPlugin(entry, options, err)) {
        fmx::host::StopPlugin(entry);
        return kExitUsage;
    }
    fmx::ExprEnv environment;
    answerCalculations(environment, options);
    if (options.language == "de")
        setGerman(plugin, environment);

    fmx::DataVect arguments;
    arguments.PushBackText(std::move(scriptText));
    arguments.PushBackText(u"");
    fmx::Data result;
    const fmx::host::RegisteredFunction* draw = fmx::host::FindFunction(kPluginID, kDrawChart);
    draw->callback(kDrawChart, environment, arguments, result);
    const int code = answer(result, options, err);
    if (options.mouse)
        printMouse(environment);
    fmx::host::StopPlugin(entry);
    return code;
}
