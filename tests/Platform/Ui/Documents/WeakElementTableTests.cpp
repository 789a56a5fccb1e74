/*
 * Checks a table that attaches values to elements without owning those elements. Values are
 * stored, read and removed through an element reference, and an entry ends when its element is
 * destroyed. The table learns of a death late, when a later call such as Count or an insertion
 * looks, so the tests hold weak pointers to see when elements and values are really released.
 */
#include "Platform/Ui/Documents/WeakElementTable.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {
namespace {

TEST(WeakElementTable, GetSetRemoveAndContainsFollowTheElement)
{
    WeakElementTable<std::string> table;
    auto a = std::make_shared<Element>();
    auto b = std::make_shared<Element>();
    EXPECT_EQ(table.Get(*a), nullptr);
    EXPECT_FALSE(table.Contains(*a));

    table.Set(*a, "first");
    table.Set(*a, "second"); // replaces
    // A missing entry is created with a default value, here an empty string. The result is a
    // reference into the table, so the += below changes the stored value.
    EXPECT_EQ(table.GetOrAdd(*b), "");
    table.GetOrAdd(*b) += "grown";
    ASSERT_NE(table.Get(*a), nullptr);
    EXPECT_EQ(*table.Get(*a), "second");
    EXPECT_EQ(*table.Get(*b), "grown");
    // a already has a value, so the factory's result must not replace it.
    EXPECT_EQ(table.GetOrAdd(*a, [] { return std::string("unused"); }), "second");
    EXPECT_EQ(table.Count(), 2u);

    EXPECT_TRUE(table.Remove(*a));
    EXPECT_FALSE(table.Remove(*a));
    EXPECT_FALSE(table.Contains(*a));
    EXPECT_EQ(table.Count(), 1u);
}

TEST(WeakElementTable, EntriesDieWithTheirElementsAndReleaseTheirValues)
{
    WeakElementTable<std::shared_ptr<int>> table;
    auto kept = std::make_shared<Element>();
    auto dropped = std::make_shared<Element>();
    auto value = std::make_shared<int>(7);
    std::weak_ptr<int> watch = value;
    // Moved in, so the table is the only owner of the value and watch can tell when it lets go.
    table.Set(*dropped, std::move(value));
    table.Set(*kept, std::make_shared<int>(1));

    dropped.reset();
    // Has to run before the check on watch: this call is what makes the table notice the dead
    // element.
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_TRUE(watch.expired()) << "the value goes once the table notices";
    EXPECT_TRUE(table.Contains(*kept));
}

TEST(WeakElementTable, TheTableDoesNotKeepElementsAlive)
{
    WeakElementTable<int> table;
    auto element = std::make_shared<Element>();
    std::weak_ptr<Element> watch = element;
    table.Set(*element, 1);
    element.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(WeakElementTable, DeadEntriesArePurgedWhileAddingWithoutLosingLiveOnes)
{
    WeakElementTable<std::shared_ptr<int>> table;
    std::vector<std::weak_ptr<int>> watches;
    for (int i = 0; i < 200; ++i) {
        auto element = std::make_shared<Element>();
        auto value = std::make_shared<int>(i);
        watches.push_back(value);
        table.Set(*element, std::move(value));
    } // every element died at once
    std::vector<std::shared_ptr<Element>> live;
    for (int i = 0; i < 10; ++i) {
        live.push_back(std::make_shared<Element>());
        table.Set(*live.back(), std::make_shared<int>(i));
    }
    std::size_t released = 0;
    for (const auto& w : watches)
        released += w.expired() ? 1 : 0;
    // Count is deliberately not called before this point, as it would purge by itself. Only some
    // of the 200 need to be gone, since the moment of purging is up to the table.
    EXPECT_GT(released, 0u) << "adding must purge the dead, not only Count";
    for (std::size_t i = 0; i < live.size(); ++i) {
        ASSERT_TRUE(table.Contains(*live[i]));
        // The first dereference gives the stored shared_ptr, the second its number.
        EXPECT_EQ(**table.Get(*live[i]), static_cast<int>(i));
    }
}

TEST(WeakElementTable, ForEachVisitsLiveEntriesOnly)
{
    WeakElementTable<int> table;
    auto a = std::make_shared<Element>();
    auto b = std::make_shared<Element>();
    a->SetName("a");
    table.Set(*a, 1);
    table.Set(*b, 2);
    b.reset();
    std::vector<std::string> seen;
    table.ForEach([&](Element& e, int& v) { seen.push_back(e.Name() + "=" + std::to_string(v)); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1"}));
}

TEST(WeakElementTable, AnElementWithoutASharedOwnerIsNeverFound)
{
    WeakElementTable<int> table;
    Element onStack;
    // Set accepts the element but keeps no entry, as the count of 0 shows.
    table.Set(onStack, 3);
    EXPECT_FALSE(table.Contains(onStack)) << "its lifetime cannot be followed";
    EXPECT_EQ(table.Count(), 0u);
}

} // namespace
} // namespace Platform::Ui
