#pragma once

#include "Games/Rummy/RummyCard.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class Label;
class MeshGenerationContext;
} // namespace Platform::Ui

namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::Rummy {

// One Rummy card as vector art: the rank in a label, the suit mark in the middle, a star for a
// printed joker and a small ring on a card wild this hand. Its ink is the resolved text colour
// (so "rcard--red" recolours letters and marks together); a clear ink draws nothing. Everything
// else about its look is the sheet's. Make it with std::make_shared (landing schedules on it).
class RummyCardElement : public Platform::Ui::Element
{
public:
    // Fractions of the content box (w, h).
    static constexpr float Aspect = 1.4f;
    static constexpr float SuitCentreY = 0.62f;
    static constexpr float SuitRadius = 0.3f;
    static constexpr float JokerStarR = 0.36f;
    static constexpr float JokerStarInner = 0.42f;
    static constexpr float WildRingX = 0.8f;
    static constexpr float WildRingY = 0.2f;
    static constexpr float WildRingR = 0.09f;
    static constexpr float WildRingStroke = 0.035f;

    static constexpr std::string_view kCardClass = "rcard";
    static constexpr std::string_view kRankClass = "rcard__rank";
    static constexpr std::string_view kRedClass = "rcard--red";
    static constexpr std::string_view kJokerClass = "rcard--joker";
    static constexpr std::string_view kWildClass = "rcard--wild";
    static constexpr std::string_view kSelectedClass = "is-selected";
    static constexpr std::string_view kBlockedClass = "is-blocked";
    static constexpr std::string_view kDealingClass = "is-dealing";

    // Shows no card.
    RummyCardElement();

    [[nodiscard]] std::string_view TypeName() const override { return "RummyCardElement"; }

    void Set(const RummyCard& card, int32_t wildRank);
    [[nodiscard]] int32_t CardId() const noexcept { return _card.Id; }
    [[nodiscard]] const RummyCard& Card() const noexcept { return _card; }
    [[nodiscard]] Platform::Ui::Label& RankLabel() const { return *_rank; }

    void SetSelected(bool on);
    void SetBlocked(bool on);
    // "is-dealing" now and off after delayMs (at least 1). A later landing supersedes an earlier
    // one, so an earlier timer never cuts the later landing short. The timings are not read.
    void Land(const Client::Feel::MotionTokens* motion, int64_t delayMs);

private:
    void OnGeometryChanged(const Platform::Ui::GeometryChangedEvent& e);
    void Paint(Platform::Ui::MeshGenerationContext& context);

    std::shared_ptr<Platform::Ui::Label> _rank;
    RummyCard _card = RummyCard::None();
    int32_t _wildRank = 0;
    uint64_t _landing = 0;
};

} // namespace Casino::Games::Rummy
