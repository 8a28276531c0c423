#pragma once

#include "io/pzWriteExternal.h"

#include <string>

class pzSavedFiles;
class ReplacingFile;

// The file sink's platform-neutral part: the target path (internal "/" form, volume
// first) and the flag that says what to do when the file already exists.
class pzWriteFile : public pzWriteExternal {
public:
    static constexpr const wchar_t* kClassName = L"pzWriteFile";

    static constexpr std::int16_t kAddCounter = 1;   // a free numbered name is used instead
    static constexpr std::int16_t kReplace = 2;      // the file is replaced by a complete new one
    static constexpr std::int16_t kThrowError = 3;   // the write fails with kFileExistError
    static constexpr std::int16_t kAppend = 4;       // no operation of its own: replaced like kReplace
    static constexpr wchar_t kExtensionSeparator = L'.';

    pzWriteFile();
    ~pzWriteFile() override;

    std::int16_t getTargetID() const override;   // pzExternal::kFile
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual bool isTextFile() const;
    virtual std::wstring getFileName() const { return mFileName; }
    virtual std::int16_t getFileFlag() const { return mFileFlag; }
    virtual void setFileName(const std::wstring& name) { mFileName = name; }
    virtual void setFileFlag(std::int16_t flag) { mFileFlag = flag; }

    // The request's saved files, which keep this sink's complete file until the request's files
    // take their names; without them the file takes its name as soon as it is complete.
    void setSavedFiles(pzSavedFiles* saves) { mSaves = saves; }
    // The sink's complete file could not take its name (errno value): the error as the sink
    // answers a failed write.
    virtual void setCommitError(int error);

protected:
    bool keepsFiles() const { return mSaves != nullptr; }
    // Whether a file of the request is to take the item the path names (a system path).
    bool isNameKept(const std::string& path) const;
    // The sink's complete file, kept for the request's commit or given its name now: 0, ENOMEM
    // where there was no memory to keep it, or the errno value of the failed commit.
    int keepFile(ReplacingFile&& file);

private:
    std::wstring mFileName;
    std::int16_t mFileFlag = kAddCounter;
    pzSavedFiles* mSaves = nullptr;   // not owned: the request's drawing holds them and outlives this sink
};
