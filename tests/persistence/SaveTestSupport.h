// Test support for the save files: a fresh temporary folder, whole-file helpers, and a
// file system that fails chosen steps of a save once or from then on.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace sg::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sg-save-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::string& Path() const { return path_; }
    [[nodiscard]] std::string File(const std::string& name) const { return path_ + "/" + name; }
    // The names in the folder, sorted.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline unsigned ModeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// The POSIX file system with one step made to fail: the first time only (`Once`), or
// that time and every call of any step after it (`FromThenOn`, as if the process
// died there: nothing after it happens, not even the clean-up).
class FaultyFileSystem final : public FileSystem {
public:
    enum class Step { None, CreateFolder, CreateTempFile, Write, Sync, Close, Rename, SyncFolder };
    enum class Mode { Once, FromThenOn };

    FaultyFileSystem(Step step = Step::None, Mode mode = Mode::Once) : step_(step), mode_(mode) {}

    int failures = 0;

    bool Exists(const std::string& path) override { return real_.Exists(path); }
    FileContents ReadFile(const std::string& path, std::size_t maxBytes) override { return real_.ReadFile(path, maxBytes); }
    FileStatus CreateFolder(const std::string& path) override {
        if (Fails(Step::CreateFolder)) return Failed();
        return real_.CreateFolder(path);
    }
    FileStatus CreateTempFile(const std::string& folder, const std::string& prefix, TempFile& out) override {
        if (Fails(Step::CreateTempFile)) return Failed();
        return real_.CreateTempFile(folder, prefix, out);
    }
    FileStatus Write(FileHandle file, std::span<const std::uint8_t> bytes) override {
        if (Fails(Step::Write)) {
            // A write that gets half way.
            real_.Write(file, bytes.first(bytes.size() / 2));
            return Failed();
        }
        return real_.Write(file, bytes);
    }
    FileStatus Sync(FileHandle file) override {
        if (Fails(Step::Sync)) return Failed();
        return real_.Sync(file);
    }
    FileStatus Close(FileHandle file) override {
        // The descriptor is released either way, as on Linux.
        FileStatus closed = real_.Close(file);
        if (Fails(Step::Close)) return Failed();
        return closed;
    }
    FileStatus Rename(const std::string& from, const std::string& to) override {
        if (Fails(Step::Rename)) return Failed();
        return real_.Rename(from, to);
    }
    FileStatus SyncFolder(const std::string& folder) override {
        if (Fails(Step::SyncFolder)) return Failed();
        return real_.SyncFolder(folder);
    }
    FileStatus Remove(const std::string& path) override {
        if (dead_) return Failed();
        return real_.Remove(path);
    }

private:
    bool Fails(Step step) {
        if (dead_) return true;
        if (step != step_ || (mode_ == Mode::Once && failures > 0)) return false;
        ++failures;
        if (mode_ == Mode::FromThenOn) dead_ = true;
        return true;
    }
    FileStatus Failed() { return FileStatus{"simulated failure"}; }

    PosixFileSystem real_;
    Step step_;
    Mode mode_;
    bool dead_ = false;
};

}  // namespace sg::test
