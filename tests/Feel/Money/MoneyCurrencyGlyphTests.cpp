/*
 * Checks how CurrencyGlyph writes the currency symbol, or CREDITS in demo play, into the marked
 * labels under a root. Paint does it once and returns the number of labels written. Bind paints at
 * once and then listens to currency changes and to layout, so the fixture supplies a real panel
 * and a hand-driven clock. The tests follow both subscriptions to their end through label texts
 * and the handler count.
 */
#include "Feel/Money/CurrencyGlyph.h"

#include "MoneyTestSupport.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Casino::Client::Feel {
namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;
using Testing::MoneyWorld;

// The text "?" marks a label that has not been painted yet; the class is what makes the painter
// pick it up.
std::shared_ptr<Label> NewGlyphLabel(std::string text = "?")
{
    auto label = std::make_shared<Label>(std::move(text));
    label->AddClass("betslip__currency");
    return label;
}

// A bet slip: two currency labels (one nested), a plain label with the class on a non-label, and
// a label without the class.
struct Slip
{
    std::shared_ptr<Element> root = std::make_shared<Element>();
    std::shared_ptr<Label> first = NewGlyphLabel();
    std::shared_ptr<Label> nested = NewGlyphLabel();
    std::shared_ptr<Label> other = std::make_shared<Label>("stake");
    std::shared_ptr<Element> box = std::make_shared<Element>();

    Slip()
    {
        root->Add(first);
        auto inner = std::make_shared<Element>();
        inner->Add(nested);
        root->Add(inner);
        root->Add(other);
        // Same class on an element that is not a label: it must be skipped, which is why Paint is
        // expected to return 2 and not 3.
        box->AddClass("betslip__currency");
        root->Add(box);
    }
};

TEST(CurrencyGlyphPaint, WritesEveryCurrencyLabelWithTheSymbolOrCredits)
{
    struct Row
    {
        const char* currency;
        bool demo;
        const char* text;
    };
    // A code without a known symbol is written as itself plus a space, "XYZ ". Demo play overrides
    // the currency, so USD gives CREDITS.
    const Row rows[] = {
        {"INR", false, "₹"},    {"EUR", false, "€"},      {"BRL", false, "R$"},
        {"XYZ", false, "XYZ "}, {"USD", true, "CREDITS"},
    };
    for (const Row& row : rows) {
        // A new world for each row resets the currency and the demo state.
        MoneyWorld world;
        Models::Currencies::Set(row.currency);
        world.SetDemo(row.demo);
        Slip slip;
        EXPECT_EQ(CurrencyGlyph::Paint(slip.root.get()), 2) << row.currency;
        EXPECT_EQ(slip.first->Text(), row.text);
        EXPECT_EQ(slip.nested->Text(), row.text);
        EXPECT_EQ(slip.other->Text(), "stake") << "only labels with the class";
    }
    EXPECT_EQ(CurrencyGlyph::Paint(nullptr), 0);
}

TEST(CurrencyGlyphPaint, TheRootItselfCounts)
{
    MoneyWorld world;
    auto root = NewGlyphLabel();
    EXPECT_EQ(CurrencyGlyph::Paint(root.get()), 1);
    EXPECT_EQ(root->Text(), "₹");
}

class CurrencyGlyphBind : public ::testing::Test
{
protected:
    CurrencyGlyphBind()
    {
        panel.SetSize({400, 800});
        // The screen grows with its content, so building a slip changes its layout.
        screen->Style().SetPosition(Platform::Ui::Position::Absolute);
        panel.Root().Add(screen);
    }

    // Moves the clock on by one millisecond each time, so no two passes share a timestamp.
    int64_t Pass()
    {
        panel.Update(++_nowMs);
        return _nowMs;
    }

    // Declared first and so destroyed last: the panel and the screen are gone before the world's
    // destructor resets the currency.
    MoneyWorld world;
    Platform::Ui::Panel panel;
    std::shared_ptr<Element> screen = std::make_shared<Element>();

private:
    int64_t _nowMs = 0;
};

