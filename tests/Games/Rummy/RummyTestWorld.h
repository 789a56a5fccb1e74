#pragma once
// The Rummy screen's small world: the shipped layout on a game layer over the manual clock, with
// the screen on a scripted table client that records every call and keeps each callback for the
// test to answer when it likes.

#include "Games/Rummy/IRummyClient.h"
#include "Games/Rummy/RummyScreen.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/FakeTransport.h"
#include "Net/Rest/RestTestSupport.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Rummy::Testing {

class ScriptedRummyClient final : public IRummyClient
{
public:
    void Connect() override { Calls.push_back("connect"); }
    void Join(std::string level, JoinHandler onResult) override
    {
        Calls.push_back("join " + level);
        PendingJoin = std::move(onResult);
    }
    void Draw(std::string pile) override { Calls.push_back("draw " + pile); }
    void Discard(int32_t cardId) override { Calls.push_back("discard " + std::to_string(cardId)); }
    void Declare(int32_t cardId) override { Calls.push_back("declare " + std::to_string(cardId)); }
    void Drop() override { Calls.push_back("drop"); }
    void Resync() override { Calls.push_back("resync"); }
    void Leave(LeaveHandler onDone) override
    {
        Calls.push_back("leave");
        PendingLeave = std::move(onDone);
    }
    void Balance(BalanceHandler onResult) override
    {
        Calls.push_back("balance");
        PendingBalance = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }
    [[nodiscard]] int32_t SeatIndex() const override { return Seat; }
    int32_t Seat = -1;

    void AnswerLeave(bool left) { std::exchange(PendingLeave, nullptr)(left); }
    [[nodiscard]] size_t CountOf(std::string_view prefix) const
    {
        size_t n = 0;
        for (const auto& c : Calls)
            if (c.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    std::vector<std::string> Calls;
    bool Disposed = false;
    JoinHandler PendingJoin;
    LeaveHandler PendingLeave;
    BalanceHandler PendingBalance;
};

inline RummyTable TableIn(Models::TableState state, int32_t seats = 2, int32_t occupied = 1, int32_t bots = 0)
{
    RummyTable t;
    t.Public.Level = "low";
    t.Public.State = state;
    t.Public.RakeBps = 1000;
    for (int32_t i = 0; i < seats; ++i) {
        Models::SeatSummary s;
        s.Index = i;
        s.Occupied = i < occupied;
        s.IsBot = i >= occupied - bots && i < occupied;
        s.Connected = true;
        t.Public.Seats.push_back(s);
    }
    return t;
}

// The own view in a phase, holding cards 1..n (clubs 2.., with 40 the ace of hearts when asked).
inline RummyView ViewIn(RummyPhase phase, int32_t cards = 13, std::optional<bool> canDeclare = false,
                        int32_t blocked = -1)
{
    RummyView v;
    v.Self.SeatIndex = 0;
    v.Self.Phase = phase;
    v.Self.CanDeclare = canDeclare;
    v.Self.BlockedDiscard = blocked;
    v.Self.DropPoints = 20;
    for (int32_t i = 1; i <= cards; ++i)
        v.Self.Hand.push_back(RummyCard{i, 3, 1 + (i % 13)});
    v.Board.OpenTop = RummyCard{90, 1, 5};
    return v;
}

// A board for n seats, everyone playing with 13 cards and no score, a cut card and an open pile.
inline RummyBoard BoardFor(int32_t seats, RummyCard cut = RummyCard{70, 0, 7})
{
    RummyBoard b;
    b.Seats = seats;
    b.WildRank = cut.Rank;
    b.CutCard = cut;
    b.ClosedCount = 40;
    b.Open = {RummyCard{80, 2, 3}, RummyCard{81, 1, 9}};
    b.OpenTop = b.Open.back();
    b.Statuses.assign(static_cast<size_t>(seats), RummySeatStatus::Playing);
    b.HandCounts.assign(static_cast<size_t>(seats), 13);
    b.Scores.assign(static_cast<size_t>(seats), 0);
    return b;
}

class RummyWorld : public Games::Testing::GameLayerWorld<RummyScreen, ScriptedRummyClient>
{
protected:
    RummyWorld() { context.Feedback = feedback; }

    void Open() { OpenLayer(); }

    // Opened on a catalogue whose "rummy" row lists these levels (JSON array), run until the
    // lobby has drawn them or its note.
    void OpenWithLevels(const std::string& levels)
    {
        transport->ReplyJson(200, R"({"games":[{"slug":"rummy","levels":)" + levels + "}]}");
        OpenOnCatalogue();
    }
    void OpenOnCatalogue()
    {
        context.Api = std::make_shared<Net::ApiClient>(
            Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
        Open();
        for (int i = 0; i < 20 && Chips().empty() && LevelsNote().empty(); ++i)
            Frame();
    }
    [[nodiscard]] std::vector<Platform::Ui::Button*> Chips() const
    {
        return Find("levels")->Query<Platform::Ui::Button>({}, "chip");
    }
    // The note standing in the levels row, empty when there is none.
    [[nodiscard]] std::string LevelsNote() const
    {
        auto* note = Find("levels")->Q<Platform::Ui::Label>({}, "rummy__level-note");
        return note != nullptr ? note->Text() : std::string();
    }
    void SignIn()
    {
        context.HasSession = [] { return true; };
    }
    // How often a sound was asked for at that volume.
    [[nodiscard]] size_t Played(Client::Feel::GameSound sound, float volume) const
    {
        size_t n = 0;
        for (const auto& cue : feedback->Cues)
            if (cue.What == Games::Testing::RecordingFeedback::Kind::Sound && cue.Sound == sound &&
                std::abs(cue.Volume - volume) < 1e-4f)
                ++n;
        return n;
    }

    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
    std::shared_ptr<Net::Testing::FakeTransport> transport = std::make_shared<Net::Testing::FakeTransport>();
};

} // namespace Casino::Games::Rummy::Testing
