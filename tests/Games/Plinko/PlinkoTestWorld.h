/*
 * Stands a scripted client between a test and the screen: each question the screen asks keeps its
 * callback here until the test answers it, so a reply can come at any moment of the clock. Table
 * requests queue up with their callbacks, while the bet, history, balance, wins and fairness slots
 * each hold the latest callback. PlinkoWorld opens the layer over that client, and Play sends a
 * drop, answers it with a result such as Answer or Refused builds, and runs the clock past the
 * fall. Open comes first, since it puts the recorder that Count reads into the context before the
 * layer is built.
 */
#pragma once
// The Plinko screen's small world: one game layer built from the shipped layout on the manual
// clock (no app root, so every drop passes the sign-in gate), its feedback recorded, and the
// screen on a scripted client whose answers the test hands out when it likes.
#include "Games/Plinko/IPlinkoClient.h"
#include "Games/Plinko/PlinkoFieldElement.h"
#include "Games/Plinko/PlinkoScreen.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Plinko::Testing {

struct SentDrop
{
    std::string Stake;
    int32_t Rows;
    PlinkoRisk Risk;
};

struct AskedTable
{
    int32_t Rows;
    PlinkoRisk Risk;
    // Kept per request, so a test can answer tables out of order, such as an old one after a newer
    // one was asked.
    std::function<void(PlinkoTable)> Answer;
};

class ScriptedClient final : public IPlinkoClient
{
public:
    void Table(int32_t rows, PlinkoRisk risk, std::function<void(PlinkoTable)> onTable) override
    {
        Tables.push_back({rows, risk, std::move(onTable)});
    }
    void PlaceBet(const std::string& stake, int32_t rows, PlinkoRisk risk,
                  std::function<void(PlinkoResult)> onResult) override
    {
        Drops.push_back({stake, rows, risk});
        // A second bet before the first is answered replaces this callback, while Drops keeps both
        // entries.
        PendingBet = std::move(onResult);
    }
    void History(std::function<void(std::vector<PlinkoPastDrop>)> onResult) override
    {
        PendingHistory = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        PendingBalance = std::move(onResult);
    }
    void RecentWins(std::function<void(std::vector<PlinkoSocialWin>)> onWins) override
    {
        // Counted because the slot alone can't tell a repeated request from the first.
        ++WinsAsked;
        PendingWins = std::move(onWins);
    }
    void Fairness(std::function<void(PlinkoFairness)> onFairness) override
    {
        PendingFairness = std::move(onFairness);
    }
    // Sets the flag and leaves the pending callbacks callable, so a test can still deliver an
    // answer after the close.
    void Dispose() override { Disposed = true; }

    // The slot is emptied before the callback runs, so a bet placed from inside that callback
    // stays pending. A bet must be waiting: calling an empty std::function throws.
    void AnswerBet(PlinkoResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }

    std::vector<SentDrop> Drops;
    std::vector<AskedTable> Tables;
    int WinsAsked = 0;
    bool Disposed = false;
    std::function<void(PlinkoResult)> PendingBet;
    std::function<void(std::vector<PlinkoPastDrop>)> PendingHistory;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<PlinkoSocialWin>)> PendingWins;
    std::function<void(PlinkoFairness)> PendingFairness;
};

// A settled drop on a stake of 100: the bucket is the count of right steps.
inline PlinkoResult Answer(int32_t rows, PlinkoRisk risk, std::vector<int32_t> bits, std::string multiplier,
                           std::string balance = "900.0000")
{
    PlinkoResult r;
    r.BetId = "77";
    r.Rows = rows;
    r.Risk = risk;
    int32_t bucket = 0;
    // Bits {1, 0, 1, 1} end in bucket 3. The count comes before the bits are moved into the
    // result.
    for (const int32_t bit : bits)
        bucket += bit != 0 ? 1 : 0;
    r.Bits = std::move(bits);
    r.Bucket = bucket;
    r.Multiplier = std::move(multiplier);
    // Worked out from the multiplier, so "2" pays 200. The default balance of 900 is Open's 1000
    // less the stake, with no payout added.
    r.Payout = (Platform::Decimal::Parse(r.Multiplier) * Platform::Decimal(100)).ToString();
    r.Stake = "100.0000";
    r.Balance = std::move(balance);
    return r;
}

inline PlinkoResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    // Rows is not set here, and Play takes its waiting time from that field.
    PlinkoResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

inline PlinkoTable TableOf(int32_t rows, PlinkoRisk risk, std::vector<std::string> multipliers,
                           std::string maxStake = "10000.0000")
{
    // The list is taken as given. Right steps run from 0 to rows, so a board of 8 rows needs 9
    // multipliers.
    PlinkoTable t;
    t.Rows = rows;
    t.Risk = risk;
    t.Multipliers = std::move(multipliers);
    t.MaxStake = std::move(maxStake);
    return t;
}

class PlinkoWorld : public Games::Testing::GameLayerWorld<PlinkoScreen, ScriptedClient>
{
protected:
    // With std::nullopt the balance question stays unanswered.
    void Open(std::optional<std::string> balance = "1000.0000")
    {
        context.Feedback = feedback;
        OpenLayer();
        // A fatal assertion inside OpenLayer leaves just that function, so without this check Open
        // would go on with a layer that failed to open.
        if (HasFatalFailure()) return;
        if (balance && client->PendingBalance) std::exchange(client->PendingBalance, nullptr)(*balance);
        Frame();
    }
    [[nodiscard]] PlinkoFieldElement& Field() const { return *screen->Field(); }
    [[nodiscard]] std::vector<Platform::Ui::Element*> Buckets() const
    {
        return Find("buckets")->Query<Platform::Ui::Element>({}, "plinko-screen__bucket");
    }
    [[nodiscard]] std::size_t Count(Games::Testing::RecordingFeedback::Kind kind,
                                    Client::Feel::GameSound sound) const
    {
        std::size_t n = 0;
        // The sound is compared for Kind::Sound alone; for other kinds the argument is ignored.
        for (const auto& cue : feedback->Cues)
            n += cue.What == kind &&
                         (kind != Games::Testing::RecordingFeedback::Kind::Sound || cue.Sound == sound)
                     ? 1
                     : 0;
        return n;
    }
    [[nodiscard]] std::size_t Sounds(Client::Feel::GameSound sound) const
    {
        return Count(Games::Testing::RecordingFeedback::Kind::Sound, sound);
    }
    // The fall of a whole board at the screen's per-row time, its linger, and a tick to spare.
    [[nodiscard]] int64_t FallMs(int32_t rows) const { return FastMs() * (rows + 1) + 48; }
    // Drops, answers at once, and runs past the chute beat and the fall.
    void Play(PlinkoResult result)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no drop sent: " << Text("slip-error");
        // Read before the result is moved into the answer below.
        const int32_t rows = result.Rows;
        client->AnswerBet(std::move(result));
        // With 8 rows this is ten times FastMs plus 48 ms: one for the chute, nine inside FallMs.
        Run(FastMs() + FallMs(rows));
    }
    [[nodiscard]] std::vector<std::string> HistoryLabels() const
    {
        std::vector<std::string> labels;
        for (auto* label : Find("history")->Query<Platform::Ui::Label>({}, "plinko-screen__history-value"))
            labels.push_back(label->Text());
        return labels;
    }
    // gtest builds a new fixture for each test, so the cues start empty every time.
    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::Plinko::Testing
