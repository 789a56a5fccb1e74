/*
 * Turns the server's JSON for stall picks into plain records, one for reading a bet's window and
 * one for the answer to a pick. Ok tells success from failure, and both Failed builders leave it
 * at its false initialiser.
 */
#include "Games/NeonTime/NtPickRecords.h"

#include "GameKit/GameShows/ShowFeedRecords.h"
#include "GameKit/GameShows/WheelReading.h"

#include <utility>

namespace Casino::Games::NeonTime {

namespace Reading = GameShows::WheelReading;

NtPickView NtPickView::FromJson(const Net::JsonValue& body, double nowRealtime)
{
    if (body.IsNull()) return Failed(0, std::string(GameShows::kUnknownError));
    NtPickView view;
    view.Ok = true;
    const Net::JsonValue window = body["pick"];
    // A body without a pick window is still a successful read: Ok stays true while the empty Bonus
    // and Kind make IsOpen() false.
    if (window.IsNull()) return view;
    const Reading::PickWindow read = Reading::PickWindow::Of(window, "kind", nowRealtime);
    view.BetId = read.BetId;
    view.RoundId = read.RoundId;
    view.Bonus = read.Bonus;
    view.Kind = read.Kind;
    view.Targets = read.Targets;
    view.Index = Reading::IndexOf(read.Recorded);
    view.ClosesIn = read.ClosesIn;
    return view;
}

NtPickView NtPickView::Failed(int64_t betId, std::string error)
{
    NtPickView view;
    view.BetId = betId;
    view.Error = std::move(error);
    return view;
}

NtPickAck NtPickAck::FromJson(const Net::JsonValue& answer)
{
    if (answer.IsNull()) return Failed(0, std::string(GameShows::kUnknownError), std::nullopt);
    NtPickAck ack;
    ack.Ok = true;
    ack.BetId = answer["betId"].AsLong(0);
    ack.RoundId = answer["roundId"].AsLong(0);
    ack.Bonus = Reading::Text(answer["bonus"]);
    ack.Index = Reading::IndexOf(answer["pick"]);
    ack.ReplacedEarlierPick = answer["replacedEarlierPick"].AsBool(false);
    return ack;
}

// Index keeps its initial 0 here, which is also a real stall, so callers have to test Ok before
// they read Index.
NtPickAck NtPickAck::Failed(int64_t betId, std::string error, std::optional<std::string> message)
{
    NtPickAck ack;
    ack.BetId = betId;
    ack.Error = std::move(error);
    ack.Message = std::move(message);
    return ack;
}

} // namespace Casino::Games::NeonTime