TEST_F(CurrencyGlyphBind, PaintsNowAndOnEveryCurrencyChangeUntilTheRootLeavesItsPanel)
{
    auto label = NewGlyphLabel();
    screen->Add(label);
    CurrencyGlyph::Bind(screen.get());
    EXPECT_EQ(label->Text(), "₹") << "at once";

    Models::Currencies::Set("EUR");
    EXPECT_EQ(label->Text(), "€");

    world.SetDemo(true);
    EXPECT_EQ(label->Text(), "€") << "demo play alone does not repaint";
    Models::Currencies::Set("USD");
    EXPECT_EQ(label->Text(), "CREDITS");
    world.SetDemo(false);
    // Leaving demo play raises no currency change, so the label still says CREDITS until this
    // pass, the first layout of the bound screen.
    Pass();
    EXPECT_EQ(label->Text(), "$") << "the layout pass repaints";

    // Taken while the screen is bound, so this count includes its handler and one less is expected
    // after the detach.
    const size_t handlers = Models::Currencies::Changed.HandlerCount();
    screen->RemoveFromHierarchy();
    EXPECT_EQ(Models::Currencies::Changed.HandlerCount(), handlers - 1) << "unhooked on detach";
    Models::Currencies::Set("BRL");
    EXPECT_EQ(label->Text(), "$") << "no repaint after the root left";

    // Returning to the panel does not bind the root again: the count after this round trip is the
    // same as after the first detach.
    panel.Root().Add(screen);
    screen->RemoveFromHierarchy();
    EXPECT_EQ(Models::Currencies::Changed.HandlerCount(), handlers - 1)
        << "a second detach finds nothing to undo";
}

TEST_F(CurrencyGlyphBind, ASlipBuiltLaterIsFilledOnTheNextLayoutPass)
{
    CurrencyGlyph::Bind(screen.get());
    Pass();
    auto label = NewGlyphLabel();
    // A fixed height makes the content-sized screen grow, and that change of layout is what
    // triggers the repaint.
    label->Style().SetHeight(Platform::Ui::Length::Px(20));
    screen->Add(label);
    EXPECT_EQ(label->Text(), "?");
    Pass();
    EXPECT_EQ(label->Text(), "₹");
}

TEST_F(CurrencyGlyphBind, StopsListeningToLayoutAfterThreeQuietPassesInARow)
{
    CurrencyGlyph::Bind(screen.get());
    // Each call needs a height not used just before, since an unchanged layout would not count as
    // a pass for the listener.
    const auto grow = [this](float height) {
        screen->Style().SetHeight(Platform::Ui::Length::Px(height));
        Pass();
    };
    grow(10); // quiet 1 (the first layout)
    grow(20); // quiet 2
    auto early = NewGlyphLabel();
    screen->Add(early);
    grow(30); // finds a label: the count starts again
    EXPECT_EQ(early->Text(), "₹");
    // The label has to go, or the next passes would keep finding it and never count as quiet.
    screen->Remove(*early);
    grow(40); // quiet 1
    grow(50); // quiet 2
    auto late = NewGlyphLabel();
    screen->Add(late);
    grow(60); // finds it again
    EXPECT_EQ(late->Text(), "₹");
    screen->Remove(*late);
    grow(70);
    grow(80);
    grow(90); // the third quiet pass in a row: the listener goes
    auto last = NewGlyphLabel();
    screen->Add(last);
    grow(100);
    EXPECT_EQ(last->Text(), "?") << "no layout listening after three quiet passes";
    Models::Currencies::Set("EUR");
    EXPECT_EQ(last->Text(), "€") << "the currency subscription lives on while attached";
}

TEST_F(CurrencyGlyphBind, ARootDestroyedWhileBoundLeavesNoHandlerBehind)
{
    const size_t handlers = Models::Currencies::Changed.HandlerCount();
    {
        auto detached = std::make_shared<Element>();
        detached->Add(NewGlyphLabel());
        CurrencyGlyph::Bind(detached.get());
        // Binding subscribes even though this root was never in a panel, so no detach will come
        // and its destruction alone has to remove the handler.
        EXPECT_EQ(Models::Currencies::Changed.HandlerCount(), handlers + 1);
    }
    EXPECT_EQ(Models::Currencies::Changed.HandlerCount(), handlers);
    Models::Currencies::Set("EUR"); // must not touch the dead root
    CurrencyGlyph::Bind(nullptr);
    EXPECT_EQ(Models::Currencies::Changed.HandlerCount(), handlers);
}

} // namespace
} // namespace Casino::Client::Feel
