#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

enum class FileStatus
{
    Ok,
    Missing,       // the file (or directory) is not there
    AlreadyExists, // CreateNew found the target in place and left it alone
    Failed         // any other error; the outcome's Error says what
};

// Whole-file reads and writes that a crash cannot leave half done: a write goes to a temporary
// file beside the target (mode 0600), is fsync'd, moved into place in one step and the
// directory is fsync'd, so the target is either the old file or the new one, never a mix.
class AtomicFile
{
public:
    struct Outcome
    {
        FileStatus Status = FileStatus::Ok;
        std::string Error; // "<step> <path>: <system message>" when Status is Failed
        [[nodiscard]] bool Ok() const { return Status == FileStatus::Ok; }
    };

    struct ReadOutcome
    {
        FileStatus Status = FileStatus::Ok;
        std::string Contents;
        std::string Error;
    };

    // Creates the directory and any missing parents, each with mode 0700; an existing directory
    // keeps its mode.
    [[nodiscard]] static Outcome EnsureDirectory(const std::filesystem::path& directory);
    // Writes contents to target with mode 0600, replacing any file there in one step.
    [[nodiscard]] static Outcome Replace(const std::filesystem::path& target, std::string_view contents);
    // As Replace, but only when target does not exist yet (AlreadyExists otherwise), so two
    // processes racing to create it cannot overwrite each other.
    [[nodiscard]] static Outcome CreateNew(const std::filesystem::path& target, std::string_view contents);
    // The whole file; Missing when it is not there.
    [[nodiscard]] static ReadOutcome Read(const std::filesystem::path& target);
};

} // namespace Platform
