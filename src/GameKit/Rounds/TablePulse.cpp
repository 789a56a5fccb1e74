/*
 * Gathers a round's bet count and named peer bets from events and snapshots, and writes them to
 * the bound elements on request. Changes to the state do not touch the elements, so Render has to
 * follow before they show. Reset must come at each new round, because the count otherwise only
 * rises.
 */
#include "GameKit/Rounds/TablePulse.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <memory>

namespace Casino::Games::Rounds {

void TablePulse::Reset()
{
    _bets = 0;
    _peers.clear();
}

void TablePulse::RaiseCount(int32_t betCount)
{
    _bets = std::max(_bets, betCount);
}

void TablePulse::OnPeerBet(const RoundPeerBet& bet)
{
    // The count is raised before the name is tested, so an unnamed bet still counts.
    RaiseCount(bet.BetCount);
    if (bet.DisplayName.empty()) return;
    // With A, B, C, D on the rail, a bet from E gives E, A, B, C: the resize cuts the oldest off
    // the end.
    _peers.insert(_peers.begin(), bet);
    if (_peers.size() > kRailLength) _peers.resize(kRailLength);
}

void TablePulse::OnSnapshot(const RoundTableSnapshot& snapshot)
{
    RaiseCount(snapshot.BetCount);
    if (snapshot.Bets.empty()) return;
    // Clearing first keeps a bet already added by OnPeerBet from standing beside its own snapshot
    // row.
    _peers.clear();
    const std::size_t first = std::min(snapshot.Bets.size(), kRailLength);
    for (std::size_t i = 0; i < first; ++i)
        if (!snapshot.Bets[i].DisplayName.empty()) _peers.push_back(snapshot.Bets[i]);
}

std::string TablePulse::CountText(int32_t bets)
{
    if (bets < 1) return {};
    if (bets == 1) return "1 bet on this round";
    return std::to_string(bets) + " bets on this round";
}

std::string TablePulse::ChipText(int32_t bets)
{
    return bets < 1 ? std::string() : std::to_string(bets) + " IN";
}

void TablePulse::Render(bool demo, const std::function<std::string(std::string_view wire)>& amount) const
{
    if (_elements.Count != nullptr) _elements.Count->SetText(CountText(_bets));
    if (_elements.ChipLabel != nullptr) _elements.ChipLabel->SetText(ChipText(_bets));
    if (_elements.Chip != nullptr) _elements.Chip->EnableClass("is-empty", _bets < 1);
    if (_elements.Rail == nullptr) return;
    // The rail is emptied before the demo return, so entries drawn in earlier live play disappear
    // as well.
    _elements.Rail->Clear();
    if (demo) return;
    for (const RoundPeerBet& peer : _peers) {
        auto entry = std::make_shared<Platform::Ui::Element>();
        entry->AddClass(_peerClass);
        entry->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto name = std::make_shared<Platform::Ui::Label>(peer.DisplayName);
        name->AddClass(_peerClass + "-name");
        name->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        // Without a formatter the wire text of the stake is shown as it came.
        auto stake = std::make_shared<Platform::Ui::Label>(amount ? amount(peer.Stake) : peer.Stake);
        stake->AddClass(_peerClass + "-stake");
        stake->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        entry->Add(name);
        entry->Add(stake);
        _elements.Rail->Add(entry);
    }
}

} // namespace Casino::Games::Rounds
