// What the player hears and feels at each moment of a crash round: the sound (clip and volume),
// the loop and the haptic (strength and pulses) of every event, through a journal in the screen's
// context.
#include "CrashScreenTestKit.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Crash::ScreenTest {
namespace {

using Client::Feel::AudioService;
using Client::Feel::GameSound;

// The sounds a crash round can ask for, by the names the rows use.
constexpr std::pair<GameSound, const char*> kSounds[] = {
    {GameSound::BetTick, "BetTick"},         {GameSound::Rising, "Rising"},
    {GameSound::CashOutDing, "CashOutDing"}, {GameSound::CoinShimmer, "CoinShimmer"},
    {GameSound::BustThump, "BustThump"},     {GameSound::WinChime, "WinChime"},
    {GameSound::WinSmall, "WinSmall"},       {GameSound::WinBig, "WinBig"},
    {GameSound::CoinShower, "CoinShower"},
};

// A linear search by value; the table is short and each sound appears in it once.
std::string NameOf(GameSound played)
{
    for (const auto& [sound, name] : kSounds)
        if (sound == played) return name;
    // A sound outside the table becomes "?", which no row expects, so an unforeseen sound fails
    // the comparison and does not vanish.
    return "?";
}

// Two decimals make float volumes comparable as text: 0.4f prints as "0.40" whatever its binary
// rounding.
std::string Level(float value)
{
    // snprintf gets the buffer's size, so a longer number would be cut short and not written past
    // the end.
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// Every one-shot as "Clip volume", every start of the loop as "loop Clip pitch volume" (a start
// while it plays only retunes it), every stop of a playing loop as "stop"; every pulse as
// "strength x pulses".
class SoundJournal final : public Client::Feel::GameFeedback
{
public:
    void Play(GameSound sound, float volume) override
    {
        // The volume is clamped by the audio service's own rule first, so the journal holds the
        // clamped level and not the raw request.
        Lines.push_back(NameOf(sound) + " " + Level(AudioService::ClampVolume(volume)));
    }
    void StartLoop(GameSound sound, float pitch, float volume) override
    {
        // A second start leaves no line, so a row lists one "loop" however often the screen asks
        // for it.
        if (_playing) return;
        _playing = true;
        Lines.push_back("loop " + NameOf(sound) + " " + Level(pitch) + " " +
                        Level(AudioService::ClampVolume(volume)));
    }
    // Retuning is left out of the journal on purpose of comparison: rows see when the loop starts
    // and stops, not how its pitch moves between.
    void TuneLoop(float, float) override {}
    void StopLoop() override
    {
        // Stopping a silent loop writes nothing, so callers may stop as often as they like and a
        // row still sees one "stop".
        if (_playing) Lines.push_back("stop");
        _playing = false;
    }
    void ArmOnFirstGesture(Platform::Ui::Element*) override {}
    void Vibrate(Client::Feel::HapticStrength strength, int32_t pulses) override
    {
        // A request without pulses or strength would not be felt, so it is not recorded either.
        if (pulses <= 0 || strength == Client::Feel::HapticStrength::None) return;
        // The strength is written as its enum number: one medium pulse reads "2x1".
        Felt.push_back(std::to_string(static_cast<int>(strength)) + "x" + std::to_string(pulses));
    }

    std::vector<std::string> Lines;
    // Kept apart from the sounds, so a row checks the order within each list but not between a
    // sound and a pulse.
    std::vector<std::string> Felt;

private:
    // Survives the clearing of Lines. That is why a loop started before the recorded moment can
    // still give a "stop" within it.
    bool _playing = false;
};

// Needed ahead of the row, whose steps take the fixture by reference, while the fixture in turn
// needs the finished row type as its parameter.
class CrashFeedback;

// One moment of a round: what leads to it (not recorded), what happens in it, and what the
// player hears and feels then. Haptics read "strength x pulses" (1 light, 2 medium, 3 heavy).
struct FeedbackRow
{
    const char* Why;
    // May be null, when the open round with its balance is all the moment needs.
    std::function<void(CrashFeedback&)> Before;
    // Must be set: it is called without a check, and calling an empty std::function throws.
    std::function<void(CrashFeedback&)> Moment;
    std::vector<std::string> Sounds;
    std::vector<std::string> Haptics;
};

// The using declarations make these members public here, since the rows' lambdas are not members
// of the fixture and could not reach protected ones.
class CrashFeedback : public ScreenWorld, public ::testing::WithParamInterface<FeedbackRow>
{
public:
    // What the rows reach of the world.
    using ScreenWorld::DrawRound;
    using ScreenWorld::feed;
    using ScreenWorld::screen;
    using ScreenWorld::Tap;

    // The journal already exists at this point, as member initialisers run before the
    // constructor's body, and it is in the context before the test opens the screen.
    CrashFeedback() { context.Feedback = journal; }

    // --- the steps rows are made of
    void Bet(std::optional<std::string> target = std::nullopt)
    {
        PlaceAndAccept("b1", "50", std::move(target));
    }
    // Locks the round with no time left to the draw's start, then runs a frame so the screen can
    // act on it.
    void Fly()
    {
        LockRound("50", 0);
        Frame();
    }
    void Ride()
    {
        Bet();
        Fly();
        Run(1000);
    }
    // Needs a riding bet: the tap has to reach the feed as a cash-out request, because the answer
    // goes to the last one recorded and back() on an empty list is undefined.
    void CashOutAt(const char* multiplier, const char* payout, bool alreadySettled = false)
    {
        Tap("slip-a-action");
        CashOutAck ack;
        ack.BetId = "b1";
        ack.Multiplier = multiplier;
        ack.Payout = payout;
        ack.AlreadySettled = alreadySettled;
        feed->CashOuts.back().OnAck(ack);
    }

    std::shared_ptr<SoundJournal> journal = std::make_shared<SoundJournal>();
    // A reference into the journal, so it must be declared after it and the journal must not be
    // replaced during a test.
    std::vector<std::string>& felt = journal->Felt;
};

TEST_P(CrashFeedback, SoundsAndHapticsOfEachMoment)
{
    const FeedbackRow& row = GetParam();
    Open();
    OpenRound("50");
    PushBalance("1000.0000");
    if (row.Before) row.Before(*this);
    // Cuts off everything Before caused, so the lists compared below hold the moment alone.
    journal->Lines.clear();
    felt.clear();
    row.Moment(*this);
    EXPECT_EQ(journal->Lines, row.Sounds) << row.Why;
    EXPECT_EQ(felt, row.Haptics) << row.Why;
}

using F = CrashFeedback;

// The two cash-out rows show the tiers: 1.42x adds WinSmall and a light pulse to the medium tap,
// 2.10x adds WinChime, a second shimmer and a medium pulse. The payouts fit a stake of 100, as 100
// x 1.42 = 142.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashFeedback,
    ::testing::Values(
        FeedbackRow{"a stake key taps lightly", nullptr, [](F& f) { f.Tap("slip-a-plus"); }, {}, {"1x1"}},
        FeedbackRow{"a preset target taps lightly",
                    [](F& f) { f.Tap("slip-a-auto"); },
                    [](F& f) { f.screen->SlipA().SetTarget(Platform::Decimal(3), true); },
                    {},
                    {"1x1"}},
        FeedbackRow{"a bet taps lightly and ticks when the server takes it",
                    nullptr,
                    [](F& f) { f.Bet(); },
                    {"BetTick 1.00"},
                    {"1x1"}},
        FeedbackRow{"the curve starts the rising loop",
                    [](F& f) { f.Bet(); },
                    [](F& f) { f.Fly(); },
                    {"loop Rising 1.00 0.40"},
                    {}},
        FeedbackRow{"a cash-out taps medium, dings, shimmers and celebrates its tier (low at 1.42x)",
                    [](F& f) { f.Ride(); },
                    [](F& f) { f.CashOutAt("1.42", "142.0000"); },
                    {"CashOutDing 1.00", "CoinShimmer 0.80", "WinSmall 0.45"},
                    {"2x1", "1x1"}},
        FeedbackRow{"a cash-out at 2.10x celebrates the mid tier",
                    [](F& f) { f.Ride(); },
                    [](F& f) { f.CashOutAt("2.10", "210.0000"); },
                    {"CashOutDing 1.00", "CoinShimmer 0.80", "WinChime 0.70", "CoinShimmer 0.40"},
                    {"2x1", "2x1"}},
        FeedbackRow{"a target the server pays mid-flight dings and celebrates, without the shimmer",
                    [](F& f) { f.Ride(); },
                    [](F& f) {
                        // Raised by the feed without a tap, so the tap's own pulse and the 0.80
                        // shimmer are absent and only the win's pulse remains.
                        f.feed->MyCashedOut.Raise(MyBetSettlement{"b1", "2.00", "200.0000", true});
                    },
                    {"CashOutDing 1.00", "WinChime 0.70", "CoinShimmer 0.40"},
                    {"2x1"}},
        FeedbackRow{"the crash stops the loop and thumps",
                    [](F& f) { f.Ride(); },
                    [](F& f) { f.DrawRound("50", "1.30"); },
                    {"stop", "BustThump 0.90"},
                    {}},
        FeedbackRow{"a lost settlement is silent",
                    [](F& f) {
                        f.Ride();
                        // The draw belongs to the lead-up: its "stop" and thump are cleared, and
                        // the row proves that the settlement adds nothing to them.
                        f.DrawRound("50", "1.30");
                    },
                    [](F& f) {
                        f.feed->MySettled.Raise(MyBetSettlement{"b1", "0.0000", "0.0000", false});
                    },
                    {},
                    {}},
        FeedbackRow{"an answer saying the bet was already lost is no win: only the tap",
                    [](F& f) { f.Ride(); },
                    [](F& f) { f.CashOutAt("0.0000", "0.0000", true); },
                    {},
                    {"2x1"}},
        FeedbackRow{"a dropped link stops the loop",
                    [](F& f) { f.Ride(); },
                    [](F& f) { f.feed->Link.Raise(false); },
                    {"stop"},
                    {}}),
    TestNames::From(&FeedbackRow::Why));

} // namespace
} // namespace Casino::Games::Crash::ScreenTest
