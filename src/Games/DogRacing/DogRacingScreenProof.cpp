/*
 * Keeps the bets seen in the race and the fairness record of each round, and shows them as a list
 * with a count, as the sealed card of a locked race and as the fairness panel. Incoming messages
 * are first merged into the stored fields, and the display is drawn from those. Records are keyed
 * by round, so the panel can be opened for an earlier round as well as the current one.
 */
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Racing/Track/RaceElements.h"
#include "Games/DogRacing/DogRacingScreen.h"
#include "Games/DogRacing/DrTexts.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <memory>

namespace Casino::Games::DogRacing {

using Platform::Ui::Element;
using Platform::Ui::Label;
using Racing::NewLabel;

namespace {

bool IsEmpty(const std::optional<std::string>& text)
{
    return !text || text->empty();
}

} // namespace

// --- the bets-this-race list

void DogRacingScreen::OnBetSeen(const DrBetSeen& bet)
{
    if (_stopped) return;
    // The newest bet goes in front, and the oldest fall off the back once the list is longer than
    // ProofRows.
    _proof.push_front(bet);
    while (_proof.size() > ProofRows)
        _proof.pop_back();
    // The larger count wins, so a late message cannot lower it: 12 followed by 9 stays 12. The
    // count may well exceed the rows listed.
    _betCount = std::max(_betCount, bet.BetCount);
    RenderProof();
}

void DogRacingScreen::OnBetCountSeen(int32_t count)
{
    if (_stopped) return;
    _betCount = std::max(_betCount, count);
    RenderProof();
}

void DogRacingScreen::RenderProof()
{
    // The count is written before the early returns, so it shows in demo play too; only the rows
    // are held back there.
    if (_proofCount != nullptr) _proofCount->SetText(DrTexts::ProofCount(_betCount));
    if (_proofBox == nullptr) return;
    _proofBox->Clear();
    // Demo play shows nobody else's bets.
    if (_context.OnDemo()) return;
    if (_proof.empty()) {
        _proofBox->Add(NewLabel(std::string(DrTexts::kProofEmpty), "dr__proof-name"));
        return;
    }
    for (const DrBetSeen& bet : _proof) {
        auto row = std::make_shared<Element>();
        row->AddClass("dr__proof-row");
        row->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        row->Add(NewLabel(bet.DisplayName.empty() ? std::string(DrTexts::kSomeone) : bet.DisplayName,
                          "dr__proof-name"));
        auto stake = NewLabel(_context.Amounts().Amount(std::string_view(bet.Stake)), "dr__proof-stake");
        stake->AddClass("t-num");
        row->Add(stake);
        _proofBox->Add(row);
    }
}

// --- fairness and the sealed card

const DrFairness* DogRacingScreen::FairnessOf(int64_t roundId) const
{
    // Null means nothing is stored for the round. The pointer leads into _fairness, so it must not
    // be kept beyond the life of that entry.
    const auto it = _fairness.find(roundId);
    return it == _fairness.end() ? nullptr : &it->second;
}

void DogRacingScreen::OnFairnessSeen(const DrFairness& record)
{
    if (_stopped || record.RoundId < 1) return;
    DrFairness merged = record;
    if (const DrFairness* stored = FairnessOf(record.RoundId)) {
        // A later push carries only what it learnt: the seed hash of the opening stays.
        if (IsEmpty(merged.SeedHash)) merged.SeedHash = stored->SeedHash;
        if (IsEmpty(merged.ServerSeed)) merged.ServerSeed = stored->ServerSeed;
    }
    _fairness.insert_or_assign(record.RoundId, merged);
    // The sealed card may already be up without a hash, so a record for the locked round draws it
    // again.
    if (record.RoundId == _roundId && _phase == Models::RoundPhase::Locked) ShowSealedCard();
}

void DogRacingScreen::ShowSealedCard()
{
    if (_sealedCard == nullptr) return;
    if (_sealedRound != nullptr) _sealedRound->SetText(DrTexts::SealedRound(_roundId));
    if (_sealedCommit != nullptr) {
        const DrFairness* record = FairnessOf(_roundId);
        // With no hash known the text is emptied, so the hash of an earlier race does not stay on
        // the card.
        _sealedCommit->SetText(
            record != nullptr && record->SeedHash ? DrTexts::SealedCommit(*record->SeedHash) : std::string());
    }
    _sealedCard->AddClass("is-shown");
}

Client::Fairness::FairnessContext DogRacingScreen::FairnessContextFor(int64_t roundId) const
{
    Client::Fairness::FairnessContext context;
    context.Slug = std::string(kSlug);
    if (const DrFairness* record = FairnessOf(roundId)) {
        context.CurrentSeedHash = record->SeedHash;
        // The settled-round fields are filled only when the server seed is known; before that the
        // context carries the slug and whatever seed hash is stored.
        if (!IsEmpty(record->ServerSeed)) {
            context.LastSettledRoundId = roundId;
            context.LastRevealedSeed = record->ServerSeed;
            context.LastSeedHash = record->SeedHash;
        }
    }
    return context;
}

void DogRacingScreen::OpenFairness(int64_t roundId)
{
    if (_root == nullptr || _stopped) return;
    // The panel gets a context built for this call, so later records do not alter what an open
    // panel was given.
    Client::Fairness::FairnessPanel::Open(
        _root, std::make_shared<const Client::Fairness::FairnessContext>(FairnessContextFor(roundId)),
        _context.ForFairness());
}

} // namespace Casino::Games::DogRacing
