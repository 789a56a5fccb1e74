#include "Platform/Host/ProcessLauncher.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform::Host {

namespace {

constexpr int kLaunchFailedStatus = 127;

void ReportAndExit(int pipeOut)
{
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(pipeOut, &error, sizeof error);
    ::_exit(kLaunchFailedStatus);
}

} // namespace

bool ProcessLauncher::SpawnDetached(std::string_view program, std::string_view argument)
{
    std::string file(program);
    std::string text(argument);
    if (file.empty() || file.find('\0') != std::string::npos || text.find('\0') != std::string::npos)
        return false;
    // Built before fork: the child may only make async-signal-safe calls.
    char* argv[] = {file.data(), text.data(), nullptr};

    // The pipe closes by itself when exec succeeds; a failed exec writes errno into it first.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (child == 0) {
        // A second fork detaches the program, so nobody here has to wait for it to end.
        ::close(fds[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild < 0) ReportAndExit(fds[1]);
        if (grandchild > 0) ::_exit(0);
        ::execvp(argv[0], argv);
        ReportAndExit(fds[1]);
    }
    ::close(fds[1]);
    int status = 0;
    pid_t waited = 0;
    do {
        waited = ::waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    int reported = 0;
    ssize_t got = 0;
    do {
        got = ::read(fds[0], &reported, sizeof reported);
    } while (got < 0 && errno == EINTR);
    ::close(fds[0]);
    const bool childFine = waited < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return got == 0 && childFine;
}

} // namespace Platform::Host
