// libFuzzer target for the data model: any JSON text is fed to every record's FromJson (the
// value itself and, for an object or array, each member or element as well). The readers
// never fail on content, so no exception is caught except those the headers name (ToWire of a
// payment kind without wire text). Checks: the promises the headers make about what a reader
// gives (none for JSON null, one list element per array element, the key tests), and the round
// trips the records allow: Money and Multiplier through their wire text, payout destinations
// through ToJson, payment kinds through ToWire.

#include "FuzzSupport.h"
#include "Json/JsonValue.h"
#include "Models/ArenaEvent.h"
#include "Models/ArenaSettlement.h"
#include "Models/ArenaShotResult.h"
#include "Models/ArenaStakeLevel.h"
#include "Models/ArenaViews.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/Deadline.h"
#include "Models/DepositRecords.h"
#include "Models/FairnessRecords.h"
#include "Models/FeedWinEvent.h"
#include "Models/GameSummary.h"
#include "Models/InstantStatus.h"
#include "Models/JwtClaims.h"
#include "Models/Money.h"
#include "Models/Multiplier.h"
#include "Models/RoundActionResult.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Models/RoundViews.h"
#include "Models/SeatEvent.h"
#include "Models/SeatGameView.h"
#include "Models/SeatedLevel.h"
#include "Models/SeatedLevels.h"
#include "Models/Session.h"
#include "Models/TableResult.h"
#include "Models/TableState.h"
#include "Models/TableViews.h"
#include "Models/WalletKinds.h"
#include "Models/WalletRecords.h"
#include "Models/WithdrawalDestination.h"
#include "Models/WithdrawalRecords.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Culture.h"
#include "Platform/Core/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace Casino::Models;
using Casino::Fuzz::Require;
using Casino::Net::JsonValue;

