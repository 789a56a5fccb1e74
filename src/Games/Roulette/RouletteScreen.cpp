/*
 * Draws the roulette table's bet book and its hot and cold numbers, and checks stakes against the
 * round's limits. BindOwn looks up the labels and hosts once, and the render methods write through
 * those pointers, skipping any that are null. A book raised by the client arrives in OnBook, which
 * stores it and redraws from the stored copy. AfterScores recomputes the hot and cold marks from
 * Trend(), and AdoptBounds supplies the limits that RefusesLimits tests.
 */
#include "Games/Roulette/RouletteScreen.h"

#include "Feel/Money/Money.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Casino::Games::Roulette {

using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

std::shared_ptr<Label> NewLabel(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    label->SetText(std::move(text));
    for (const std::string_view each : classes)
        label->AddClass(each);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

// A bound that parses to more than 0; none otherwise.
std::optional<Decimal> PositiveBound(const std::optional<std::string>& wire)
{
    if (!wire) return std::nullopt;
    const std::optional<Decimal> value = Decimal::TryParse(*wire);
    if (!value || !value->IsPositive()) return std::nullopt;
    return value;
}

} // namespace

void RouletteScreen::Install()
{
    RouletteScreenComponent::Install();
}

RouletteScreen::RouletteScreen() : RouletteScreenBase(kRootName, kDocumentPath) {}

RouletteScreen::~RouletteScreen()
{
    // Called in this destructor because virtual calls still reach this class's overrides here;
    // once the base destructor runs they no longer would.
    Detach();
}

void RouletteScreen::BindOwn(Element& root)
{
    _caption = root.Q<Label>("phase-caption");
    _hot = root.Q<Element>("hot");
    _cold = root.Q<Element>("cold");
    _bookRows = root.Q<Element>("book-rows");
    _bookCount = root.Q<Label>("book-count");
    // Fills the newly bound elements from the stored book, so they do not wait for the next book
    // event.
    RenderBook();
}

void RouletteScreen::HookClient(IRouletteClient& client)
{
    _bookHook =
        client.BookChanged().Subscribe(Life().Bind([this](const RouletteBook& book) { OnBook(book); }));
}

void RouletteScreen::UnhookClient(IRouletteClient& client)
{
    (void)client;
    _bookHook = {};
}

void RouletteScreen::SetPhaseCaption(std::string_view text)
{
    if (_caption != nullptr) _caption->SetText(std::string(text));
}

// --- bounds

void RouletteScreen::AdoptBounds(const RouletteRound& round)
{
    // A bound that is missing, unreadable or not positive leaves the previous one in force.
    if (const auto min = PositiveBound(round.MinStake)) _minStake = *min;
    if (const auto max = PositiveBound(round.MaxStake)) _maxStake = *max;
}

// Returns true when the bet is refused, after showing why. The minimum applies to the single chip
// and the maximum to the spot's total, both inclusive: with limits 1 and 100, a chip of 1 and a
// total of 100 pass. A limit that is not positive is not checked.
bool RouletteScreen::RefusesLimits(const Decimal& chip, const Decimal& spotTotal)
{
    if (_minStake.IsPositive() && chip < _minStake) {
        ShowError("The smallest bet on this table is " + CompactAmount(_minStake) + ".");
        return true;
    }
    if (_maxStake.IsPositive() && spotTotal > _maxStake) {
        ShowError("This table takes at most " + CompactAmount(_maxStake) + " on one bet.");
        return true;
    }
    return false;
}

// --- hot and cold

std::vector<int32_t> RouletteScreen::Ranking() const
{
    std::map<int32_t, int> counts;
    for (const int32_t n : Trend())
        ++counts[n];
    std::vector<int32_t> ranking;
    ranking.reserve(counts.size());
    for (const auto& [n, count] : counts)
        ranking.push_back(n);
    // The map yields numbers in ascending order and the stable sort keeps that order among equal
    // counts: 7, 3, 7, 12 ranks as 7, 3, 12. Numbers absent from the trend are not ranked.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [&counts](int32_t a, int32_t b) { return counts.at(a) > counts.at(b); });
    return ranking;
}

void RouletteScreen::AfterScores()
{
    RenderHotAndCold();
}

void RouletteScreen::RenderHotAndCold()
{
    if (_hot == nullptr && _cold == nullptr) return;
    const std::vector<int32_t> ranking = Ranking();
    // Capped by the ranking's size so that the iterator offsets below stay in range.
    const std::size_t shown = std::min(MarkCount, ranking.size());
    const auto fill = [](Element* host, auto first, auto last) {
        if (host == nullptr) return;
        host->Clear();
        for (auto it = first; it != last; ++it)
            host->Add(NewLabel(std::to_string(*it), {"rl__mark", "t-num"}));
    };
    fill(_hot, ranking.begin(), ranking.begin() + static_cast<std::ptrdiff_t>(shown));
    // Read from the back, so the rarest number comes first and ties run from high to low.
    fill(_cold, ranking.rbegin(), ranking.rbegin() + static_cast<std::ptrdiff_t>(shown));
}

// --- the book

void RouletteScreen::OnBook(const RouletteBook& book)
{
    _book = book;
    RenderBook();
}

void RouletteScreen::RenderBook()
{
    if (_bookCount != nullptr) {
        // Can exceed the rows listed, since the live client also counts the player's own bets and
        // keeps only a few rows.
        const int32_t count = _book.BetCount;
        _bookCount->SetText(count < 1    ? std::string("NO BETS YET")
                            : count == 1 ? std::string("1 BET THIS ROUND")
                                         : std::to_string(count) + " BETS THIS ROUND");
    }
    if (_bookRows == nullptr) return;
    _bookRows->Clear();
    // Tested after the clear, so demo play shows the count but no leftover rows.
    if (Context().OnDemo()) return;
    for (const RouletteBetRow& bet : _book.Bets) {
        auto row = std::make_shared<Element>();
        row->AddClass("rl__book-row");
        row->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        row->Add(
            NewLabel(bet.DisplayName.empty() ? std::string("player") : bet.DisplayName, {"rl__book-name"}));
        row->Add(NewLabel(Compact(Client::Feel::Money::Parse(bet.Stake)), {"rl__book-stake", "t-num"}));
        _bookRows->Add(row);
    }
}

} // namespace Casino::Games::Roulette
