// The Bets tab as a player sees it, at the window's size and at 720x1280, against committed
// references: loaded, empty, loading, a guest, one game's filter chosen and a bet's detail open.
#include "BetsTabTestKit.h"

#include "Platform/Paint/ReferenceImage.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Casino::Bets {
namespace {

using Platform::Testing::CaptureSize;
using Testing::ServedBet;

// Wait steps 16 ms a frame, so this runs 57 frames, 912 ms on the manual clock, before the picture
// is taken.
constexpr int64_t kSettleMs = 900;

// The references sit beside this source file, so the path compiled into __FILE__ must still exist
// when the tests run.
std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// Each test sets up one scene and hands it to Check, and runs once for each capture size.
class BetsCapture : public Testing::BetsTabWorld, public ::testing::WithParamInterface<CaptureSize>
{
protected:
    BetsCapture() : BetsTabWorld(std::make_shared<Platform::Paint::PangoTextMeasurer>())
    {
        // The screen takes the same size that Check later renders at, so the layout and the
        // surface agree. It is set before a test opens the tab.
        app.SetScreenSize({static_cast<float>(GetParam().Width), static_cast<float>(GetParam().Height)});
        // The house sheets go on the shell's root, and OpenTab later adds the tab beneath that
        // root, where their rules reach it.
        Dress();
        server.AddGame("crash", "Crash");
        server.AddGame("teen_patti", "Teen Patti");
        server.AddGame("dragon_tiger", "Dragon Tiger");
        server.AddGame("roulette", "Roulette");
        server.AddGame("andar_bahar", "Andar Bahar");
    }

    // An evening's play over three days, every status and heat on show.
    void Evening()
    {
        // The bets belong to user 7, the id the tests sign in with. Payouts agree with stake times
        // multiplier, as in 500 x 2.456 = 1228, so the picture shows amounts that add up.
        server.AddBets(
            7, "crash",
            {ServedBet::Of(912)
                 .Is("won")
                 .Staked("500")
                 .Paid("1228")
                 .Times("2.456")
                 .On("2026-06-03T14:02:11Z")
                 .With(
                     R"("roundId":88231,"settledAt":"2026-06-03T14:02:19Z","selection":{"autoCashOut":"2.50"},"outcome":{"crashPoint":"3.91"})"),
             ServedBet::Of(887)
                 .Is("lost")
                 .Staked("250")
                 .Paid("0")
                 .On("2026-06-03T12:40:00Z")
                 .With(
                     R"("roundId":88190,"settledAt":"2026-06-03T12:40:06Z","outcome":{"crashPoint":"1.12"})"),
             ServedBet::Of(640)
                 .Is("won")
                 .Staked("100")
                 .Paid("2450")
                 .Times("24.5")
                 .On("2026-06-02T15:10:00Z")
                 .With(
                     R"("roundId":87002,"settledAt":"2026-06-02T15:10:20Z","outcome":{"crashPoint":"31.07"})")});
        // An open bet has no payout, multiplier or settling time yet. It was placed 90 seconds
        // before the clock's 14:20:00Z, later than bet 912 despite its lower id.
        server.AddBets(7, "roulette",
                       {ServedBet::Of(905)
                            .Is("open")
                            .Staked("200")
                            .Paid("")
                            .On("2026-06-03T14:18:30Z")
                            .With(R"("roundId":4410,"selection":{"type":"red"})")});
        // The first pick is nested under "config", unlike roulette's "type" above, so the rows
        // cover different shapes of selection. The void bet pays back its stake of 300.
        server.AddBets(
            7, "teen_patti",
            {ServedBet::Of(871)
                 .Is("won")
                 .Staked("1000")
                 .Paid("1950")
                 .Times("1.95")
                 .On("2026-06-03T11:15:00Z")
                 .With(
                     R"("settledAt":"2026-06-03T11:15:32Z","selection":{"config":{"side":"player","blind":false}},"outcome":{"result":"player"})"),
             ServedBet::Of(602)
                 .Is("void")
                 .Staked("300")
                 .Paid("300")
                 .On("2026-06-02T13:00:00Z")
                 .With(R"("settledAt":"2026-06-02T13:02:00Z")")});
        // Here the selection is a plain string. The second bet dates from 30 May, which gives the
        // list a day older than yesterday.
        server.AddBets(
            7, "dragon_tiger",
            {ServedBet::Of(720)
                 .Is("won")
                 .Staked("400")
                 .Paid("800")
                 .Times("2")
                 .On("2026-06-02T16:45:00Z")
                 .With(
                     R"("roundId":30551,"settledAt":"2026-06-02T16:45:14Z","selection":"dragon","outcome":{"result":"dragon"})"),
             ServedBet::Of(515)
                 .Is("lost")
                 .Staked("150")
                 .Paid("0")
                 .On("2026-05-30T10:20:00Z")
                 .With(
                     R"("roundId":29880,"settledAt":"2026-05-30T10:20:14Z","selection":"tie","outcome":{"result":"tiger"})")});
        server.AddBets(
            7, "andar_bahar",
            {ServedBet::Of(498)
                 .Is("won")
                 .Staked("250")
                 .Paid("475")
                 .Times("1.9")
                 .On("2026-05-30T09:05:00Z")
                 .With(
                     R"("roundId":12007,"settledAt":"2026-05-30T09:05:31Z","selection":"andar","outcome":{"result":"andar"})")});
    }

