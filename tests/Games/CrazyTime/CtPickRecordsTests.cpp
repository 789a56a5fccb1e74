/*
 * Checks the two records behind a player's bonus pick, the view of a pick window and the answer to
 * a sent pick, both built from JSON. Views are read at a fixed receipt time, so the time left can
 * be compared exactly without a real clock. The cases keep three states of a view apart: no body
 * is a failed read with index 0, a body without a window is a good read that also has index 0, and
 * an open window with nothing picked has index -1.
 */
#include "Games/CrazyTime/CtPickRecords.h"

#include "Json/JsonValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::CrazyTime {
namespace {

// The receipt time given to the reader, in seconds, whereas the windows' closing times are in
// milliseconds.
constexpr double kNow = 100.0;

// Passes a null pointer on as a default-built JsonValue, so one loop can cover both the absent
// body and the parsed null.
CtPickView ViewOf(const char* body)
{
    return CtPickView::FromJson(body == nullptr ? Net::JsonValue() : Net::JsonValue::Parse(body), kNow);
}

TEST(CtPickView, AnAbsentBodyIsAFailedRead)
{
    // The cast gives both entries the type const char*; with a bare nullptr the list would have no
    // single element type to deduce.
    for (const char* body : {static_cast<const char*>(nullptr), "null"}) {
        const CtPickView view = ViewOf(body);
        EXPECT_FALSE(view.Ok);
        EXPECT_EQ(view.Error, "unknown");
        EXPECT_EQ(view.Index, 0);
        EXPECT_FALSE(view.IsOpen());
        EXPECT_FALSE(view.HasRecordedPick());
    }
}

TEST(CtPickView, ABodyWithoutAPickIsReadButNothingIsOpen)
{
    // The second body also carries a view, but of kind "bet", which must not be taken for a demo
    // pick window.
    for (const char* body : {R"({"betId":42})", R"({"betId":42,"pick":null,"view":{"kind":"bet"}})"}) {
        const CtPickView view = ViewOf(body);
        EXPECT_TRUE(view.Ok) << body;
        EXPECT_EQ(view.Error, std::nullopt);
        EXPECT_FALSE(view.IsOpen());
        EXPECT_EQ(view.Index, 0) << "no window: no -1";
        EXPECT_TRUE(view.Options.empty());
        EXPECT_FALSE(view.ClosesIn.IsSet());
    }
}

TEST(CtPickView, AnOpenWindowWithARecordedFlapper)
{
    // The outer "pick" is the window and the inner one is the pick already recorded in it. The
    // inner pick also sends index 2, which is dropped because its kind is "flapper".
    const CtPickView view =
        ViewOf(R"({"pick":{"betId":42,"roundId":9,"bonus":"crazy_time","kind":"flapper",)"
               R"("targets":3,"options":["green","blue",null,"yellow"],"closesInMs":8000,)"
               R"("pick":{"kind":"flapper","flapper":"blue","index":2}}})");
    EXPECT_TRUE(view.Ok);
    EXPECT_EQ(view.BetId, 42);
    EXPECT_EQ(view.RoundId, 9);
    EXPECT_EQ(view.Bonus, "crazy_time");
    EXPECT_EQ(view.Kind, "flapper");
    EXPECT_EQ(view.Targets, 3);
    // A null option keeps its place as nullopt, so the options after it do not shift: "yellow"
    // stays at index 3.
    EXPECT_EQ(view.Options,
              (std::vector<std::optional<std::string>>{"green", "blue", std::nullopt, "yellow"}));
    EXPECT_TRUE(view.IsOpen());
    EXPECT_TRUE(view.HasRecordedPick());
    EXPECT_EQ(view.RecordedKind, "flapper");
    EXPECT_EQ(view.Flapper, "blue");
    EXPECT_EQ(view.Index, -1) << "a flapper pick has no index";
    // One second after receipt, 8000 ms have become 7000.
    EXPECT_EQ(view.ClosesIn.RemainingMs(kNow + 1.0), 7000);
}

TEST(CtPickView, AnIndexPickHasNoFlapperAndNoPickHasIndexMinusOne)
{
    // The index arrives as the string "12" and is still read as a number.
    const CtPickView picked = ViewOf(
        R"({"pick":{"bonus":"cash_hunt","kind":"index","targets":108,"pick":{"kind":"index","index":"12"}}})");
    EXPECT_EQ(picked.Index, 12);
    EXPECT_EQ(picked.Flapper, "");
    const CtPickView open =
        ViewOf(R"({"pick":{"bonus":"cash_hunt","kind":"index","targets":108,"pick":null}})");
    EXPECT_TRUE(open.IsOpen());
    EXPECT_FALSE(open.HasRecordedPick());
    EXPECT_EQ(open.Index, -1);
}

TEST(CtPickView, ADemoBetIsReadFromItsView)
{
    // With the outer "pick" null, the bet and round ids come from the body and the window from its
    // "view". There "kind" only marks the view as a pick.
    const Net::JsonValue body = Net::JsonValue::Parse(
        R"({"betId":5,"roundId":77,"pick":null,"view":{"kind":"pick","pickKind":"index","bonus":"cash_hunt",)"
        R"("targets":108,"options":[],"closesInMs":3000,"pick":{"kind":"index","index":3}}})");
    EXPECT_TRUE(CtPickView::IsDemoPickView(body["view"]));
    const CtPickView view = CtPickView::FromJson(body, kNow);
    EXPECT_TRUE(view.Ok);
    EXPECT_EQ(view.BetId, 5);
    EXPECT_EQ(view.RoundId, 77);
    EXPECT_EQ(view.Kind, "index") << "the window's kind is under pickKind";
    EXPECT_EQ(view.Bonus, "cash_hunt");
    EXPECT_EQ(view.Targets, 108);
    EXPECT_EQ(view.Index, 3);
    EXPECT_EQ(view.ClosesIn.RemainingAtReceiptMs(), 3000);
    EXPECT_FALSE(CtPickView::IsDemoPickView(Net::JsonValue()));
    // The kind is matched by case, so "PICK" does not count.
    EXPECT_FALSE(CtPickView::IsDemoPickView(Net::JsonValue::Parse(R"({"kind":"PICK"})")));
}

TEST(CtPickAck, ReadsTheAnswerOrFailsOnNone)
{
    // The answer holds the pick one level down, without the window that surrounds it in a view.
    const CtPickAck flapper = CtPickAck::FromJson(Net::JsonValue::Parse(
        R"({"betId":42,"roundId":9,"bonus":"crazy_time","pick":{"kind":"flapper","flapper":"green"},)"
        R"("replacedEarlierPick":true})"));
    EXPECT_TRUE(flapper.Ok);
    EXPECT_EQ(flapper.BetId, 42);
    EXPECT_EQ(flapper.PickKind, "flapper");
    EXPECT_EQ(flapper.Flapper, "green");
    EXPECT_EQ(flapper.Index, -1);
    EXPECT_TRUE(flapper.ReplacedEarlierPick);

    // A missing replacedEarlierPick reads as false.
    const CtPickAck index =
        CtPickAck::FromJson(Net::JsonValue::Parse(R"({"betId":42,"pick":{"kind":"index","index":7}})"));
    EXPECT_EQ(index.Index, 7);
    EXPECT_EQ(index.Flapper, "");
    EXPECT_FALSE(index.ReplacedEarlierPick);

    // An answer without a pick is still a good read, with an empty kind and index -1; the null
    // body below fails and leaves the index at 0.
    const CtPickAck none = CtPickAck::FromJson(Net::JsonValue::Parse(R"({"betId":42})"));
    EXPECT_TRUE(none.Ok);
    EXPECT_EQ(none.PickKind, "");
    EXPECT_EQ(none.Index, -1);

    const CtPickAck failed = CtPickAck::FromJson(Net::JsonValue::Parse("null"));
    EXPECT_FALSE(failed.Ok);
    EXPECT_EQ(failed.Error, "unknown");
    EXPECT_EQ(failed.Index, 0);
}

} // namespace
} // namespace Casino::Games::CrazyTime
