/*
 * Checks the shield a game layer carries: it collects what round events reveal, marks the bar when
 * the game publishes fairness data, and opens the fairness sheet from the verify button. Tests
 * call Start first and then InstallFor, which builds the layer from the stage and clients of the
 * running world. Round events are raised directly on the socket's channel, and their effect is
 * read from the layer's context or from the sheet that opens with it. The last tests cover
 * unhooking when the layer leaves and installs that must do nothing.
 */
#include "GameKit/Fairness/FairnessTestKit.h"
#include "Models/RoundEvents.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Client::Fairness::Testing {
namespace {

constexpr const char* kChrome = R"(<UI>
  <VisualElement name="game-chrome">
    <Button name="game-chrome-back"/>
    <Button name="game-chrome-verify"/>
  </VisualElement>
</UI>)";

// A game layer on the stage with the chrome in it, as the registry builds one: the shield is
// installed before the chrome is inserted.
class Shield : public FairnessWorld
{
protected:
    // Each call builds a new layer and chrome and drops the fixture's hold on the previous pair.
    void InstallFor(const std::string& slug)
    {
        Layer = std::make_shared<Element>();
        Chrome = std::make_shared<Element>();
        Platform::Ui::UiDocument::Parse(kChrome, "GameChrome.xml")->Instantiate(*Chrome);
        Stage()->Add(Layer);
        // The chrome is not yet a child of the layer here, so the shield has to find the verify
        // button through the chrome pointer and not by searching the layer.
        FairnessShield::Install(Layer.get(), Chrome.get(), slug, Clients());
        Layer->Insert(0, Chrome);
    }

    Element* Bar() const { return Chrome->Q<Element>("game-chrome"); }
    // Raises the click without checking the lookup, so InstallFor must have run first.
    void TapVerify() const { Chrome->Q<Platform::Ui::Button>("game-chrome-verify")->Clicked.Raise(); }
    Net::RealtimeChannel& Rt() const { return socket->Rt(); }

    void RaiseOpen(const std::string& json) const
    {
        // Goes through the real FromJson, so a test also covers how a missing or null fairness
        // member is parsed.
        Rt().RoundOpen.Raise(Models::RoundOpenEvent::FromJson(Net::JsonValue::Parse(json), 0));
    }
    void RaiseSettled(const std::string& json) const
    {
        Rt().RoundSettled.Raise(Models::RoundSettledEvent::FromJson(Net::JsonValue::Parse(json), 0));
    }

    // Install receives raw pointers, so these two keep the elements alive, even after the layer
    // has been taken off the stage.
    std::shared_ptr<Element> Layer;
    std::shared_ptr<Element> Chrome;
};

// The context is fetched once and then changes in place, so the same pointer shows the effect of
// each event.
TEST_F(Shield, RoundEventsOfItsGameFillTheContext)
{
    Start(false);
    InstallFor("keno");
    const auto facts = FairnessShield::ContextOf(Layer.get());
    ASSERT_NE(facts, nullptr);
    EXPECT_EQ(facts->Slug, "keno");
    EXPECT_FALSE(facts->CurrentSeedHash || facts->LastSettledRoundId);

    RaiseOpen(R"({"gameSlug":"keno","roundId":12,"fairness":{"seedHash":"h12"}})");
    // Another game's round arrives on the same channel and must leave this layer's hash at h12.
    RaiseOpen(R"({"gameSlug":"spin_wheel","roundId":80,"fairness":{"seedHash":"other"}})");
    EXPECT_EQ(facts->CurrentSeedHash, "h12");
    // A new round without a hash has to clear the old one; otherwise h12, which belongs to round
    // 12, would be shown for round 13.
    RaiseOpen(R"({"gameSlug":"keno","roundId":13,"fairness":{}})");
    EXPECT_FALSE(facts->CurrentSeedHash.has_value()) << "a fairness object without a hash clears it";
    RaiseOpen(R"({"gameSlug":"keno","roundId":14})");
    EXPECT_FALSE(facts->CurrentSeedHash.has_value());

    RaiseSettled(R"({"gameSlug":"keno","roundId":12,"fairness":{"serverSeed":"s12","seedHash":"h12"}})");
    EXPECT_EQ(facts->LastSettledRoundId, 12);
    EXPECT_EQ(facts->LastRevealedSeed, "s12");
    EXPECT_EQ(facts->LastSeedHash, "h12");
}

