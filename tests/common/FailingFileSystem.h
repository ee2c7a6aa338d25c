// SPDX-License-Identifier: MIT
// The POSIX file system with one step made to fail on purpose, as a failing disk
// would: the inspection (stat) or the reading of a file, any step of a save, a
// rename, a listing. The fault comes the next time only (`Once`), on every call until
// Clear (`UntilCleared`: a full disk, a folder gone read-only), or that time and every
// call of any step after it (`FromThenOn`: as if the process died there, so nothing
// after it happens, not even the clean-up). It can be kept to the calls whose path
// holds a given text, and carries the error number a caller tells causes by.
#pragma once

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/posix/PosixFileSystem.h"

namespace sg::test {

class FailingFileSystem final : public FileSystem {
public:
    enum class Step { None, Stat, Read, CreateFolder, NarrowFolder, ListFolder, CreateTempFile, Write, Sync, Close, Rename, SyncFolder, Remove };
    enum class Mode { Once, UntilCleared, FromThenOn };

    FailingFileSystem() = default;
    explicit FailingFileSystem(Step step, Mode mode = Mode::Once, int error = EIO) { Arm(step, mode, error); }

    // `onPath`: only calls whose path (for a rename, either path) holds this text fail.
    void Arm(Step step, Mode mode = Mode::Once, int error = EIO, std::string onPath = {}) {
        step_ = step;
        mode_ = mode;
        error_ = error;
        onPath_ = std::move(onPath);
        armed_ = true;
    }
    void Clear() { armed_ = false; }

    int failures = 0;

    FileContents ReadFile(const std::string& path, std::size_t maxBytes) override {
        for (Step step : {Step::Stat, Step::Read}) {
            if (!Fails(step, path)) continue;
            FileContents failed;
            failed.error = std::string(step == Step::Stat ? "cannot inspect " : "cannot read ") + path + ": " + std::strerror(error_);
            failed.code = error_;
            return failed;
        }
        return real_.ReadFile(path, maxBytes);
    }
    FileStatus MakeFolder(const std::string& path, bool& made) override {
        made = false;
        if (Fails(Step::CreateFolder, path)) return Failed();
        return real_.MakeFolder(path, made);
    }
    FileStatus NarrowFolder(const std::string& path, std::optional<unsigned>& widerMode) override {
        if (Fails(Step::NarrowFolder, path)) return Failed();
        return real_.NarrowFolder(path, widerMode);
    }
    FileStatus ListFolder(const std::string& path, std::vector<std::string>& names) override {
        if (Fails(Step::ListFolder, path)) return Failed();
        return real_.ListFolder(path, names);
    }
    FileStatus CreateTempFile(const std::string& folder, const std::string& prefix, TempFile& out) override {
        if (Fails(Step::CreateTempFile, folder + "/" + prefix)) return Failed();
        return real_.CreateTempFile(folder, prefix, out);
    }
    FileStatus CreateTempFolder(const std::string& parent, const std::string& prefix, std::string& path) override {
        if (Fails(Step::CreateFolder, parent + "/" + prefix)) return Failed();
        return real_.CreateTempFolder(parent, prefix, path);
    }
    FileStatus Write(FileHandle file, std::span<const std::uint8_t> bytes) override {
        if (Fails(Step::Write, {})) {
            real_.Write(file, bytes.first(bytes.size() / 2));  // a write that gets half way
            return Failed();
        }
        return real_.Write(file, bytes);
    }
    FileStatus Sync(FileHandle file) override {
        if (Fails(Step::Sync, {})) return Failed();
        return real_.Sync(file);
    }
    FileStatus Close(FileHandle file) override {
        FileStatus closed = real_.Close(file);  // the descriptor goes either way, as on Linux
        if (Fails(Step::Close, {})) return Failed();
        return closed;
    }
    FileStatus Rename(const std::string& from, const std::string& to) override {
        if (Fails(Step::Rename, from + "\n" + to)) return Failed();
        return real_.Rename(from, to);
    }
    FileStatus SyncFolder(const std::string& folder) override {
        if (Fails(Step::SyncFolder, folder)) return Failed();
        return real_.SyncFolder(folder);
    }
    FileStatus Remove(const std::string& path) override {
        if (Fails(Step::Remove, path)) return Failed();
        return real_.Remove(path);
    }

private:
    bool Fails(Step step, const std::string& path) {
        if (dead_) return true;
        if (!armed_ || step != step_) return false;
        if (!onPath_.empty() && path.find(onPath_) == std::string::npos) return false;
        ++failures;
        if (mode_ == Mode::Once) armed_ = false;
        if (mode_ == Mode::FromThenOn) dead_ = true;
        return true;
    }
    [[nodiscard]] FileStatus Failed() const { return FileStatus{std::string("simulated failure: ") + std::strerror(error_), error_}; }

    PosixFileSystem real_;
    Step step_ = Step::None;
    Mode mode_ = Mode::Once;
    int error_ = EIO;
    std::string onPath_;
    bool armed_ = false;
    bool dead_ = false;
};

}  // namespace sg::test
