#pragma once

#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Support/ISupportData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Casino::Net {
class ApiClient;
class JsonValue;
} // namespace Casino::Net

namespace Casino::Support {

// The desk over the REST client: reads report false with no result, writes false with the wire
// code of a refusal, and nothing reaches the sheet as an exception. Nothing is cached; the one
// state is the session epoch, bumped on every sign-in and sign-out (a token refresh of the same
// player is not one), which every call carries so that an answer from an earlier session is
// dropped. Main thread; always held by std::shared_ptr.
class LiveSupportData final : public ISupportData, public std::enable_shared_from_this<LiveSupportData>
{
public:
    // A null api raises ArgumentNullException("api").
    [[nodiscard]] static std::shared_ptr<LiveSupportData> Create(std::shared_ptr<Net::ApiClient> api);

    [[nodiscard]] bool HasSession() const override;
    void LoadTickets(TicketsDone done) override;
    void LoadTicket(int64_t ticketId, TicketDone done) override;
    void OpenTicket(std::string subject, std::string body, WriteDone done) override;
    void Reply(int64_t ticketId, std::string body, WriteDone done) override;
    [[nodiscard]] Platform::Event<>& SessionReset() override { return _sessionReset; }

    [[nodiscard]] uint64_t SessionEpoch() const { return _epoch; }

private:
    explicit LiveSupportData(std::shared_ptr<Net::ApiClient> api);
    void Watch();
    void OnSessionChanged();
    [[nodiscard]] int32_t CurrentUserId() const;

    template <typename T>
    static Platform::Task<> Run(std::weak_ptr<LiveSupportData> weak, uint64_t epoch,
                                Platform::Task<Net::JsonValue> read, std::string typeName,
                                T (*parse)(const Net::JsonValue&),
                                std::function<void(bool, std::optional<T>)> done);
    static Platform::Task<> Write(std::weak_ptr<LiveSupportData> weak, uint64_t epoch,
                                  Platform::Task<Net::JsonValue> write, WriteDone done);

    std::shared_ptr<Net::ApiClient> _api;
    uint64_t _epoch = 0;
    int32_t _userId = 0;
    bool _signedIn = false;
    Platform::Event<> _sessionReset;
    std::optional<Platform::Subscription> _sessionHook;
};

// The factory the sheet is built over.
class SupportDataSource
{
public:
    SupportDataSource() = delete;
    [[nodiscard]] static std::shared_ptr<ISupportData> Create(std::shared_ptr<Net::ApiClient> api);
};

} // namespace Casino::Support
