/*
 * Gives store tests their own piece of the file system and environment, and puts both back when
 * the helper goes out of scope. The two classes do their work in constructor and destructor, so
 * cleanup also runs when an ASSERT leaves the test early. The free functions read and write whole
 * files as raw bytes, which lets tests compare contents exactly.
 */
#pragma once

// Small worlds for the store's tests: a private temporary directory removed afterwards, an
// environment variable set (or unset) for one test, and a file's permission bits.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace Platform::Testing {

class TempDirectory
{
public:
    TempDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "store-test-XXXXXX").string();
        // mkdtemp creates the directory and replaces the X characters in pattern itself, so _path
        // may be taken only after it succeeds.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempDirectory()
    {
        std::error_code ignored;
        // A test may have taken away permissions on the directory, and removal needs them back.
        // Both calls use the error_code form because a destructor must not throw.
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the same directory a second time, possibly while the other object still
    // uses it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

class ScopedEnvironment
{
public:
    // value none unsets the variable.
    ScopedEnvironment(std::string name, const std::optional<std::string>& value) : _name(std::move(name))
    {
        // The old value is copied before the change, since the pointer from getenv may not outlive
        // setenv. No old value means the destructor unsets the name.
        if (const char* old = std::getenv(_name.c_str())) _old = old;
        if (value)
            ::setenv(_name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(_name.c_str());
    }
    ~ScopedEnvironment()
    {
        if (_old)
            ::setenv(_name.c_str(), _old->c_str(), 1);
        else
            ::unsetenv(_name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};

inline unsigned PermissionBits(const std::filesystem::path& path)
{
    struct stat info
    {
    };
    // A failed stat gives all bits set, which no real result can equal because those are masked to
    // 07777.
    if (::stat(path.c_str(), &info) != 0) return ~0U;
    return static_cast<unsigned>(info.st_mode) & 07777U;
}

inline std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteWhole(const std::filesystem::path& path, std::string_view contents)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

} // namespace Platform::Testing
