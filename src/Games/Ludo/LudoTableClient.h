#pragma once

#include "Games/Ludo/ILudoTable.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Models {
struct BalanceChangedEvent;
struct PersonalTableView;
struct PublicTableView;
struct SeatEvent;
struct SeatGameView;
} // namespace Casino::Models

namespace Casino::Net {
class ApiClient;
class JsonValue;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Games::Ludo {

// The Ludo screen's table over the "/seats" channel of the app's realtime client. Its work is
// ordering: it keeps the newest table version it applied and drops older public views, remembers
// the table and seat the player holds, drops other tables' turn events, and merges the public
// board with the player's own view into the one LudoView the screen draws. Main thread only.
//
// Mends over the plain contract: a call ended by disposal (its cancellation) is silent, and once
// disposed nothing is raised or called back at all; a refused leave keeps the table.
class LudoTableClient final : public ILudoTable
{
public:
    static constexpr std::string_view kSlug = "ludo";
    static constexpr std::string_view kTableNotFound = "table_not_found";
    static constexpr std::string_view kNotAtATable = "You are not at a table.";
    static constexpr std::string_view kJoinContext = "seat.join";
    static constexpr std::string_view kLeaveContext = "seat.leave";
    static constexpr std::string_view kActionContext = "seat.action";
    static constexpr std::string_view kRoll = "roll";
    static constexpr std::string_view kMove = "move";

    // The previous view joined with a new game table: the player's part is kept only while it is
    // still the player's move with a die on the table; every other board clears the moves.
    struct LudoViewMerge
    {
        LudoViewMerge(const std::shared_ptr<const LudoView>& previous,
                      std::shared_ptr<const LudoTable> table);
        std::shared_ptr<const LudoView> Result;
    };

