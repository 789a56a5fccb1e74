/*
 * Turns whole-file reads and writes into single outcomes built on POSIX calls. Replace and
 * CreateNew both run WriteInPlace, which fills a temporary file, syncs and closes it, puts it at
 * the target by rename or link, and syncs the directory last; that order is what keeps a crash
 * from exposing partial contents. Descriptor closes files on early returns. The write path does
 * not create parents, so a caller that needs the directory runs EnsureDirectory first.
 */
#include "Platform/Store/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Platform {

namespace {

constexpr mode_t kDirectoryMode = 0700;
constexpr mode_t kFileMode = 0600;
constexpr std::string_view kTemporarySuffix = ".tmp-XXXXXX"; // mkstemp fills the X's
constexpr size_t kReadChunk = 16 * 1024;

AtomicFile::Outcome Failure(std::string_view step, const std::filesystem::path& path, int error)
{
    return {FileStatus::Failed,
            std::string(step) + " " + path.string() + ": " + std::system_category().message(error)};
}

// Closes a descriptor on every path out of a function.
class Descriptor
{
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor()
    {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int Get() const { return _fd; }
    // Closes now and reports the result (close can report a deferred write error).
    [[nodiscard]] bool Close()
    {
        // The member is cleared before the close, so the destructor does not close the same number
        // again after another thread may have been given it.
        int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept fewer bytes than asked: if 4 of 10 are taken, the next pass sends the
        // remaining 6.
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Syncing a file does not cover its directory entry, so a new name is sure to last through a power
// loss only once the directory is synced too.
AtomicFile::Outcome SyncDirectory(const std::filesystem::path& directory)
{
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return Failure("open directory", directory, errno);
    if (::fsync(dir.Get()) != 0) return Failure("fsync directory", directory, errno);
    return {};
}

enum class Placement
{
    Replace,   // rename over whatever is there
    CreateOnly // link, which fails when the target exists
};

// The shared write path: temporary file, contents, fsync, then one step into place.
AtomicFile::Outcome WriteInPlace(const std::filesystem::path& target, std::string_view contents,
                                 Placement placement)
{
    std::filesystem::path directory = target.parent_path();
    // A bare file name has no parent part, and open would fail on an empty path.
    if (directory.empty()) directory = ".";
    // Placing the temporary beside the target keeps both on one file system, which rename and link
    // require.
    std::string pattern = target.string() + std::string(kTemporarySuffix);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');

    Descriptor file(::mkostemp(name.data(), O_CLOEXEC));
    if (file.Get() < 0) return Failure("create temporary for", target, errno);
    std::filesystem::path temporary(name.data());
    // The error arrives by value, read before unlink runs, since unlink may change errno.
    auto failAndRemove = [&](std::string_view step, int error) {
        ::unlink(temporary.c_str());
        return Failure(step, target, error);
    };

    if (::fchmod(file.Get(), kFileMode) != 0) return failAndRemove("chmod", errno);
    if (!WriteAll(file.Get(), contents)) return failAndRemove("write", errno);
    if (::fsync(file.Get()) != 0) return failAndRemove("fsync", errno);
    if (!file.Close()) return failAndRemove("close", errno);

    if (placement == Placement::Replace) {
        if (::rename(temporary.c_str(), target.c_str()) != 0) return failAndRemove("rename to", errno);
    } else {
        // link gives the same file a second name and fails with EEXIST if the target is there; on
        // success the temporary name is dropped and the target stays.
        if (::link(temporary.c_str(), target.c_str()) != 0) {
            int error = errno;
            ::unlink(temporary.c_str());
            if (error == EEXIST) return {FileStatus::AlreadyExists, {}};
            return Failure("link to", target, error);
        }
        ::unlink(temporary.c_str());
    }
    // The target is already in place here, so a Failed outcome from this step does not mean it was
    // left unchanged.
    return SyncDirectory(directory);
}

} // namespace

AtomicFile::Outcome AtomicFile::EnsureDirectory(const std::filesystem::path& directory)
{
    if (directory.empty()) return {FileStatus::Failed, "no data directory"};
    std::filesystem::path built;
    // For /a/b this tries /, /a and /a/b in turn; EEXIST moves on to the next part.
    for (const auto& part : directory) {
        built /= part;
        if (::mkdir(built.c_str(), kDirectoryMode) == 0) {
            // mkdir's mode passes through the umask; set it exactly.
            if (::chmod(built.c_str(), kDirectoryMode) != 0) return Failure("chmod", built, errno);
            continue;
        }
        if (errno != EEXIST) return Failure("create directory", built, errno);
    }
    struct stat info
    {
    };
    // A plain file at the path gives EEXIST as well, so the final path is checked to be a
    // directory.
    if (::stat(directory.c_str(), &info) != 0) return Failure("stat", directory, errno);
    if (!S_ISDIR(info.st_mode)) return Failure("use directory", directory, ENOTDIR);
    return {};
}

AtomicFile::Outcome AtomicFile::Replace(const std::filesystem::path& target, std::string_view contents)
{
    return WriteInPlace(target, contents, Placement::Replace);
}

AtomicFile::Outcome AtomicFile::CreateNew(const std::filesystem::path& target, std::string_view contents)
{
    return WriteInPlace(target, contents, Placement::CreateOnly);
}

AtomicFile::ReadOutcome AtomicFile::Read(const std::filesystem::path& target)
{
    Descriptor file(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        int error = errno;
        if (error == ENOENT) return {FileStatus::Missing, {}, {}};
        return {FileStatus::Failed, {}, Failure("open", target, error).Error};
    }
    ReadOutcome outcome;
    char chunk[kReadChunk];
    for (;;) {
        ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {FileStatus::Failed, {}, Failure("read", target, errno).Error};
        }
        if (got == 0) break;
        outcome.Contents.append(chunk, static_cast<size_t>(got));
    }
    return outcome;
}

} // namespace Platform
