#pragma once

// One card table's capture world, shared by the four tables' capture tests: the table's shipped
// layout on a gallery screen of a capture size, attached with a feed the test drives by hand and
// an offline context, frames of the window's pace, and the feed's round events in their wire form.
// The document path and slug come from the screen type; the deal's outcome and the balance a
// settlement reports are each game's. A game's capture derives from it with its deal and rounds.

#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/SharedRounds/HandRoundFeed.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundEvents.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Games::RoundCards::Testing {

using SharedRounds::Testing::HandFeed;

using WindowSize = Platform::Testing::CaptureSize;

constexpr int64_t kCaptureFrameMs = 16;
// Past the sheets' slowest transition and the celebration's hold.
constexpr int64_t kCaptureSettleMs = 1800;

// The committed references sit in a folder beside the capture test's source (pass __FILE__).
inline std::filesystem::path ReferenceDirBeside(std::string_view sourceFile)
{
    return std::filesystem::path(sourceFile).parent_path() / "reference";
}

// One capture: why it is taken, the game's scene, the window size and the reference's file name.
template <class TScene> struct CaptureCase
{
    std::string Why;
    TScene Shot;
    WindowSize Size;
    std::string File;
};

// Each named scene at the phone's size and the tall one, in that order: rows <name>_phone and
// <name>_tall, their references <prefix>-<name>-<width>x<height>.png.
template <class TScene>
std::vector<CaptureCase<TScene>>
AtBothSizes(std::string_view prefix, std::initializer_list<std::pair<std::string_view, TScene>> scenes)
{
    const std::pair<WindowSize, std::string_view> sizes[] = {{Platform::Testing::kPhone, "phone"},
                                                             {Platform::Testing::kTall, "tall"}};
    std::vector<CaptureCase<TScene>> rows;
    for (const auto& [name, scene] : scenes)
        for (const auto& [size, word] : sizes)
            rows.push_back(
                {std::string(name) + "_" + std::string(word), scene, size,
                 std::string(prefix) + "-" + std::string(name) + "-" + std::string(size.Tag) + ".png"});
    return rows;
}

template <class TScreen> struct RoundTableCapture
{
    // settledBalance is the balance every settlement of the capture reports (JSON string body).
    RoundTableCapture(const WindowSize& size, std::string settledBalance)
        : Screen(size.Width, size.Height), SettledBalance(std::move(settledBalance))
    {
    }

    // Mounts the shipped layout and attaches the table; false when the assets are missing or the
    // table never starts its feed.
    bool Load()
    {
        if (!Platform::Host::Resources::Root()) return false;
        Platform::Ui::UiDocument::ClearCache();
        const auto document =
            Platform::Host::Resources::LoadDocument("UI/" + std::string(TScreen::kDocumentPath));
        if (!document) return false;
        auto container = document->Instantiate(Screen.Root());
        container->Style().SetFlexGrow(1.0f);
        Game = std::make_unique<TScreen>([feed = Feed] { return feed; });
        Game->Attach(container.get(), Client::Framework::GameContext::Offline());
        Run(5 * kCaptureFrameMs);
        return Game->FeedStarted();
    }

    // Whole frames until ms have passed (a part frame counts as one).
    void Run(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += kCaptureFrameMs) {
            NowMs += kCaptureFrameMs;
            Screen.UpdateAt(NowMs);
        }
    }
    double Now() { return Screen.Clock().RealtimeSeconds(); }
    Platform::Ui::Element* Find(std::string_view name) { return Screen.Root().Q(name); }
    std::string Text(std::string_view name) { return Screen.Root().Q<Platform::Ui::Label>(name)->Text(); }
    void Tap(std::string_view name)
    {
        Platform::Testing::Click(*Screen.Root().Q<Platform::Ui::Button>(name));
    }

    void Open(int64_t round)
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"gameSlug":")" +
                                  std::string(TScreen::kSlug) +
                                  R"(","locksInMs":9000,"minStake":"10","maxStake":"50000"})"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"drawsInMs":3000})"),
            Now()));
    }
    // outcome is the game's deal as JSON.
    void DrawOutcome(int64_t round, const std::string& outcome)
    {
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            R"({"roundId":)" + std::to_string(round) + R"(,"outcome":)" + outcome + "}")));
    }
    void Settle(int64_t round, const std::string& bets)
    {
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse(R"({"roundId":)" + std::to_string(round) + R"(,"userId":7,"bets":)" + bets +
                                  R"(,"balance":")" + SettledBalance + R"(","nextRoundInMs":4000})"),
            Now()));
    }
    // The server takes the bet-th bet placed, on the table's round, leaving balance.
    void Accept(std::size_t bet, const char* balance)
    {
        BetAck ack;
        ack.Ok = true;
        ack.BetId = 50 + static_cast<int64_t>(bet);
        ack.RoundId = Game->RoundId();
        ack.Balance = Models::Money::Parse(balance);
        Feed->Bets.at(bet).OnAck(ack);
    }
    // The answer to the table's balance read.
    void SetBalance(const char* amount) { Feed->OnBalance(Models::Money::Parse(amount)); }
    // A balance push of the player's own.
    void PushBalance(const char* amount)
    {
        Models::BalanceChangedEvent e;
        e.Balance = Models::Money::Parse(amount);
        Feed->Balance.Raise(e);
    }
    // Another player's bets on the board (round 0: the feed did not say which).
    void Peer(int bets, int64_t round = 0)
    {
        Feed->Peer.Raise(PeerBet{"Meera", Models::Money::Parse("250"), bets, round});
    }

    // The lowest of the rail's controls stays inside the table's root: the layout fits the window.
    void ExpectRailFits(std::string_view root, std::string_view lowest)
    {
        EXPECT_LE(Find(lowest)->WorldBound().Bottom(), Find(root)->WorldBound().Bottom())
            << "the rail fits the screen (" << lowest << ")";
    }

    // Writes the last render beside the test's temporary files and compares it with the
    // committed reference of that name; the last step of a capture test (it may skip).
    void CheckReference(const std::filesystem::path& referenceDir, const std::string& file)
    {
        Screen.Save(file);
        Platform::Testing::CheckAgainstReference(Screen.Surface(), referenceDir / file);
    }

    Gallery::ScreenKit::Screen Screen;
    std::shared_ptr<HandFeed> Feed = std::make_shared<HandFeed>();
    std::unique_ptr<TScreen> Game;
    int64_t NowMs = 0;
    std::string SettledBalance;
};

} // namespace Casino::Games::RoundCards::Testing
