/*
 * Turns loosely typed server JSON into the plain records the Pai Gow screen reads. PgView::From
 * takes cards through ReadTexts and arrangements through PgSetting::From, while money comes from
 * the typed bet fields as wire text. Members of the wrong kind become none, false or 0 instead of
 * raising an error, so callers test the optionals. PgHistoryRow::From drops unusable entries, and
 * LabelOf turns category names into display text.
 */
#include "Games/PaiGow/PaiGowView.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"

#include <array>
#include <cctype>
#include <utility>

namespace Casino::Games::PaiGow {

using Client::Framework::InstantReplies;
using Net::JsonValue;

namespace {

// LabelOf scans this in order for an exact match. The count is part of the type, so a new entry
// needs it raised too.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kLabels{{
    {"five_aces", "FIVE ACES"},
    {"royal_flush", "ROYAL FLUSH"},
    {"straight_flush", "STRAIGHT FLUSH"},
    {"four_of_a_kind", "FOUR OF A KIND"},
    {"full_house", "FULL HOUSE"},
    {"flush", "FLUSH"},
    {"straight", "STRAIGHT"},
    {"three_of_a_kind", "THREE OF A KIND"},
    {"two_pair", "TWO PAIR"},
    {"one_pair", "PAIR"},
    {"high_card", "HIGH CARD"},
}};

// A scalar's text; none for JSON null, a missing member, an array or an object.
std::optional<std::string> Text(const JsonValue& value)
{
    if (value.IsString()) return value.AsString();
    // The number's own text is kept, so nothing is lost by passing through a double.
    if (value.IsNumber()) return std::string(value.RawText());
    if (value.IsBool()) return std::string(value.AsBool(false) ? "true" : "false");
    return std::nullopt;
}

// None for a non-array, unlike an empty array, which gives an empty list. An element that does not
// read as an integer falls back to 0 and so keeps its place.
std::optional<std::vector<int32_t>> Ints(const JsonValue& value)
{
    if (!value.IsArray()) return std::nullopt;
    std::vector<int32_t> ints;
    ints.reserve(static_cast<std::size_t>(value.Count()));
    for (const JsonValue& item : value)
        ints.push_back(item.AsInt(0));
    return ints;
}

// A bool is itself and a number is true unless it reads "0"; a string is no flag at all.
bool Flag(const JsonValue& value)
{
    if (value.IsBool()) return value.AsBool(false);
    // Compares the text, not the value: "0" is false, but "0.0" is true.
    if (value.IsNumber()) return value.RawText() != "0";
    return false;
}

} // namespace

std::optional<PgCards> PgView::ReadTexts(const JsonValue& json)
{
    if (!json.IsArray()) return std::nullopt;
    PgCards texts;
    texts.reserve(static_cast<std::size_t>(json.Count()));
    // An unreadable element is stored as none, not dropped, so the indexes still match the
    // server's array.
    for (const JsonValue& item : json)
        texts.push_back(item.IsString() || item.IsNumber() || item.IsBool() ? Text(item) : std::nullopt);
    return texts;
}

PgSetting PgSetting::From(const JsonValue& json)
{
    PgSetting setting;
    if (json.IsNull()) return setting;
    setting.Back = PgView::ReadTexts(json["back"]);
    setting.Front = PgView::ReadTexts(json["front"]);
    const JsonValue backRank = json["backRank"];
    const JsonValue frontRank = json["frontRank"];
    setting.BackCategory = Text(backRank["category"]);
    setting.FrontCategory = Text(frontRank["category"]);
    setting.BackTiebreak = Ints(backRank["tiebreak"]);
    setting.FrontTiebreak = Ints(frontRank["tiebreak"]);
    setting.HouseWayRule = json["houseWayRule"].AsInt(0);
    return setting;
}

PgView PgView::From(const Models::InstantBetState& state)
{
    const JsonValue& v = state.View;
    PgView view;
    view.BetId = InstantReplies::BetIdText(state.BetId);
    view.Phase = Text(v["phase"]);
    // Collapsed to an empty list so it can be walked without a check; Dealer below stays optional,
    // which keeps "no cards sent" apart from "an empty hand".
    view.Player = ReadTexts(v["player"]).value_or(PgCards{});
    view.PlayerSetting = PgSetting::From(v["playerSetting"]);
    view.HouseWaySuggestion = PgSetting::From(v["houseWaySuggestion"]);
    view.AutoSet = Flag(v["autoSet"]);
    view.Dealer = ReadTexts(v["dealer"]);
    view.DealerSetting = PgSetting::From(v["dealerSetting"]);
    view.BackWinner = Text(v["backWinner"]);
    view.FrontWinner = Text(v["frontWinner"]);
    view.Result = Text(v["result"]);
    view.PayoutKey = Text(v["payoutKey"]);
    // Left as none when the state has no multiplier or payout, which differs from a zero amount.
    if (state.Multiplier) view.Multiplier = state.Multiplier->ToWire();
    if (state.Payout) view.Payout = state.Payout->ToWire();
    view.Balance = state.Balance.ToWire();
    view.Stake = state.Stake.ToWire();
    // Won and Lost both become Settled; who won is left to Result and the two winner fields.
    // Without a default case, a status not listed here would leave State at its initial Idle.
    switch (state.Status) {
    case Models::InstantStatus::Open:
        view.State = PgState::Setting;
        break;
    case Models::InstantStatus::Won:
    case Models::InstantStatus::Lost:
        view.State = PgState::Settled;
        break;
    case Models::InstantStatus::Void:
        view.State = PgState::Settled;
        view.Voided = true;
        break;
    case Models::InstantStatus::Unknown:
        view.State = PgState::Idle;
        break;
    }
    return view;
}

std::optional<PgHistoryRow> PgHistoryRow::From(const Models::BetHistoryEntry& entry)
{
    // Only these two statuses are refused outright; Unknown still gives a row when the outcome
    // carries a result text.
    if (entry.Status == Models::InstantStatus::Open || entry.Status == Models::InstantStatus::Void)
        return std::nullopt;
    if (entry.Outcome.IsNull()) return std::nullopt;
    const std::optional<std::string> result = Text(entry.Outcome["result"]);
    if (!result || result->empty()) return std::nullopt;
    return PgHistoryRow{*result,
                        entry.Payout ? entry.Payout->ToWire() : std::string(InstantReplies::kZeroWire),
                        entry.Stake.ToWire()};
}

std::string PgCategories::LabelOf(std::optional<std::string_view> name)
{
    if (!name || name->empty()) return {};
    // Matching is case-sensitive. Unlisted names fall through to upper-casing, which keeps
    // underscores: "five_kind" becomes "FIVE_KIND".
    for (const auto& [wire, label] : kLabels)
        if (wire == *name) return std::string(label);
    std::string upper(*name);
    // std::toupper is undefined for negative values other than EOF, so a possibly signed char goes
    // through unsigned char first.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

} // namespace Casino::Games::PaiGow