    // Settles, renders and compares one scene. The file name joins scene and size tag, as in
    // "bets-loaded-" plus the tag, so each size has its own reference. The picture is written to
    // the temp directory before the comparison, which leaves it there to look at when the two
    // differ.
    void Check(const std::string& scene)
    {
        Wait(kSettleMs);
        const auto& shot = Render(GetParam().Width, GetParam().Height);
        const std::string name = "bets-" + scene + "-" + std::string(GetParam().Tag) + ".png";
        (void)shot.WritePng((std::filesystem::path(::testing::TempDir()) / name).string());
        Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / name);
    }
};

TEST_P(BetsCapture, Loaded)
{
    // The bets and the session are in place before the tab exists, so its first load already finds
    // both. SignIn skips the tab's session callback while there is no tab.
    Evening();
    SignIn(7);
    OpenTab();
    Check("loaded");
}

TEST_P(BetsCapture, Empty)
{
    SignIn(7);
    OpenTab();
    Check("empty");
}

TEST_P(BetsCapture, Loading)
{
    Evening();
    SignIn(7);
    // The hold has to come before OpenTab, which sends the request. Nothing releases it, so the
    // tab is still waiting when Check draws it, even after the settling time.
    Hold("limit=15");
    OpenTab();
    Check("loading");
}

TEST_P(BetsCapture, Guest)
{
    // With no SignIn the tab opens without a session, which sets this scene apart from the empty
    // one, where user 7 is signed in but has no bets.
    OpenTab();
    Check("guest");
}

TEST_P(BetsCapture, OneGameChosen)
{
    Evening();
    SignIn(7);
    OpenTab();
    // Index 1 takes the second chip, so the size is asserted first to keep a missing chip from
    // becoming an out-of-range read.
    const auto chips = All("bets__chip");
    ASSERT_GE(chips.size(), 2u);
    Click(*chips[1]);
    Check("filtered");
}

TEST_P(BetsCapture, DetailOpen)
{
    Evening();
    SignIn(7);
    OpenTab();
    const auto rows = All("bets__row");
    ASSERT_GE(rows.size(), 2u);
    // Click sends the event straight to the row and runs four frames; Check then waits out the
    // rest of the opening.
    Click(*rows[0]);
    Check("detail");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BetsCapture,
                         ::testing::Values(Platform::Testing::kPhone, Platform::Testing::kTall),
                         TestNames::From([](const CaptureSize& size) { return std::string(size.Tag); }));

} // namespace
} // namespace Casino::Bets