struct SettledCase
{
    const char* Why;
    std::string Json;
};

class Unrevealing : public Shield, public ::testing::WithParamInterface<SettledCase>
{
};

// Round 5 sets a known state, then the row's settlement must change none of the three fields. They
// belong together: round 6 next to the seed of round 5 would describe a round that never was.
TEST_P(Unrevealing, SettlementsLeaveTheContextAlone)
{
    Start(false);
    InstallFor("keno");
    const auto facts = FairnessShield::ContextOf(Layer.get());
    RaiseSettled(R"({"gameSlug":"keno","roundId":5,"fairness":{"serverSeed":"s5","seedHash":"h5"}})");
    RaiseSettled(GetParam().Json);
    EXPECT_EQ(facts->LastSettledRoundId, 5);
    EXPECT_EQ(facts->LastRevealedSeed, "s5");
    EXPECT_EQ(facts->LastSeedHash, "h5");
}

// An empty server seed counts as none, and then the hash x beside it is not taken either.
INSTANTIATE_TEST_SUITE_P(
    Settlements, Unrevealing,
    ::testing::Values(
        SettledCase{"no fairness object", R"({"gameSlug":"keno","roundId":6})"},
        SettledCase{"a null fairness", R"({"gameSlug":"keno","roundId":6,"fairness":null})"},
        SettledCase{"an empty server seed",
                    R"({"gameSlug":"keno","roundId":6,"fairness":{"serverSeed":"","seedHash":"x"}})"},
        SettledCase{"another game",
                    R"({"gameSlug":"dragon_tiger","roundId":6,"fairness":{"serverSeed":"s6"}})"},
        SettledCase{"a personal settlement of another game",
                    R"({"gameSlug":"lucky_7","roundId":6,"bets":[],"fairness":{"serverSeed":"s6"}})"}),
    TestNames::From(&SettledCase::Why));

TEST_F(Shield, VerifyOpensTheSheetOnTheLayerWithWhatTheLayerSaw)
{
    Replies["/fairness/chains/keno"] = {200, R"({"commitment":"c0ffee","length":10,"nextIndex":3})"};
    Start(false);
    InstallFor("keno");
    // Raised before the tap, so the sheet can know of round 7 only through the layer's context.
    RaiseSettled(
        R"({"gameSlug":"keno","roundId":7,"bets":[],"fairness":{"serverSeed":"s7","seedHash":"h7"}})");
    TapVerify();
    Run(100);
    // Searched under the layer, which shows that the sheet is hosted there.
    auto* sheet = Layer->Q<Element>({}, "fairness");
    ASSERT_NE(sheet, nullptr);
    bool sawRound = false;
    for (auto* label : sheet->Query<Label>())
        sawRound = sawRound || label->Text() == "Verify round #7";
    EXPECT_TRUE(sawRound);
}

TEST_F(Shield, ASeatedLayerShowsItsNoteWithoutAskingTheServer)
{
    Start(true);
    // Counted before the install, so a probe at install time would show up as well as a read on
    // the tap. The player is signed in, so being a guest cannot be the reason for the silence.
    const std::size_t before = FairnessRequests();
    InstallFor("ludo");
    TapVerify();
    Run(100);
    auto* note = Layer->Q<Label>({}, "fairness__note");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(
        note->Text().starts_with("Provably-fair verification is not enabled for this game type yet."));
    EXPECT_EQ(FairnessRequests(), before);
    EXPECT_FALSE(Bar()->HasClass("is-fair"));
}

