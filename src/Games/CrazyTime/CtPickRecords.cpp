/*
 * Converts the feed's pick answers into records that the bonus rounds can read without touching
 * JSON. A view comes from either of two body shapes, a window under "pick" or a demo view under
 * "view", and both pass through FillWindow, which differs only in the name of the kind field.
 * Failures become records too, with Ok left unset and an error text, so callers test one flag.
 */
#include "Games/CrazyTime/CtPickRecords.h"

#include "GameKit/GameShows/ShowFeedRecords.h"
#include "GameKit/GameShows/WheelReading.h"

#include <utility>

namespace Casino::Games::CrazyTime {

namespace {

namespace Reading = GameShows::WheelReading;

constexpr std::string_view kDemoPickKind = "pick";

// Fills the window and its recorded pick from the pick object read under kindKey.
void FillWindow(CtPickView& view, const Net::JsonValue& window, std::string_view kindKey, double nowRealtime)
{
    const Reading::PickWindow read = Reading::PickWindow::Of(window, kindKey, nowRealtime);
    view.BetId = read.BetId;
    view.RoundId = read.RoundId;
    view.Bonus = read.Bonus;
    view.Kind = read.Kind;
    view.Targets = read.Targets;
    view.Options = Reading::Texts(window["options"]);
    view.RecordedKind = Reading::KindOf(read.Recorded);
    view.Index = Reading::IndexOf(read.Recorded);
    // The flapper colour is read only for a flapper pick; for another kind, or no recorded pick,
    // it stays empty.
    view.Flapper = view.RecordedKind == Reading::kFlapperKind ? Reading::Text(read.Recorded["flapper"]) : "";
    view.ClosesIn = read.ClosesIn;
}

} // namespace

CtPickView CtPickView::FromJson(const Net::JsonValue& body, double nowRealtime)
{
    if (body.IsNull()) return Failed(0, std::string(GameShows::kUnknownError));
    const Net::JsonValue window = body["pick"];
    // A window under "pick" wins, and the demo view is tried only without one. A body with neither
    // is still a successful read, with nothing open: Ok is true and the other fields keep their
    // defaults.
    if (window.IsNull()) {
        const Net::JsonValue view = body["view"];
        if (IsDemoPickView(view)) return FromDemoView(body, view, nowRealtime);
        CtPickView closed;
        closed.Ok = true;
        return closed;
    }
    CtPickView view;
    view.Ok = true;
    FillWindow(view, window, "kind", nowRealtime);
    return view;
}

bool CtPickView::IsDemoPickView(const Net::JsonValue& view)
{
    // The kind "pick" marks the view itself as a pick view; the kind of choice stands apart, under
    // "pickKind".
    return !view.IsNull() && view["kind"].AsString() == kDemoPickKind;
}

CtPickView CtPickView::FromDemoView(const Net::JsonValue& body, const Net::JsonValue& view,
                                    double nowRealtime)
{
    CtPickView read;
    read.Ok = true;
    FillWindow(read, view, "pickKind", nowRealtime);
    // The demo view names no bet: the bet body beside it does.
    read.BetId = body["betId"].AsLong(0);
    // Like the bet id, this must follow FillWindow, which writes both ids from the view.
    read.RoundId = body["roundId"].AsLong(0);
    return read;
}

CtPickView CtPickView::Failed(int64_t betId, std::string error)
{
    CtPickView view;
    view.BetId = betId;
    // Ok is not touched here, so the record keeps its default for it.
    view.Error = std::move(error);
    return view;
}

CtPickAck CtPickAck::FromJson(const Net::JsonValue& answer)
{
    // An empty answer becomes a failure with bet id 0 and no message.
    if (answer.IsNull()) return Failed(0, std::string(GameShows::kUnknownError), std::nullopt);
    CtPickAck ack;
    ack.Ok = true;
    ack.BetId = answer["betId"].AsLong(0);
    ack.RoundId = answer["roundId"].AsLong(0);
    ack.Bonus = Reading::Text(answer["bonus"]);
    const Net::JsonValue pick = answer["pick"];
    ack.PickKind = Reading::KindOf(pick);
    // The index and the kind come from the same pick object, so callers should look at PickKind
    // before using Index.
    ack.Index = Reading::IndexOf(pick);
    ack.Flapper = ack.PickKind == Reading::kFlapperKind ? Reading::Text(pick["flapper"]) : "";
    ack.ReplacedEarlierPick = answer["replacedEarlierPick"].AsBool(false);
    return ack;
}

CtPickAck CtPickAck::Failed(int64_t betId, std::string error, std::optional<std::string> message)
{
    CtPickAck ack;
    ack.BetId = betId;
    ack.Error = std::move(error);
    ack.Message = std::move(message);
    return ack;
}

} // namespace Casino::Games::CrazyTime
