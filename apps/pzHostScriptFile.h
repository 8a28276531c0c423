#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The bytes of the script the host runs. A regular file is mapped whole and read where it
// lies: its pages are the system's file cache, so a script of many megabytes takes neither a
// copy nor fresh memory of the host. Anything else (standard input, a pipe) is read into
// memory as it comes.
class pzHostScriptFile {
public:
    pzHostScriptFile() = default;
    ~pzHostScriptFile();
    pzHostScriptFile(const pzHostScriptFile&) = delete;
    pzHostScriptFile& operator=(const pzHostScriptFile&) = delete;

    // Reads the file of the name, "-" standard input; false when it cannot be read.
    bool open(const std::string& name);
    std::string_view bytes() const;

private:
    bool readAll(int descriptor);

    void* mMapping = nullptr;   // owned: unmapped by the destructor
    std::size_t mMappedSize = 0;
    std::string mRead;
};
