#pragma once

#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Client::Framework {

// The strip of recent results on a game screen: multiplier, won, lost and plain pills, newest
// first, at most Capacity of them. Bound by name to a screen's layout; a layout without the strip
// leaves every call a no-op. UI thread.
class HistoryStrip
{
public:
    static constexpr int32_t kDefaultCapacity = 12;
    static constexpr std::string_view kItemsSuffix = "-items";
    static constexpr std::string_view kEmptySuffix = "-empty";
    static constexpr std::string_view kItemClass = "history-strip__item";
    static constexpr std::string_view kItemLabelClass = "history-strip__item-label";
    static constexpr std::string_view kWonClass = "history-strip__item--won";
    static constexpr std::string_view kLostClass = "history-strip__item--lost";
    static constexpr std::string_view kEnteringClass = "is-entering";
    static constexpr std::string_view kLoadingClass = "is-loading";
    // The entry class leaves this long after the pill is inserted, so the sheet's entry
    // transition has a start state to run from.
    static constexpr int64_t kEntryStepMs = 1;

    // The strip over the element `name` at or below panelRoot (its pills in name + "-items" when
    // there is one, else in the strip itself); not present without a panel root or that element.
    static HistoryStrip Bind(Platform::Ui::Element* panelRoot,
                             std::shared_ptr<const Feel::MotionTokens> motion, std::string_view name);

    [[nodiscard]] int32_t Capacity() const { return _capacity; }
    // Values below 1 keep one pill; trims at once.
    void SetCapacity(int32_t capacity);
    [[nodiscard]] bool IsPresent() const;

    // "2.50x", coloured by the multiplier's heat tier.
    void PushMultiplier(const Platform::Decimal& multiplier);
    void PushVerdict(std::string_view label, bool won);
    // A pill with the caller's label tagged by what the bet paid: above 1 the heat class of its
    // tier, else "history-strip__item--won" when it paid anything (above 0), else "--lost".
    void PushTagged(std::string_view label, const Platform::Decimal& paid);
    void PushNeutral(std::string_view label);
    void Clear();
    void SetLoading(bool on);

    // The bound elements (null when absent), for screens that style around the strip.
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Root() const { return _root.lock(); }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Items() const { return _items.lock(); }

private:
    void Insert(const std::shared_ptr<Platform::Ui::Element>& pill);
    void Trim();
    void UpdateEmptyState();
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> MakePill(std::string_view label) const;

    // Weak: the strip's elements belong to the screen's tree, which may go first.
    std::weak_ptr<Platform::Ui::Element> _root;
    std::weak_ptr<Platform::Ui::Element> _items;
    std::weak_ptr<Platform::Ui::Label> _empty;
    std::shared_ptr<const Feel::MotionTokens> _motion;
    int32_t _capacity = kDefaultCapacity;
};

} // namespace Casino::Client::Framework