    // A missing client fails with Platform::ArgumentNullException naming "api" or "socket".
    LudoTableClient(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    ~LudoTableClient() override;
    LudoTableClient(const LudoTableClient&) = delete;
    LudoTableClient& operator=(const LudoTableClient&) = delete;

    Platform::Event<LudoLinkState>& LinkChanged() override { return _linkChanged; }
    Platform::Event<const LudoTableUpdate&>& TableChanged() override { return _tableChanged; }
    Platform::Event<const LudoView&>& ViewChanged() override { return _viewChanged; }
    Platform::Event<const LudoTurnStart&>& TurnBegan() override { return _turnBegan; }
    Platform::Event<const LudoTurnResult&>& TurnPlayed() override { return _turnPlayed; }
    Platform::Event<const LudoSettled&>& Settled() override { return _settled; }
    Platform::Event<const LudoSeatEvent&>& SeatTaken() override { return _seatTaken; }
    Platform::Event<const LudoSeatEvent&>& SeatGivenUp() override { return _seatGivenUp; }
    Platform::Event<const LudoSeatEvent&>& PresenceChanged() override { return _presenceChanged; }
    Platform::Event<const Models::Money&>& BalanceChanged() override { return _balanceChanged; }
    Platform::Event<const LudoFailure&>& Failed() override { return _failed; }

    // The seat channel's word, not the client's fields.
    [[nodiscard]] bool IsSeated() const override;

    void Begin() override;
    void End() override;
    void Join(const std::string& level, const std::string& displayName) override;
    void Roll(int32_t turnNo) override;
    void Move(int32_t token, int32_t turnNo) override;
    void Leave(std::function<void(bool)> onDone = {}) override;
    // End, then cancels every call in flight; their endings are dropped.
    void Dispose() override;

    [[nodiscard]] LudoLinkState Link() const { return _link; }
    // The followed table, else the seat channel's seated table (0 for none).
    [[nodiscard]] int64_t TableId() const;

private:
    [[nodiscard]] static double Realtime();
    [[nodiscard]] bool Owns(const Models::SeatEvent& event) const;
    void SetLink(LudoLinkState state);
    // The stale view is answered too (seat notices carry it), but only a newer one is applied.
    std::optional<Models::PublicTableView> AdoptPublic(const Models::SeatEvent& event);
    void AdoptPersonal(const Models::PersonalTableView& view, bool fromResync);
    void RaiseFailure(const std::exception_ptr& failure, std::string_view context);
    // The end of a join or an action: the view answered adopted, or the failure reported as
    // RaiseFailure does (`what` names it in the log when it is no refusal).
    void Conclude(const std::optional<Models::PersonalTableView>& view, const std::exception_ptr& failure,
                  std::string_view what, std::string_view context);
    void Forget();

    void OnTable(const Models::SeatEvent& event);
    void OnSeated(const Models::SeatEvent& event);
    void OnUnseated(const Models::SeatEvent& event);
    void OnPresence(const Models::SeatEvent& event);
    void OnTurnBegin(const Models::SeatEvent& event);
    void OnTurnPlayed(const Models::SeatEvent& event);
    void OnComplete(const Models::SeatEvent& event);
    void OnSeatView(const std::optional<Models::SeatGameView>& view);
    void OnBalance(const Models::BalanceChangedEvent& event);
    void OnResynced(const Models::PersonalTableView& view);

    void ReadBalance();
    void Act(Net::JsonValue action, std::string_view kind, int32_t turnNo);

    [[nodiscard]] static Platform::Task<> ReadBalanceAsync(LudoTableClient* self,
                                                           Platform::LifetimeWatch life,
                                                           std::shared_ptr<Net::ApiClient> api,
                                                           Platform::CancellationToken token);
    [[nodiscard]] static Platform::Task<> JoinAsync(LudoTableClient* self, Platform::LifetimeWatch life,
                                                    std::shared_ptr<Net::SocketClient> socket,
                                                    std::string level, std::string displayName,
                                                    Platform::CancellationToken token);
    [[nodiscard]] static Platform::Task<> ActAsync(LudoTableClient* self, Platform::LifetimeWatch life,
                                                   std::shared_ptr<Net::SocketClient> socket, int64_t tableId,
                                                   Net::JsonValue action, int32_t turnNo, std::string context,
                                                   Platform::CancellationToken token);
    [[nodiscard]] static Platform::Task<> LeaveAsync(LudoTableClient* self, Platform::LifetimeWatch life,
                                                     std::shared_ptr<Net::SocketClient> socket,
                                                     std::function<void(bool)> onDone,
                                                     Platform::CancellationToken token);

    const std::shared_ptr<Net::ApiClient> _api;
    const std::shared_ptr<Net::SocketClient> _socket;
    // Ended at Dispose: every answer after it finds the client gone.
    Platform::Lifetime _life;
    Platform::CancellationTokenSource _cancel;
    std::vector<Platform::Subscription> _hooks;
    bool _running = false;
    bool _disposed = false;

    int32_t _appliedVersion = -1;
    std::optional<int32_t> _mySeat;
    int64_t _tableId = 0;
    std::shared_ptr<const LudoView> _view;
    LudoLinkState _link = LudoLinkState::Offline;

    Platform::Event<LudoLinkState> _linkChanged;
    Platform::Event<const LudoTableUpdate&> _tableChanged;
    Platform::Event<const LudoView&> _viewChanged;
    Platform::Event<const LudoTurnStart&> _turnBegan;
    Platform::Event<const LudoTurnResult&> _turnPlayed;
    Platform::Event<const LudoSettled&> _settled;
    Platform::Event<const LudoSeatEvent&> _seatTaken;
    Platform::Event<const LudoSeatEvent&> _seatGivenUp;
    Platform::Event<const LudoSeatEvent&> _presenceChanged;
    Platform::Event<const Models::Money&> _balanceChanged;
    Platform::Event<const LudoFailure&> _failed;
};

} // namespace Casino::Games::Ludo
