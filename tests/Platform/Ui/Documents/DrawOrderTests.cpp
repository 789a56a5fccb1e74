/*
 * Checks that the order in which UiSystem lists its panels for drawing stays right when panels are
 * reordered, added or removed after the order was already read. ReadOrder builds three panels and
 * reads the order once, an OrderCase applies one change, and the test compares the panel names
 * before the change and twice after it.
 */
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Platform::Ui {
namespace {

// Three panels at orders 0, 1 and 2 whose draw order has been read once, so a change after it
// must be seen by the next read.
struct ReadOrder
{
    // Declared first because the panels below are created from it during initialisation.
    UiSystem System;
    std::shared_ptr<Panel> A = System.CreatePanel(0);
    std::shared_ptr<Panel> B = System.CreatePanel(1);
    std::shared_ptr<Panel> C = System.CreatePanel(2);
    std::shared_ptr<Panel> D; // made by a case

    // The result is dropped; the read itself matters, as it puts the system in the state that
    // every case starts from.
    ReadOrder() { (void)System.PanelsInDrawOrder(); }

    [[nodiscard]] std::string Names() const
    {
        std::string names;
        // D stays null until a case creates it, and a panel that matches none of the four shows up
        // as "?" instead of being skipped.
        for (const auto& panel : System.PanelsInDrawOrder())
            names += panel == A ? "a" : panel == B ? "b" : panel == C ? "c" : panel == D ? "d" : "?";
        return names;
    }
};

struct OrderCase
{
    const char* Why;
    std::function<void(ReadOrder&)> Change;
    const char* Expected; // bottom first
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c)
{
    return out << c.Why;
}

class DrawOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(DrawOrder, AChangeAfterTheOrderWasReadIsSeenByTheNextRead)
{
    ReadOrder world;
    ASSERT_EQ(world.Names(), "abc");
    GetParam().Change(world);
    EXPECT_EQ(world.Names(), GetParam().Expected);
    // A repeated read must not disturb the order.
    EXPECT_EQ(world.Names(), GetParam().Expected) << "read again without a change";
}

// Ties are settled by creation, not by who changed last: raising A to 2 ties it with C, and A,
// made earlier, goes beneath, giving "bac". A new panel at order 1 ties with B and lands above it,
// giving "abdc".
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    ::testing::Values(
        OrderCase{"nothing changed", [](ReadOrder&) {}, "abc"},
        OrderCase{"a raised panel draws on top", [](ReadOrder& w) { w.A->SetSortingOrder(3); }, "bca"},
        OrderCase{"a lowered panel draws beneath", [](ReadOrder& w) { w.C->SetSortingOrder(-1); }, "cab"},
        // Stable: among equal orders the earlier-created panel stays beneath.
        OrderCase{"a tie keeps the creation order", [](ReadOrder& w) { w.C->SetSortingOrder(1); }, "abc"},
        OrderCase{"a tie with a later panel draws beneath it", [](ReadOrder& w) { w.A->SetSortingOrder(2); },
                  "bac"},
        OrderCase{"two panels swap their orders",
                  [](ReadOrder& w) {
                      // After this line A and C briefly share order 2; the order is read only once
                      // both changes are made.
                      w.A->SetSortingOrder(2);
                      w.C->SetSortingOrder(0);
                  },
                  "cba"},
        OrderCase{"a new panel takes its place", [](ReadOrder& w) { w.D = w.System.CreatePanel(1); }, "abdc"},
        OrderCase{"a removed panel leaves", [](ReadOrder& w) { w.System.RemovePanel(*w.B); }, "ac"},
        OrderCase{"a panel removed and another made in one go",
                  [](ReadOrder& w) {
                      // The count is three again after the next line, so a stale order could not
                      // be noticed from the number of panels alone.
                      w.System.RemovePanel(*w.A);
                      w.D = w.System.CreatePanel(0);
                  },
                  "dbc"}),
    TestNames::From(&OrderCase::Why));

} // namespace
} // namespace Platform::Ui
