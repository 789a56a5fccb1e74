/*
 * Runs the Node development server as a child process for one test and talks to its control
 * routes. Start forks node and waits for a JSON line on its stdout that names the port; that port
 * is stored and asked for again on later starts, so a restarted server keeps its address. Stop
 * ends the child politely, and Reap by force. The process id, the read end of the stdout pipe and
 * the port are the state these steps share. A private folder holds the error log and, if wanted,
 * the state file, and lives as long as the object.
 */
#include "integration/support/DevServer.h"

#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HttpRequest.h"
#include "Platform/Net/HttpResult.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

extern char** environ;

namespace Casino::Integration {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kServerScript = "tests/server/server.js";
constexpr const char* kTestSeed = "20240501";
// npm ci has run when the server's one runtime dependency is there.
constexpr std::string_view kServerPackage = "tests/server/node_modules/socket.io/package.json";
constexpr std::string_view kSourceDirVariable = "CASINO_SOURCE_DIR";
constexpr std::string_view kLoopbackHost = "127.0.0.1";
constexpr std::string_view kControlPrefix = "/__control/";
constexpr std::string_view kStateFileName = "state.json";
constexpr std::string_view kErrorLogName = "server.stderr.log";
// The server's options also come from the environment; a developer's own must not leak in.
constexpr std::string_view kServerEnvPrefix = "ZORVAN_";
// The equals sign is part of the prefix, so only the variable PORT itself is matched and not, say,
// PORTAL.
constexpr std::string_view kPortEnv = "PORT=";

constexpr std::chrono::milliseconds kReapPoll{5};
// A port still held by the stopped process is retried after this.
constexpr std::chrono::milliseconds kRestartRetryPause{50};
constexpr std::size_t kReadChunk = 256;
constexpr std::size_t kShownErrorTail = 4000;
constexpr int kExecFailed = 127;
constexpr int64_t kFirstSuccessStatus = 200;
constexpr int64_t kFirstFailureStatus = 300;
constexpr int kMaxPort = 65535;
// Bounds the descriptor-closing loop in Spawn when the real limit is unknown or unlimited.
constexpr rlim_t kFallbackFdLimit = 1024;

// Finds the full path because execve, unlike a shell, does not search PATH. Empty entries are
// skipped: "/a::/b" tries /a/node and then /b/node.
std::optional<fs::path> NodeOnPath()
{
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::string_view rest(path);
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (dir.empty()) continue;
        fs::path candidate = fs::path(std::string(dir)) / "node";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// The repository: $CASINO_SOURCE_DIR (ctest sets it), else the first folder above the test
// executable that holds the server script.
std::optional<fs::path> SourceRoot()
{
    if (const char* given = std::getenv(std::string(kSourceDirVariable).c_str());
        given != nullptr && *given != 0) {
        // A given folder without the server script is not an error; the search above the
        // executable follows.
        if (fs::exists(fs::path(given) / kServerScript)) return fs::path(given);
    }
    std::error_code error;
    fs::path dir = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return std::nullopt;
    // The root folder itself is not searched. The loop must end there, since the parent of the
    // root is the root again.
    for (; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (fs::exists(dir / kServerScript)) return dir;
    }
    return std::nullopt;
}

// The process id keeps parallel test processes apart, and the counter keeps apart several servers
// within one process.
fs::path MakeFolder()
{
    static std::atomic<int> counter{0};
    const fs::path folder = fs::temp_directory_path() / ("zorvan-devserver-" + std::to_string(::getpid()) +
                                                         "-" + std::to_string(counter++));
    // A folder left by an earlier process with the same id would bring in its old state file and
    // error log.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::vector<std::string> ChildEnvironment()
{
    std::vector<std::string> result;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (text.starts_with(kServerEnvPrefix) || text.starts_with(kPortEnv)) continue;
        result.emplace_back(text);
    }
    return result;
}

// Builds the null-terminated array that execve expects. The pointers lead into the strings of
// texts, so that vector must outlive the result and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    result.reserve(texts.size() + 1);
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Forks and runs node with args; its stdout goes to output, its stderr is appended to errorLog.
pid_t Spawn(std::vector<std::string> args, const std::string& errorLog, int output)
{
    // Everything that allocates is prepared before the fork. In the child another thread's lock on
    // the heap may be held for good, and an allocation there could hang.
    std::vector<std::string> env = ChildEnvironment();
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    rlimit limit{};
    const rlim_t fdLimit = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                               ? limit.rlim_cur
                               : kFallbackFdLimit;
    // Taken before the fork so that the child can tell whether its parent is still the same
    // process.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;

    // Only async-signal-safe calls from here to exec: the parent has other threads.
    // A test process that dies must not leave its server behind.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no death signal will come; the changed parent
    // id is then the only sign of it.
    if (::getppid() != parent) ::_exit(1);
    const int nullInput = ::open("/dev/null", O_RDONLY);
    // Appending keeps the output of earlier starts, so after a restart the log covers all runs of
    // this object.
    const int errorOutput = ::open(errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // Exiting closes the child's end of the pipe, so the parent reads end of file and reports a
    // server that ended before it listened.
    if (nullInput < 0 || errorOutput < 0) ::_exit(kExecFailed);
    ::dup2(nullInput, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(errorOutput, STDERR_FILENO);
    // The test's own sockets must not live on in the server.
    if (::syscall(SYS_close_range, STDERR_FILENO + 1, ~0U, 0) != 0) {
        // The fallback where close_range is refused: it closes one number after another up to the
        // limit read before the fork.
        for (int fd = STDERR_FILENO + 1; fd < static_cast<int>(fdLimit); ++fd)
            ::close(fd);
    }
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(kExecFailed);
}

} // namespace

// Gives the reason why the server cannot run, or nothing if node, the script and its packages are
// all found. Each text names the remedy for the first thing missing.
std::optional<std::string> DevServer::Unavailable()
{
    if (!NodeOnPath())
        return "node is not on PATH: the development server cannot run (scripts/setup installs it)";
    const std::optional<fs::path> root = SourceRoot();
    if (!root) return "the development server (tests/server/server.js) was not found; set CASINO_SOURCE_DIR";
    if (!fs::exists(*root / kServerPackage))
        return "the development server's npm packages are missing (run scripts/setup, or npm ci in "
               "tests/server)";
    return std::nullopt;
}

DevServer::DevServer(std::vector<std::string> options, bool persistState)
    : _options(std::move(options)), _folder(MakeFolder())
{
    // Only the path is set here. Because it stays the same for the object's life, a restarted
    // server is pointed at the file its predecessor used.
    if (persistState) _stateFile = _folder / kStateFileName;
}

// The server is stopped before its folder is removed, so that it cannot write there during the
// removal. The error code overload keeps a failed removal from throwing out of the destructor.
DevServer::~DevServer()
{
    (void)Stop();
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

std::string DevServer::Origin() const
{
    return "http://" + std::string(kLoopbackHost) + ":" + std::to_string(_port);
}

std::string DevServer::ErrorOutput() const
{
    return ReadFile(_folder / kErrorLogName);
}

// Built anew for each spawn, so it carries the current port. Port 0 lets the system choose a free
// one; after a successful start the stored port is requested instead.
std::vector<std::string> DevServer::Arguments() const
{
    const std::optional<fs::path> root = SourceRoot();
    std::vector<std::string> args{NodeOnPath().value_or("node").string(),
                                  (root.value_or(".") / kServerScript).string(),
                                  "--host",
                                  std::string(kLoopbackHost),
                                  "--port",
                                  std::to_string(_port)};
    if (_stateFile) {
        args.emplace_back("--state-file");
        args.push_back(_stateFile->string());
    }
    // The test world: the server seeds itself from a cryptographic source unless told, so tests
    // pin outcomes, bots and chains through one fixed seed (a test's own --seed comes later and
    // wins), and its test-only games (a quiet roulette, dice, a closed slot) are there to lean on.
    args.emplace_back("--seed");
    args.emplace_back(kTestSeed);
    args.emplace_back("--test-games");
    args.insert(args.end(), _options.begin(), _options.end());
    return args;
}

// Returns only once the server has announced its port; otherwise it reaps the child and throws.
// The loop exists for restarts: a child that ends early is started again while time remains.
void DevServer::Start()
{
    if (IsRunning()) throw std::logic_error("the development server is already running");
    // One deadline covers all attempts, so retries do not lengthen the total wait.
    const auto deadline = Clock::now() + kStartBound;
    for (;;) {
        std::array<int, 2> pipeEnds{-1, -1};
        // Close-on-exec keeps both ends out of any other program the test process starts. The copy
        // that dup2 makes for the child's stdout does not carry the flag and survives the exec.
        if (::pipe2(pipeEnds.data(), O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        const pid_t pid = Spawn(Arguments(), (_folder / kErrorLogName).string(), pipeEnds[1]);
        if (pid < 0) {
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
            throw std::runtime_error("fork failed");
        }
        ::close(pipeEnds[1]);
        // Stored before the wait, because Reap works from these members when the announcement
        // fails. The parent's write end has to be closed by then, or the end of the child would
        // never show as end of file.
        _pid = pid;
        _stdout = pipeEnds[0];

        std::string line;
        const PortLine outcome = ReadPortLine(deadline, line);
        if (outcome == PortLine::Read) {
            std::string error;
            Net::JsonValue announced;
            // A line that is not JSON, or one without a numeric port, becomes 0 and is rejected by
            // the range check below.
            const int port =
                Net::JsonValue::TryParse(line, announced, error) ? announced["port"].AsInt(0) : 0;
            if (port <= 0 || port > kMaxPort) {
                Reap(true);
                throw std::runtime_error("the development server announced no port: " + line);
            }
            _port = static_cast<uint16_t>(port);
            return;
        }
        // End of file shows only that stdout was closed, and after a time-out the child still
        // runs, so it is killed before the wait.
        Reap(true);
        // A restart may meet its old port not yet released; a first start has no such excuse.
        const bool retry =
            outcome == PortLine::Ended && _port != 0 && Clock::now() + kRestartRetryPause < deadline;
        if (!retry) {
            std::string errors = ErrorOutput();
            // The server says why in its first line (a usage text may follow it): keep that line
            // and the end of what came after.
            if (errors.size() > kShownErrorTail) {
                // A log of 10000 characters with a first line of 120 is shown as those 120, a gap
                // mark and the last 4000. Without a line break the first part is cut at 4000 as
                // well.
                const std::size_t firstEnd = std::min(errors.find('\n'), kShownErrorTail);
                errors =
                    errors.substr(0, firstEnd) + "\n...\n" + errors.substr(errors.size() - kShownErrorTail);
            }
            throw std::runtime_error(std::string(outcome == PortLine::TimedOut
                                                     ? "the development server announced no port within " +
                                                           std::to_string(kStartBound.count()) + " ms"
                                                     : "the development server ended before it listened") +
                                     ":\n" + errors);
        }
        std::this_thread::sleep_for(kRestartRetryPause);
    }
}

// Collects stdout up to the first line break. TimedOut and Ended are kept apart because Start
// retries only after Ended.
DevServer::PortLine DevServer::ReadPortLine(Clock::time_point deadline, std::string& line)
{
    // The line may come in several pieces, so they are gathered here until the break is found.
    std::string buffer;
    for (;;) {
        const std::size_t end = buffer.find('\n');
        if (end != std::string::npos) {
            line = buffer.substr(0, end);
            return PortLine::Read;
        }
        // Worked out again on each pass, so neither partial output nor an interrupted poll extends
        // the deadline. Less than a whole millisecond left counts as none.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return PortLine::TimedOut;
        pollfd watched{_stdout, POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return PortLine::TimedOut;
        if (ready < 0) return PortLine::Ended;
        std::array<char, kReadChunk> chunk{};
        const ssize_t got = ::read(_stdout, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        // End of file: the process ended before it listened.
        if (got <= 0) return PortLine::Ended;
        buffer.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

// Returns the server's own exit code. The result is -1 if none was running, if a signal ended it,
// or if it outlasted the bound and had to be killed.
int DevServer::Stop()
{
    if (!IsRunning()) return -1;
    ::kill(_pid, SIGTERM);
    const auto deadline = Clock::now() + kStopBound;
    while (Clock::now() < deadline) {
        int status = 0;
        const pid_t done = ::waitpid(_pid, &status, WNOHANG);
        if (done < 0 && errno == EINTR) continue;
        // A failure other than an interruption means there is no child left to wait for, so it
        // ends the wait too. The status is still 0 then and would read as a clean exit, which is
        // why the return below tests the wait's result first.
        if (done == _pid || done < 0) {
            _pid = -1;
            CloseOutput();
            return done == pid_t{-1} || !WIFEXITED(status) ? -1 : WEXITSTATUS(status);
        }
        std::this_thread::sleep_for(kReapPoll);
    }
    Reap(true);
    return -1;
}

// Waits without a time limit, so passing false suits only a child that is about to end by itself.
// With nothing running it just closes the pipe.
void DevServer::Reap(bool kill)
{
    if (IsRunning()) {
        if (kill) ::kill(_pid, SIGKILL);
        // Waiting collects the exit status; without it the dead child would remain as a zombie. An
        // interrupted wait is repeated.
        while (::waitpid(_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        _pid = -1;
    }
    CloseOutput();
}

void DevServer::CloseOutput() noexcept
{
    if (_stdout >= 0) ::close(_stdout);
    // Resetting the descriptor makes a second call harmless; otherwise it could close an unrelated
    // file that had been given the same number.
    _stdout = -1;
}

// The port, the options and the folder are kept. A server that was already stopped is simply
// started, as the result of Stop is ignored.
void DevServer::Restart()
{
    (void)Stop();
    Start();
}

// The path and body are taken by value so that they live in the coroutine while it is suspended. A
// path such as "drop?mode=close" may carry its own query, since it is appended to the control
// prefix unchanged.
Platform::Task<Net::JsonValue> DevServer::ControlAsync(std::string path,
                                                       std::optional<Net::JsonValue> body) const
{
    Platform::Net::HttpRequest request;
    request.Url = Origin() + std::string(kControlPrefix) + path;
    request.TimeoutSeconds = kControlTimeoutSeconds;
    request.Headers.push_back({"Accept", "application/json"});
    if (body) {
        request.Method = "POST";
        request.Body = body->ToJson();
        request.Headers.push_back({"Content-Type", "application/json"});
    }
    const Platform::Net::HttpResult result = co_await Platform::Net::HttpClient::Send(std::move(request));
    // Statuses 200 to 299 pass. Everything else throws with the status, the transport error and
    // the body, so a failed control call cannot go unnoticed in a test.
    if (result.Kind != Platform::Net::HttpResultKind::Completed || result.Status < kFirstSuccessStatus ||
        result.Status >= kFirstFailureStatus) {
        throw std::runtime_error("control " + path + " failed: status " + std::to_string(result.Status) +
                                 " " + result.Error + " " + result.Body.value_or(""));
    }
    // An answer without a body becomes JSON null instead of a parse error.
    co_return Net::JsonValue::Parse(result.Body.value_or("null"));
}

} // namespace Casino::Integration