namespace {

constexpr double kRealtime = 1234.5;
// Members and elements read on their own, beyond the value itself.
constexpr int kMostParts = 8;
// CheckSession hands this moment to the reader and also adds the fallback lifetime to it itself,
// so both must use the same value for the exact comparison of expiries to hold.
const Platform::DateTime kNow(2024, 5, 1, 10, 0, 0);

// The size a list read from this value must have. Anything but an array counts as 0, so {"bets":
// 5} has to give a page with an empty list, not an error.
int32_t ArrayCount(const JsonValue& json)
{
    return json.IsArray() ? json.Count() : 0;
}

void CheckMoney(const JsonValue& json)
{
    const Money amount = Money::FromJson(json);
    const std::optional<Money> nullable = Money::FromJsonNullable(json);
    // The rule runs one way only: null must give no amount, but other JSON may give none too. The
    // plain reader has no such way out and has to return some amount for whatever it is handed.
    if (json.IsNull()) Require(!nullable, "JSON null is no amount");
    if (nullable) Require(*nullable == amount, "both money readers agree");
    const std::string wire = amount.ToWire();
    Money again;
    Require(Money::TryParse(wire, again), "the wire text of an amount reads back");
    // The comparison is with Rounded() and not with the amount itself, because the wire text may
    // carry fewer digits than the value that was read.
    Require(again == amount.Rounded(), "an amount reads back as its rounded value");
    // Writing the value that was read back must not round a second time; otherwise an amount could
    // drift a little on each trip.
    Require(again.ToWire() == wire, "the wire text is stable");
    // The display calls have no expected text; they only have to return for whatever amount was
    // read. The invariant culture keeps the machine's own locale out of the result.
    const Platform::Culture& invariant = Platform::Culture::Invariant();
    (void)amount.ToDisplay(&invariant);
    (void)amount.ToDisplay("$", &invariant, 0);
    (void)amount.ToString("N2", &invariant);
}

void CheckMultiplier(const JsonValue& json)
{
    const Multiplier factor = Multiplier::FromJson(json);
    const std::optional<Multiplier> nullable = Multiplier::FromJsonNullable(json);
    if (json.IsNull()) Require(!nullable, "JSON null is no multiplier");
    if (nullable) Require(*nullable == factor, "both multiplier readers agree");
    const std::string wire = factor.ToWire();
    const Multiplier again = Multiplier::FromServer(wire);
    // Unlike money, a multiplier is compared with the unrounded original. The text is compared as
    // well as the value, so a factor of 2.50 that came back as 2.5 would be caught even if the two
    // compare equal.
    Require(again == factor && again.ToWire() == wire, "a multiplier's text reads back to it, scale kept");
    (void)factor.ToDisplay(2, &Platform::Culture::Invariant());
}

void CheckDestination(const JsonValue& json)
{
    const std::shared_ptr<const WithdrawalDestination> destination = WithdrawalDestination::FromJson(json);
    if (!json.IsObject()) Require(destination == nullptr, "only an object is a destination");
    // An object may still be refused as a destination, and then there is nothing to write back.
    if (!destination) return;
    const JsonValue written = destination->ToJson();
    const std::shared_ptr<const WithdrawalDestination> again = WithdrawalDestination::FromJson(written);
    Require(again != nullptr, "a written destination reads back");
    // Both sides are compared as JSON text, which covers every member that ToJson writes without
    // listing them here.
    Require(again->ToJson().ToJson() == written.ToJson(), "a destination survives ToJson and FromJson");
    // This goes back to the input, since the two written forms could agree with each other and
    // still both carry the wrong kind.
    Require(written["kind"].AsString() == json["kind"].AsString(), "the kind is kept");
}

void CheckKinds(const JsonValue& json)
{
    const std::optional<std::string> text = json.AsString();
    // The text is absent when the value has none to give; Parse takes it as it is, and CheckKinds
    // then expects either a known kind with wire text or Unknown without.
    const PaymentMethodKind kind = PaymentMethodKinds::Parse(text);
    try {
        const std::string wire = PaymentMethodKinds::ToWire(kind);
        // Reaching this line means ToWire did not throw, so Unknown here is a broken promise. Text
        // that names no kind should parse to Unknown, make ToWire throw and land in the handler
        // below.
        Require(kind != PaymentMethodKind::Unknown, "Unknown has no wire text");
        // This also makes Parse exact: if it accepted a variant in other letter case or with extra
        // spaces, the wire text would differ from the input and the check would stop the run.
        Require(text && wire == *text, "a payment kind's wire text is the text it was read from");
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        // A known kind that throws ends up here and fails. Exceptions of other types are not
        // caught, so they end the run as a crash.
        Require(kind == PaymentMethodKind::Unknown, "only Unknown lacks wire text");
        Require(error.ParamName() == "kind" &&
                    std::string_view(error.what()).starts_with(PaymentMethodKinds::NotAKindMessage),
                "the refusal names the parameter and says what it is");
    }
    (void)InstantStatuses::Parse(text);
    (void)RoundPhases::Parse(text);
    (void)TableStates::Parse(text);
    (void)PaymentStatuses::ParseDeposit(text);
    (void)PaymentStatuses::ParseWithdrawal(text);
    (void)LedgerKinds::Parse(text);
}

void CheckSession(const JsonValue& json)
{
    const Session session = Session::FromJson(json, kNow);
    const std::optional<Platform::DateTime> expiry = JwtClaims::ReadExpiry(session.AccessToken);
    // The token's claim wins whenever one can be read. Without it the expected expiry is kNow,
    // 10:00 on 1 May 2024, plus FallbackLifetimeMinutes.
    Require(session.AccessExpiresAt ==
                (expiry ? *expiry : kNow + Platform::TimeSpan::FromMinutes(Session::FallbackLifetimeMinutes)),
            "the expiry is the token's claim, else the fallback lifetime");
    const std::string text = session.ToString();
    // A token with a character the text form never uses cannot be hiding in it by chance.
    constexpr std::string_view kTextCharacters = "Session(userId=, expiresAt=0123456789-:T.+)";
    for (const auto& token : {session.AccessToken, session.RefreshToken}) {
        // Tokens of up to four characters, and those made only of the listed characters, are
        // skipped: "12345" could turn up among the text's own digits. "abcde" is tested, because
        // 'a' is not in the list.
        if (token && token->size() > 4 && token->find_first_not_of(kTextCharacters) != std::string::npos)
            Require(text.find(*token) == std::string::npos, "a session's text never shows a token");
    }
}

// Compares the length of each list reader's result with the array it reads, so an element that
// cannot be understood must still give an entry instead of vanishing.
void CheckLists(const JsonValue& json)
{
    Require(static_cast<int32_t>(ArenaStakeLevel::ListFromJson(json).size()) == ArrayCount(json),
            "one stake level per element");
    const std::vector<GameSummary> games = GameSummary::ListFromJson(json);
    // Games come in two shapes, a bare array or an object with a games member: [{},{}] must give
    // two and {"games":[{}]} one. The member is looked at only when the value is no array itself.
    Require(static_cast<int32_t>(games.size()) == (json.IsArray() ? json.Count() : ArrayCount(json["games"])),
            "one game per element of the list or of its games");
    Require(static_cast<int32_t>(DepositView::ListFromJson(json).size()) == ArrayCount(json["deposits"]),
            "one deposit per element of deposits");
    Require(static_cast<int32_t>(WithdrawalView::ListFromJson(json).size()) ==
                ArrayCount(json["withdrawals"]),
            "one withdrawal per element of withdrawals");
    for (const GameSummary& game : games) {
        const std::vector<SeatedLevel> levels = SeatedLevels::Of(&game);
        for (const SeatedLevel& level : levels) {
            // Levels without a key are left out, so the result can be shorter than the game's own
            // list; that is why its length is not compared as the lists above are.
            Require(level.Level.has_value(), "a level without a key is dropped");
            (void)level.DisplayName();
            (void)level.BuyInText();
        }
    }
    // The guard is needed because front() on an empty vector is undefined.
    if (!games.empty()) (void)SeatedLevels::For(games, games.front().Slug);
}

// Readers here may answer that there is no record. Each promise about a field is therefore tested
// only when a record came back, and the results are kept in variables for the joint null check at
// the end.
void CheckOptionalReaders(const JsonValue& json)
{
    const bool null = json.IsNull();
    const auto shot = ArenaShotResult::FromJson(json);
    if (shot && shot->Priced) Require(!shot->Reason, "a charged shot has no reason");
    const auto chain = FairnessChain::FromJson(json);
    // A chain without a commitment has to be refused as a whole rather than returned with an empty
    // field; the revealed seed and the win below follow the same rule.
    if (chain) Require(!chain->Commitment.empty(), "a chain that was read has a commitment");
    const auto revealed = RevealedSeed::FromJson(json);
    if (revealed) Require(!revealed->ServerSeed.empty(), "a revealed seed has its server seed");
    const auto win = FeedWinEvent::FromJson(json);
    if (win) Require(!win->Payout.empty(), "a win that was read has a payout");
    const auto publicArena = PublicArenaView::FromJson(json, kRealtime);
    if (publicArena) (void)publicArena->ServerNowMs();
    const auto personalArena = PersonalArenaView::FromJson(json, kRealtime);
    const auto arenaSession = ArenaSession::FromJson(json);
    const auto fairness = RoundFairness::FromJson(json);
    const auto round = RoundView::FromJson(json, kRealtime);
    const auto pick = RoundPickWindow::FromJson(json, kRealtime);
    const auto seatView = SeatGameView::FromJson(json);
    const auto result = TableResult::FromJson(json);
    const auto turn = TurnView::FromJson(json, kRealtime);
    const auto publicTable = PublicTableView::FromJson(json, kRealtime);
    const auto personalTable = PersonalTableView::FromJson(json, kRealtime);
    // Only null has a fixed answer; for other JSON either outcome is accepted. A reader added
    // above is covered for null only if its result joins this condition.
    if (null)
        Require(!shot && !chain && !revealed && !win && !publicArena && !personalArena && !arenaSession &&
                    !fairness && !round && !pick && !seatView && !result && !turn && !publicTable &&
                    !personalTable,
                "JSON null reads as no record");
}

// These readers return a plain record, so they must produce one even for null, a number or an
// object with none of the expected members. Where no field is checked, the call only has to
// return.
void CheckRecords(const JsonValue& json)
{
    // The event name is passed beside the JSON, not read from it, so a fixed one will do; the
    // payload must equal the whole value.
    const ArenaEvent arena = ArenaEvent::FromJson("arena.state", json);
    Require(arena.Name == "arena.state" && arena.Payload == json,
            "an arena event keeps its name and payload");
    const SeatEvent seat = SeatEvent::FromJson("seat.acted", json);
    Require(seat.Name == "seat.acted" && seat.Payload == json, "a seat event keeps its name and payload");
    (void)ArenaSettlement::FromJson(json);
    (void)ArenaStakeLevel::FromJson(json);
    const ArenaTarget target = ArenaTarget::FromJson(json);
    (void)target.Lane();
    (void)target.Heading();
    (void)ArenaSeat::FromJson(json);

    const BalanceChangedEvent balance = BalanceChangedEvent::FromJson(json);
    // The equality works both ways: an id must not appear when the member is missing, nor be lost
    // when it is there.
    Require(balance.RoundId.has_value() == json.Has("roundId"), "a balance change has a round id iff sent");
    Require(balance.BetId.has_value() == json.Has("betId"), "a balance change has a bet id iff sent");

    (void)BetHistoryEntry::FromJson(json);
    const GameHistoryPage page = GameHistoryPage::FromJson(json);
    Require(static_cast<int32_t>(page.Bets.size()) == ArrayCount(json["bets"]), "one history entry per bet");

    const BetResponse reply = BetResponse::FromJson(json);
    const bool roundReply = json.Has("roundId");
    // The presence of roundId alone decides the kind. {"roundId": "r1"} must be a round bet with
    // Round set and Instant empty; {} must be the reverse.
    Require((reply.Kind == BetResponseKind::Round) == roundReply, "a bet answer with roundId is a round bet");
    Require(reply.Round.has_value() == roundReply && reply.Instant.has_value() == !roundReply,
            "a bet answer holds exactly its kind's part");
    (void)RoundBetAcceptance::FromJson(json);
    const InstantBetState instant = InstantBetState::FromJson(json);
    Require(static_cast<int32_t>(instant.Ladder.size()) == ArrayCount(json["ladder"]),
            "one rung per element");

    const Deadline deadline = Deadline::FromJson(json, "locksAt", "locksInMs", kRealtime);
    // Asking at a reading 1e9 later puts most deadlines far in the past, where a plain subtraction
    // would go negative; the remaining time has to stop at zero.
    Require(deadline.RemainingMs(kRealtime + 1e9) >= 0, "a deadline never runs below zero");
    (void)deadline.IsSet();

    const DepositMethod method = DepositMethod::FromJson(json);
    (void)method;
    (void)CreatedDeposit::FromJson(json);
    (void)DepositView::FromJson(json);
    (void)InstantSeeds::FromJson(json);
    (void)SeedRotation::FromJson(json);
    (void)GameSummary::FromJson(json);
    (void)RoundActionResult::FromJson(json);

    (void)RoundOpenEvent::FromJson(json, kRealtime);
    (void)RoundLockedEvent::FromJson(json, kRealtime);
    (void)RoundDrawnEvent::FromJson(json);
    (void)SettledBet::FromJson(json);
    const RoundSettledEvent settled = RoundSettledEvent::FromJson(json, kRealtime);
    // The bets member marks a settlement as personal by being there, so an empty array of bets
    // should count as much as a full one.
    Require(settled.IsPersonal == json.Has("bets"), "a settlement with bets is personal");
    (void)RoundCashoutEvent::FromJson(json);
    (void)RoundBetEvent::FromJson(json);
    (void)RoundBonusEvent::FromJson(json, kRealtime);
    (void)RoundBetView::FromJson(json);
    (void)SubscribeAck::FromJson(json, kRealtime);

    (void)OpponentView::FromJson(json);
    const SeatedLevel level = SeatedLevel::FromJson(json);
    (void)level.DisplayName();
    (void)level.BuyInText();
    (void)SeatSummary::FromJson(json);
    (void)TableLogEntry::FromJson(json);

    (void)WalletAccount::FromJson(json);
    (void)WalletBalances::FromJson(json);
    (void)LedgerEntry::FromJson(json);
    const Statement statement = Statement::FromJson(json);
    Require(static_cast<int32_t>(statement.Entries.size()) == ArrayCount(json["entries"]),
            "one statement line per entry");
    // There is no oldest line in an empty statement, so the id is asked for only when there are
    // entries.
    if (!statement.Entries.empty()) (void)statement.OldestId();
    (void)RequestedWithdrawal::FromJson(json);
    (void)WithdrawalView::FromJson(json);
}

// The checks share no state and leave the value unchanged, so their order does not matter and a
// new one can go anywhere in the list.
void CheckValue(const JsonValue& json)
{
    CheckMoney(json);
    CheckMultiplier(json);
    CheckDestination(json);
    CheckKinds(json);
    CheckSession(json);
    CheckLists(json);
    CheckOptionalReaders(json);
    CheckRecords(json);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    JsonValue json;
    std::string error;
    // Text that is no JSON is ordinary input here, not a finding, so it ends the run quietly.
    if (!JsonValue::TryParse(Casino::Fuzz::AsText(data, size), json, error)) return 0;
    CheckValue(json);
    // Counts the parts read so far. The test compares before it increments, so parts 0 to 7 are
    // checked and the ninth stops the loop: an object of 20 members has its first 8 read.
    int parts = 0;
    // This goes one level down only; deeper values are reached just through the readers
    // themselves. A JSON value is an object or an array, never both, so at most one of the two
    // loops has parts to walk.
    for (const auto& member : json.GetMembers()) {
        if (parts++ == kMostParts) break;
        CheckValue(member.Value);
    }
    for (const JsonValue& element : json.GetItems()) {
        if (parts++ == kMostParts) break;
        CheckValue(element);
    }
    return 0;
}
