/*
 * Covers how table furniture attaches itself to a host element, and the small state that two of
 * the pieces hold. Each piece has a static In function that either finds an existing direct child
 * of its own type or inserts a new one, so callers may repeat the call. A table of type-erased
 * attachers runs the shared rules over all four pieces, while separate tests check child order,
 * classes, the occupied flag and the lamp focus. Child order matters because the felt art has to
 * lie beneath the other content.
 */
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/TableShoeElement.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

namespace Casino::Games::Table {
namespace {

using Platform::Ui::Element;

// typeid compares the exact dynamic type, so an object of a class derived from T is not counted,
// and neither are grandchildren.
template <typename T> int DirectChildrenOf(const Element& host)
{
    int n = 0;
    for (const auto& c : host.Children())
        n += typeid(*c) == typeid(T) ? 1 : 0;
    return n;
}

// Hides the concrete element type behind std::function, so one loop can run the same checks on
// pieces whose In functions take different arguments.
struct Attacher
{
    const char* name;
    std::function<Element*(Element*)> attach;
    std::function<int(const Element&)> count;
};

template <typename T> std::function<int(const Element&)> Counter()
{
    return [](const Element& host) { return DirectChildrenOf<T>(host); };
}

// The lambdas return a raw pointer taken from the temporary smart pointer that In gives back. The
// element then lives on because the host holds it as a child, so a test must keep its host alive
// while it uses the pointer.
std::vector<Attacher> Attachers()
{
    return {
        {"felt art", [](Element* h) -> Element* { return FeltArtElement::In(h).get(); },
         Counter<FeltArtElement>()},
        {"shoe", [](Element* h) -> Element* { return TableShoeElement::In(h, "shoe--left").get(); },
         Counter<TableShoeElement>()},
        {"seat spot", [](Element* h) -> Element* { return SeatSpotElement::In(h, "table-spot--bet").get(); },
         Counter<SeatSpotElement>()},
        {"chip stack", [](Element* h) -> Element* { return ChipStackElement::In(h).get(); },
         Counter<ChipStackElement>()},
    };
}

TEST(FurnitureAttach, AttachingTwiceReturnsTheSameElementAndNeverDuplicates)
{
    for (const Attacher& a : Attachers()) {
        auto host = std::make_shared<Element>();
        // An unrelated child makes the final count of 2 meaningful: this label plus exactly one
        // piece, with the label neither replaced nor mistaken for furniture.
        host->Add(std::make_shared<Platform::Ui::Label>("content"));
        Element* first = a.attach(host.get());
        Element* second = a.attach(host.get());
        ASSERT_NE(first, nullptr) << a.name;
        EXPECT_EQ(first, second) << a.name;
        EXPECT_EQ(a.count(*host), 1) << a.name;
        EXPECT_EQ(first->Parent(), host.get()) << a.name;
        EXPECT_EQ(host->ChildCount(), 2U) << a.name;
    }
}

TEST(FurnitureAttach, NullContainersGiveNull)
{
    for (const Attacher& a : Attachers())
        EXPECT_EQ(a.attach(nullptr), nullptr) << a.name;
}

TEST(FurnitureAttach, OnlyDirectChildrenCountSoAGrandchildIsNotReused)
{
    for (const Attacher& a : Attachers()) {
        auto host = std::make_shared<Element>();
        auto wrapper = std::make_shared<Element>();
        host->Add(wrapper);
        // The wrapper must receive its piece first. A search that went deeper than direct children
        // would then find that piece when asked about the host, and hand it back instead of making
        // a new one.
        Element* nested = a.attach(wrapper.get());
        Element* direct = a.attach(host.get());
        EXPECT_NE(nested, direct) << a.name;
        EXPECT_EQ(direct->Parent(), host.get()) << a.name;
    }
}

TEST(FurnitureAttach, NewPiecesTakeTheirSeats)
{
    auto felt = std::make_shared<Element>();
    felt->Add(std::make_shared<Platform::Ui::Label>("pot"));
    auto art = FeltArtElement::In(felt.get());
    EXPECT_EQ(felt->ChildAt(0), art.get()) << "the art goes under everything";
    EXPECT_TRUE(art->HasClass("felt-art"));

    // Inserting the shoe at index 1 pushes the "pot" label to index 2, so both pieces stay beneath
    // the content. Without felt art, as in the bare host below, the shoe takes index 0 instead.
    auto shoe = TableShoeElement::In(felt.get(), "shoe--right");
    EXPECT_EQ(felt->ChildAt(1), shoe.get()) << "the shoe sits just over the felt art";
    EXPECT_TRUE(shoe->HasClass("table-shoe"));
    EXPECT_TRUE(shoe->HasClass("shoe--right"));

    auto bare = std::make_shared<Element>();
    bare->Add(std::make_shared<Platform::Ui::Label>("pot"));
    auto plainShoe = TableShoeElement::In(bare.get());
    EXPECT_EQ(bare->ChildAt(0), plainShoe.get()) << "no felt art: the shoe goes first";
    EXPECT_EQ(plainShoe->Classes().size(), 1U) << "an empty anchor adds no class";

    auto seat = std::make_shared<Element>();
    seat->Add(std::make_shared<Platform::Ui::Label>("name"));
    auto spot = SeatSpotElement::In(seat.get(), "table-spot--seat");
    EXPECT_EQ(seat->ChildAt(0), spot.get());
    EXPECT_TRUE(spot->HasClass("table-spot--seat"));
    auto stack = ChipStackElement::In(spot.get());
    EXPECT_EQ(spot->ChildAt(0), stack.get());
    EXPECT_TRUE(stack->HasClass("chipstack"));
}

TEST(FurnitureAttach, PaintedPiecesIgnoreThePointer)
{
    // One host can take all four pieces in turn, because each In call looks only for its own type.
    auto host = std::make_shared<Element>();
    for (const Attacher& a : Attachers())
        EXPECT_EQ(a.attach(host.get())->Picking(), Platform::Ui::PickingMode::Ignore) << a.name;
}

TEST(FurnitureState, SeatSpotOccupiedFollowsTheFlag)
{
    SeatSpotElement spot;
    EXPECT_FALSE(spot.HasClass("is-occupied"));
    spot.SetOccupied(true);
    EXPECT_TRUE(spot.HasClass("is-occupied"));
    EXPECT_TRUE(spot.Occupied());
    // Setting true twice before a single false shows that the flag is a plain state and not a
    // count: one reset is enough to clear the class.
    spot.SetOccupied(true);
    spot.SetOccupied(false);
    EXPECT_FALSE(spot.HasClass("is-occupied"));
    EXPECT_FALSE(spot.Occupied());
}

TEST(FurnitureState, FeltFocusAimsTheLamp)
{
    struct Row
    {
        FeltFocus focus;
        float x, y;
        const char* why;
    };
    // Left and Right lie 0.22 either side of the centre at the same height, and Top and Bottom lie
    // 0.20 above and below 0.38. The cast value 9 exercises the fallback for a number that names
    // no enumerator.
    const Row rows[] = {
        {FeltFocus::Centre, 0.5f, 0.38f, ""},
        {FeltFocus::Left, 0.28f, 0.38f, ""},
        {FeltFocus::Right, 0.72f, 0.38f, ""},
        {FeltFocus::Top, 0.5f, 0.18f, ""},
        {FeltFocus::Bottom, 0.5f, 0.58f, ""},
        {static_cast<FeltFocus>(9), 0.5f, 0.38f, "outside the enumeration behaves as Centre"},
    };
    for (const Row& row : rows) {
        const auto f = FeltArtElement::FocusFraction(row.focus);
        EXPECT_NEAR(f.X, row.x, 1e-5f) << static_cast<int>(row.focus) << row.why;
        EXPECT_NEAR(f.Y, row.y, 1e-5f) << static_cast<int>(row.focus) << row.why;
    }
}

TEST(FurnitureState, SettingTheSameFocusAgainDoesNothing)
{
    auto felt = std::make_shared<FeltArtElement>();
    // Clearing first means that a dirty flag seen later can only come from SetFocus. A new felt
    // already aims at Centre, so the first call changes nothing.
    felt->ClearRepaintDirty();
    felt->SetFocus(FeltFocus::Centre);
    EXPECT_FALSE(felt->IsRepaintDirty());
    felt->SetFocus(FeltFocus::Left);
    EXPECT_TRUE(felt->IsRepaintDirty());
    EXPECT_EQ(felt->LampFocus(), FeltFocus::Left);
}

} // namespace
} // namespace Casino::Games::Table
