#pragma once

// The development game server (tests/server) as a child process of a test: started on a free
// loopback port, stopped with SIGTERM, restarted on the same port with the same state file, and
// steered through its loopback control endpoint.
//
//   DevServer server({"--access-ttl-ms", "1000"});
//   server.Start();                                    // throws when it does not come up in time
//   loop.RunUntilComplete(server.ControlAsync("silent"));

#include "Json/JsonValue.h"
#include "Platform/Async/Task.h"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Integration {

class DevServer
{
public:
    // The server prints its port within this after the start (it usually takes 0.2 s).
    static constexpr std::chrono::milliseconds kStartBound{10000};
    // SIGTERM is followed by SIGKILL when the process has not ended within this.
    static constexpr std::chrono::milliseconds kStopBound{5000};
    // The whole-request bound of one control call.
    static constexpr double kControlTimeoutSeconds = 5.0;

    // Why the server cannot run on this machine (no node on PATH, no server script, its npm
    // packages not installed); none when it can.
    [[nodiscard]] static std::optional<std::string> Unavailable();

    // options: server options after "--port"; persistState adds a "--state-file" in the
    // server's own temporary folder, so a restart keeps players, wallets and tokens.
    explicit DevServer(std::vector<std::string> options = {}, bool persistState = false);
    // Stops the process (if running) and removes the temporary folder.
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Starts the process: on a free port the first time, on the same port afterwards. Throws
    // std::runtime_error (with the server's error output) when no port line arrives in time.
    void Start();
    // SIGTERM, then waits; the exit code, or -1 when it had to be killed or was not running.
    int Stop();
    // Stop, then Start on the same port.
    void Restart();

    [[nodiscard]] bool IsRunning() const noexcept { return _pid > 0; }
    [[nodiscard]] uint16_t Port() const noexcept { return _port; }
    // "http://127.0.0.1:<port>".
    [[nodiscard]] std::string Origin() const;
    // What the server wrote to stderr so far (every start appends).
    [[nodiscard]] std::string ErrorOutput() const;

    // One call of "/__control/<path>" (path may hold a query), POST with the body when given,
    // else GET. Completes with the answer's JSON; fails with std::runtime_error when the server
    // does not answer with a 2xx.
    [[nodiscard]] Platform::Task<Net::JsonValue>
    ControlAsync(std::string path, std::optional<Net::JsonValue> body = std::nullopt) const;

private:
    enum class PortLine
    {
        Read,
        // The process closed its output (it ended) before it listened.
        Ended,
        TimedOut,
    };

    [[nodiscard]] std::vector<std::string> Arguments() const;
    [[nodiscard]] PortLine ReadPortLine(std::chrono::steady_clock::time_point deadline, std::string& line);
    void Reap(bool kill);
    void CloseOutput() noexcept;

    std::vector<std::string> _options;
    std::filesystem::path _folder;
    std::optional<std::filesystem::path> _stateFile;
    pid_t _pid = -1;
    int _stdout = -1;
    uint16_t _port = 0;
};

} // namespace Casino::Integration