// Fair is whether the bar should carry is-fair once the scripted replies have been answered.
struct BadgeCase
{
    const char* Why;
    std::string Slug;
    bool SignedIn;
    std::map<std::string, std::pair<int64_t, std::string>> Replies;
    bool Fair;
};

class Badge : public Shield, public ::testing::WithParamInterface<BadgeCase>
{
};

// Nothing is tapped: the probe starts with the install. Run gives a chain read and a seeds read
// after it time to finish.
TEST_P(Badge, MarksTheBarOnlyWhenTheGamePublishes)
{
    const BadgeCase& c = GetParam();
    Replies = c.Replies;
    Start(c.SignedIn);
    InstallFor(c.Slug);
    Run(200);
    EXPECT_EQ(Bar()->HasClass("is-fair"), c.Fair);
}

// The crypto prediction row scripts a valid chain and still expects no mark, so the result comes
// from not asking and not from a missing answer. A guest without a chain stays unmarked.
INSTANTIATE_TEST_SUITE_P(
    Probes, Badge,
    ::testing::Values(
        BadgeCase{
            "a chain", "keno", false, {{"/fairness/chains/keno", {200, R"({"commitment":"c"})"}}}, true},
        BadgeCase{"no chain and a guest", "keno", false, {}, false},
        BadgeCase{"no chain, configured seeds",
                  "limbo",
                  true,
                  {{"/fairness/seeds", {200, R"({"configured":true,"serverSeedHash":"h"})"}}},
                  true},
        BadgeCase{"no chain, seeds not configured",
                  "limbo",
                  true,
                  {{"/fairness/seeds", {200, R"({"configured":false})"}}},
                  false},
        BadgeCase{"crypto prediction is never probed",
                  "crypto_prediction",
                  true,
                  {{"/fairness/chains/crypto_prediction", {200, R"({"commitment":"c"})"}}},
                  false},
        BadgeCase{"a failed chain read",
                  "keno",
                  false,
                  {{"/fairness/chains/keno", {500, R"({"error":"x"})"}}},
                  false}),
    TestNames::From(&BadgeCase::Why));

// The counts are taken before the install because the channel may already have handlers. The
// fixture still holds the layer when it is removed, so leaving the stage is enough to unhook; the
// layer need not be destroyed.
TEST_F(Shield, ALayerThatLeavesUnhooksItsHandlers)
{
    Start(false);
    const std::size_t opens = Rt().RoundOpen.HandlerCount();
    const std::size_t settles = Rt().RoundSettled.HandlerCount();
    InstallFor("keno");
    EXPECT_EQ(Rt().RoundOpen.HandlerCount(), opens + 1);
    EXPECT_EQ(FairnessShield::InstalledCount(), 1U);
    Layer->RemoveFromHierarchy();
    EXPECT_EQ(Rt().RoundOpen.HandlerCount(), opens);
    EXPECT_EQ(Rt().RoundSettled.HandlerCount(), settles);
    EXPECT_EQ(FairnessShield::InstalledCount(), 0U);
}

// Each install lacks one thing: the verify button, the layer, the chrome, or the slug. None may
// throw or be counted as installed.
TEST_F(Shield, NothingIsInstalledWithoutItsParts)
{
    Start(false);
    auto layer = std::make_shared<Element>();
    auto bare = std::make_shared<Element>();
    Stage()->Add(layer);
    FairnessShield::Install(layer.get(), bare.get(), "keno", Clients()); // no verify button
    FairnessShield::Install(nullptr, bare.get(), "keno", Clients());
    FairnessShield::Install(layer.get(), nullptr, "keno", Clients());
    // Layer, chrome and button are all present here, so only the empty slug can stop the install.
    InstallFor("");
    EXPECT_EQ(FairnessShield::InstalledCount(), 0U);
}

} // namespace
} // namespace Casino::Client::Fairness::Testing
