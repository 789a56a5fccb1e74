/*
 * Builds the arena records from JSON, from the outside in: the personal view reads the public view
 * and the session, and the public view reads its lists of seats and targets. The caller's realtime
 * reading is handed down unchanged to the public view, which stores it. Views and sessions come
 * back as none for JSON null, while seats and targets are always records.
 */
#include "Models/ArenaViews.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

int32_t ArenaTarget::Lane() const
{
    return Path["lane"].AsInt(0);
}

int32_t ArenaTarget::Heading() const
{
    // The fallback covers a missing heading only; a heading sent as 0 comes back as 0, so a caller
    // that uses the sign must expect three cases.
    return Path["heading"].AsInt(DefaultHeading);
}

ArenaTarget ArenaTarget::FromJson(const Net::JsonValue& json)
{
    ArenaTarget target;
    target.Id = json["id"].AsLong(0);
    target.Type = json["type"].AsInt(0);
    target.Key = json["key"].AsString();
    target.Multiple = json["multiple"].AsInt(0);
    target.SpawnedAt = json["spawnedAt"].AsLong(0);
    target.ExpireAt = json["expireAt"].AsLong(0);
    // The path stays raw JSON, and Lane and Heading look their members up in it on each call.
    target.Path = json["path"];
    return target;
}

ArenaSeat ArenaSeat::FromJson(const Net::JsonValue& json)
{
    ArenaSeat seat;
    seat.Index = json["index"].AsInt(0);
    seat.Occupied = json["occupied"].AsBool(false);
    seat.IsBot = json["isBot"].AsBool(false);
    seat.DisplayName = json["displayName"].AsString();
    seat.Connected = json["connected"].AsBool(false);
    seat.Playing = json["playing"].AsBool(false);
    return seat;
}

int64_t PublicArenaView::ServerNowMs() const
{
    // The zero DateTime is FromJson's fallback for a missing server time, so it is answered with 0
    // instead of being converted like a real instant.
    if (ServerTime.IsZero()) return 0;
    return ServerTime.ToUnixMilliseconds();
}

std::optional<PublicArenaView> PublicArenaView::FromJson(const Net::JsonValue& json, double realtime)
{
    if (json.IsNull()) return std::nullopt;
    PublicArenaView view;
    view.ArenaId = json["arenaId"].AsLong(0);
    view.GameSlug = json["gameSlug"].AsString();
    view.Level = json["level"].AsString();
    view.State = json["state"].AsString();
    view.Version = json["version"].AsInt(0);
    view.BulletCost = Money::FromJson(json["bulletCost"]);
    view.MaxPower = json["maxPower"].AsInt(0);
    view.Seats = Reading::List<ArenaSeat>(json["seats"], &ArenaSeat::FromJson);
    view.Targets = Reading::List<ArenaTarget>(json["targets"], &ArenaTarget::FromJson);
    view.ServerTime = json["serverTime"].AsTimestamp(Platform::DateTime{});
    // Forms a pair with ServerTime: the server's clock at a later moment is ServerNowMs() plus the
    // realtime seconds passed since CapturedAt, times 1000. At 2.5 seconds after the capture that
    // is ServerNowMs() + 2500, which can be compared with a target's SpawnedAt and ExpireAt.
    view.CapturedAt = realtime;
    return view;
}

std::optional<ArenaSession> ArenaSession::FromJson(const Net::JsonValue& json)
{
    if (json.IsNull()) return std::nullopt;
    ArenaSession session;
    session.SessionId = json["sessionId"].AsLong(0);
    session.Credit = Money::FromJson(json["credit"]);
    session.Wagered = Money::FromJson(json["wagered"]);
    session.Won = Money::FromJson(json["won"]);
    session.Shots = json["shots"].AsInt(0);
    session.Kills = json["kills"].AsInt(0);
    session.BulletCost = Money::FromJson(json["bulletCost"]);
    session.MaxPower = json["maxPower"].AsInt(0);
    session.NextShotAt = json["nextShotAt"].AsTimestamp(Platform::DateTime{});
    session.NextShotInMs = json["nextShotInMs"].AsLong(0);
    return session;
}

std::optional<PersonalArenaView> PersonalArenaView::FromJson(const Net::JsonValue& json, double realtime)
{
    if (json.IsNull()) return std::nullopt;
    PersonalArenaView view;
    // A null "arena" leaves just this member none and the personal view is still returned, so
    // callers have to test Arena before using it.
    view.Arena = PublicArenaView::FromJson(json["arena"], realtime);
    // Kept optional because 0 is a possible index: no seat and seat 0 must stay distinct.
    view.SeatIndex = Reading::NullableInt(json["seatIndex"]);
    view.Session = ArenaSession::FromJson(json["session"]);
    view.At = json["at"].AsTimestamp(Platform::DateTime{});
    return view;
}

} // namespace Casino::Models
