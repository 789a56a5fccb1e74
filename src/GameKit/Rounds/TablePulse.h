#pragma once

#include "GameKit/Rounds/ISocialRoundFeed.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::Rounds {

// The elements of a table's pulse; any may be missing.
struct TablePulseElements
{
    // "1 bet on this round", "<n> bets on this round".
    Platform::Ui::Label* Count = nullptr;
    // "is-empty" below one bet.
    Platform::Ui::Element* Chip = nullptr;
    // "<n> IN".
    Platform::Ui::Label* ChipLabel = nullptr;
    // The newest named bets of other players.
    Platform::Ui::Element* Rail = nullptr;
};

// A round's bet count and the other players' newest named bets. The count never goes down within
// a round (a late bet event or a snapshot may report fewer); a new round resets both. Main thread.
class TablePulse
{
public:
    static constexpr std::size_t kRailLength = 4;

    // peerClass names a rail entry ("car__peer"); its labels add "-name" and "-stake".
    explicit TablePulse(std::string peerClass) : _peerClass(std::move(peerClass)) {}

    void Bind(const TablePulseElements& elements) { _elements = elements; }

    // A new round: no bets, no peers.
    void Reset();
    // Raises the count; a named bet goes to the front of the rail, which keeps the newest four.
    void OnPeerBet(const RoundPeerBet& bet);
    // Raises the count; a snapshot with bets refills the rail with the named ones among its first
    // four, in order (an unnamed one is skipped, not replaced); one without bets leaves it.
    void OnSnapshot(const RoundTableSnapshot& snapshot);
    void RaiseCount(int32_t betCount);

    [[nodiscard]] int32_t Bets() const noexcept { return _bets; }
    [[nodiscard]] const std::vector<RoundPeerBet>& Peers() const noexcept { return _peers; }

    // Writes the count, the chip and the rail; in demo play the rail stays empty. amount writes a
    // peer's wire stake as the player reads money.
    void Render(bool demo, const std::function<std::string(std::string_view wire)>& amount) const;

    [[nodiscard]] static std::string CountText(int32_t bets);
    [[nodiscard]] static std::string ChipText(int32_t bets);

private:
    std::string _peerClass;
    TablePulseElements _elements;
    int32_t _bets = 0;
    std::vector<RoundPeerBet> _peers;
};

} // namespace Casino::Games::Rounds
