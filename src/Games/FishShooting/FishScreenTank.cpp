// The tank of the fish screen: target tiles on the shared clock, the ambient fish, the kill feed
// and the paytable sheet.
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/FishShooting/FishShootingScreen.h"
#include "Games/FishShooting/FishSpeciesArt.h"
#include "Games/FishShooting/FishTankArt.h"
#include "Games/FishShooting/FishTankPlacement.h"
#include "Games/FishShooting/FishTexts.h"
#include "Games/FishShooting/FishWaterElement.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::FishShooting {

using Client::Feel::GameSound;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Length;
using Platform::Ui::PickingMode;

namespace {

constexpr std::string_view kMultiplierSign = "\u00d7";

// Text is set once here, and the classes are added in the order given.
std::shared_ptr<Label> NewText(std::string text, std::initializer_list<std::string> classes)
{
    auto label = std::make_shared<Label>();
    label->SetText(std::move(text));
    for (const std::string& cls : classes)
        label->AddClass(cls);
    // A label lying over a fish would otherwise take the press meant for the button that holds it.
    label->SetPickingMode(PickingMode::Ignore);
    return label;
}

// NaN and infinity fail here as well as zero and negative sizes, so callers can subtract from the
// value or take a minimum of it.
bool Positive(float v)
{
    return std::isfinite(v) && v > 0;
}

bool Big(int32_t multiple)
{
    // High and each tier ranked above it count as big; OnSpawned and OnKilledByAnyone both use
    // this to decide on a sound.
    return Client::Feel::MultiplierHeat::TierOf(Platform::Decimal(multiple)) >= Client::Feel::HeatTier::High;
}

} // namespace

int64_t FishShootingScreen::SharedNowMs() const
{
    return FishTankPlacement::SharedNowMs(_serverNowMs, _serverNowAt, _context.Now());
}

// ---- the swim

void FishShootingScreen::StartSwim()
{
    // An earlier timer is stopped first, so that starting twice does not leave two timers calling
    // Tick.
    StopSwim();
    if (!_root) return;
    const float instant = _motion ? _motion->InstantMs() : 0.0f;
    // The floor keeps the timer from spinning: with no motion tokens the rounded value is 0 and
    // the period becomes MinSwimMs.
    const int64_t period = std::max<int64_t>(static_cast<int64_t>(std::lround(instant)), MinSwimMs);
    _swim = _root->Schedule().Execute(_life.Bind([this] { Tick(); })).Every(period);
}

void FishShootingScreen::StopSwim()
{
    // The reset below leaves the pointer null, so a second stop returns here.
    if (!_swim) return;
    _swim->Pause();
    _swim->Cancel();
    _swim.reset();
}

void FishShootingScreen::Tick()
{
    // Without this, a link that dies mid-session leaves every fish piled at the tank's edges.
    const int64_t now = SharedNowMs();
    // RemoveTile erases from _pool, which would invalidate the loop walking it, so the ids are
    // collected first and removed afterwards.
    std::vector<int64_t> overdue;
    for (const auto& [id, target] : _pool) {
        // An ExpireAt of 0 or less never counts as overdue. With ExpireAt 10000 the fish goes only
        // once the clock has passed 10000 + OverdueMs; until then it is still placed.
        if (target.ExpireAt > 0 && now > target.ExpireAt + OverdueMs)
            overdue.push_back(id);
        else if (auto tile = _tiles.find(id); tile != _tiles.end())
            Place(target, *tile->second);
    }
    for (const int64_t id : overdue)
        RemoveTile(id, "is-gone");
    // The ambient fish stand still while the session is Playing or Leaving.
    if (!_flow.InTank()) PlaceDrift();
    RenderCooldown();
}

void FishShootingScreen::Place(const Models::ArenaTarget& target, Element& tile)
{
    if (!_tank) return;
    // Position is worked out afresh from the shared clock on each call rather than stepped, so a
    // late or skipped tick causes no lasting error.
    const double progress =
        FishTankPlacement::Progress(SharedNowMs(), target.SpawnedAt, target.ExpireAt, target.Heading());
    const Platform::Ui::Rect box = _tank->ContentRect();
    const Platform::Ui::Rect own = tile.Layout();
    // The limits come from the current size of tank and tile, so a resize is taken up the next
    // time the fish is placed.
    const double across = FishTankPlacement::Ceiling(box.Width, own.Width);
    const double down = FishTankPlacement::Ceiling(box.Height, own.Height);
    tile.Style().SetLeft(
        Length::Percent(static_cast<float>(FishTankPlacement::LeftPercent(progress, across))));
    tile.Style().SetTop(
        Length::Percent(static_cast<float>(FishTankPlacement::TopPercent(target.Lane(), down))));
}

// ---- sizing

float FishShootingScreen::TankUnit() const
{
    // Gives the shorter side of the tank, the base for fish sizes: 800 by 500 gives 500. Zero
    // means there is no usable layout yet, and callers test for it.
    if (!_tank) return 0;
    const Platform::Ui::Rect box = _tank->ContentRect();
    if (!Positive(box.Width) || !Positive(box.Height)) return 0;
    return std::min(box.Width, box.Height);
}

float FishShootingScreen::InsetOf(const Element* element)
{
    // A bar that is missing, hidden or not yet measured takes no room from the ambient fish.
    if (element == nullptr || element->HasClass("is-hidden")) return 0;
    const float h = element->Layout().Height;
    return Positive(h) ? h : 0;
}

void FishShootingScreen::SizeTile(Element& tile, int32_t multiple, float unit)
{
    const float side = unit * FishTankPlacement::TileShare(multiple);
    // Written as a negation so that NaN is turned away too; a plain test for zero or less would
    // let it through.
    if (!(side > 0)) return;
    tile.Style().SetWidth(Length::Px(side));
    tile.Style().SetHeight(Length::Px(side));
}

void FishShootingScreen::SizeEverything()
{
    const float unit = TankUnit();
    // Changes under one pixel are ignored. Sized for 500, a unit of 500.6 is skipped and 501 is
    // applied. _sizedFor stays put on a skip, so small changes add up until they count.
    if (unit == 0 || std::fabs(unit - _sizedFor) < 1.0f) return;
    _sizedFor = unit;
    for (const auto& [id, tile] : _tiles) {
        const auto target = _pool.find(id);
        // A tile whose target is not in _pool is sized as multiple 0 instead of being left at its
        // old size.
        SizeTile(*tile, target != _pool.end() ? target->second.Multiple : 0, unit);
    }
    for (std::size_t i = 0; i < _drift.size() && i < Drifters.size(); ++i) {
        _drift[i]->Style().SetWidth(Length::Px(unit * Drifters[i].Scale));
        _drift[i]->Style().SetHeight(Length::Px(unit * Drifters[i].Scale));
    }
}

// ---- ambient fish

void FishShootingScreen::BuildAmbient()
{
    if (!_tank) return;
    auto water = std::make_shared<FishWaterElement>();
    water->AddClass("fs-screen__tank-water");
    // Child order sets what covers what: water at 0, art at 1, then the drifting fish from 2 on,
    // so the third one lands at 4.
    _tank->Insert(0, water);
    auto art = std::make_shared<FishTankArt>();
    art->AddClass("fs-screen__tank-art");
    _tank->Insert(1, art);
    // Clearing the remembered unit makes SizeEverything run again even if the tank has not changed
    // size; the new fish would otherwise stay unsized.
    _sizedFor = 0;
    _drift.clear();
    for (std::size_t i = 0; i < Drifters.size(); ++i) {
        auto fish = std::make_shared<FishSpeciesArt>(Drifters[i].Species, Drifters[i].Left);
        fish->AddClass("fs-screen__drift");
        _tank->Insert(std::min(i + 2, _tank->ChildCount()), fish);
        _drift.push_back(fish);
    }
    PlaceDrift();
}

void FishShootingScreen::PlaceDrift()
{
    if (_drift.empty()) return;
    SizeEverything();
    // The ambient fish follow the local clock, unlike the targets, which Place puts on the shared
    // one.
    const double now = _context.Now();
    const float unit = TankUnit();
    const float height = _tank ? _tank->ContentRect().Height : 0.0f;
    const double sessionInset = InsetOf(_sessionBar.get());
    // The height left between the two bars, never below zero: 600 with bars of 80 and 120 leaves
    // 400.
    const double free =
        std::max(0.0, (Positive(height) ? height : 0.0) - sessionInset - InsetOf(_botbar.get()));
    for (std::size_t i = 0; i < _drift.size() && i < Drifters.size(); ++i) {
        const Drifter& row = Drifters[i];
        Element& fish = *_drift[i];
        fish.Style().SetLeft(Length::Percent(
            static_cast<float>(FishTankPlacement::DriftLeftPercent(row.Phase, row.Seconds, row.Left, now))));
        // Pixel placement needs both free height and a unit. Without them the lane is used
        // directly as a share of the tank, so lane 0.4 becomes 40 percent.
        if (std::min<double>(free, unit) > 0)
            fish.Style().SetTop(Length::Px(static_cast<float>(
                FishTankPlacement::DriftTopPx(sessionInset, free, unit, row.Lane, row.Scale))));
        else
            fish.Style().SetTop(Length::Percent(row.Lane * 100.0f));
    }
}

// ---- targets

void FishShootingScreen::OnSpawned(const std::vector<Models::ArenaTarget>& targets)
{
    if (!FollowsTank()) return;
    bool big = false;
    for (const Models::ArenaTarget& target : targets) {
        // A repeated id replaces the stored target, while AddTile keeps the tile already there;
        // the next placing then uses the new times and lane.
        _pool[target.Id] = target;
        AddTile(target);
        big = big || Big(target.Multiple);
    }
    // One sound covers the whole batch, however many big fish it holds, and it stays silent
    // outside Playing.
    if (big && _flow.State() == FishState::Playing) _context.Feel().Play(GameSound::CoinShimmer, SpawnLevel);
}

void FishShootingScreen::AddTile(const Models::ArenaTarget& target)
{
    if (!_tank) return;
    const std::string key = target.Key.value_or(std::string());
    // Noted before the duplicate check, so a target sent again still updates the paytable. The
    // latest multiple of a species replaces the earlier one.
    if (!key.empty()) _seen[key] = target.Multiple;
    if (_tiles.contains(target.Id)) return;
    auto tile = std::make_shared<Platform::Ui::Button>();
    tile->SetName("fish-" + std::to_string(target.Id));
    tile->AddClass("fs-screen__fish");
    tile->AddClass(FishArt::SizeClassFor(target.Multiple));
    auto glyph = std::make_shared<FishSpeciesArt>(FishSpeciesArt::SpeciesFor(key), false);
    glyph->AddClass("fs-screen__fish-glyph");
    tile->Add(glyph);
    const std::string heat(FishTexts::HeatSuffix(target.Multiple));
    tile->Add(NewText(std::string(kMultiplierSign) + std::to_string(target.Multiple),
                      {"fs-screen__fish-multiple", "t-num", "fs-screen__fish-multiple--" + heat}));
    tile->SetTooltip(FishArt::NameOf(key));
    const int64_t id = target.Id;
    // The map is keyed by the button's raw address, so an entry has to go when its button does;
    // RemoveTile and ClearTank both see to that. The handler keeps only the id, not the target.
    _tileClicks[tile.get()] = tile->Clicked.Subscribe(_life.Bind([this, id] { OnFire(id); }));
    // Beneath the seats, the kill feed and the shot line, so a passing fish never hides them.
    const int above = _sessionBar ? _tank->IndexOf(*_sessionBar) : -1;
    // With the bar at index 7 the fish takes 7 and the bar moves up to 8. A bar that is absent or
    // not a child of the tank leaves the fish to be appended.
    if (above >= 0)
        _tank->Insert(static_cast<std::size_t>(above), tile);
    else
        _tank->Add(tile);
    _tiles[id] = tile;
    const float unit = TankUnit();
    if (unit > 0) SizeTile(*tile, target.Multiple, unit);
    Place(target, *tile);
}

void FishShootingScreen::OnExpired(const std::vector<int64_t>& ids)
{
    for (int64_t id : ids)
        RemoveTile(id, "is-gone");
}

void FishShootingScreen::RemoveTile(int64_t id, std::string_view exitClass)
{
    // The target and its map entry go at once, while the button stays on for its exit. Tick
    // therefore stops moving it, and an expiry that follows a kill finds no tile and cannot change
    // the exit class.
    _pool.erase(id);
    const auto found = _tiles.find(id);
    if (found == _tiles.end()) return;
    std::shared_ptr<Platform::Ui::Button> tile = found->second;
    _tiles.erase(found);
    // The fish can no longer be fired at while it fades from the tank.
    tile->SetEnabled(false);
    tile->AddClass(exitClass);
    const int64_t ms = _motion ? Client::Framework::ScreenTimers::WholeMs(_motion->FastMs()) : 1;
    // ClearTank may drop the button before the delay ends, so the timer must not keep it alive or
    // assume it still exists.
    std::weak_ptr<Platform::Ui::Button> weak = tile;
    Client::Framework::ScreenTimers::Later(_tank.get(), _life.Watch(), ms, [this, weak] {
        if (const auto gone = weak.lock()) {
            _tileClicks.erase(gone.get());
            gone->RemoveFromHierarchy();
        }
    });
}

void FishShootingScreen::RebuildTank()
{
    // _pool is the source here: ClearTank leaves it untouched and AddTile only reads it, so it can
    // be walked while the tiles are made anew.
    ClearTank();
    for (const auto& [id, target] : _pool)
        AddTile(target);
}

void FishShootingScreen::ClearTank()
{
    if (!_tank) return;
    // Searching by class also finds tiles on their way out, which RemoveTile has already taken off
    // _tiles.
    std::vector<Element*> fish = _tank->QueryByClass("fs-screen__fish");
    for (Element* tile : fish)
        if (tile->Parent() == _tank.get()) {
            // The subscription goes first, because an exiting tile may have no other owner than
            // the tank and end with its removal.
            _tileClicks.erase(tile);
            tile->RemoveFromHierarchy();
        }
    _tiles.clear();
}

// ---- kills

void FishShootingScreen::OnKilledByAnyone(const FishKill& kill)
{
    if (!FollowsTank()) return;
    PushKill(kill);
    RemoveTile(kill.TargetId, "is-killed");
    // A negative _mySeat means no seat, so it never matches, not even a kill whose own seat is -1.
    const bool mine = _mySeat >= 0 && _mySeat == kill.SeatIndex;
    if (!mine && Big(kill.Multiple)) _context.Feel().Play(GameSound::CoinShimmer, RailKillLevel);
}

void FishShootingScreen::PushKill(const FishKill& kill)
{
    Element* rail = Find("kill-rail");
    if (rail == nullptr) return;
    const bool mine = _mySeat >= 0 && _mySeat == kill.SeatIndex;
    auto row = std::make_shared<Element>();
    row->AddClass("fs-screen__kill");
    if (mine) row->AddClass("is-mine");
    row->SetPickingMode(PickingMode::Ignore);
    row->Add(NewText(FishTexts::KillWho(kill.SeatIndex, mine) + " \u00b7 " +
                         std::string(FishArt::NameOfType(kill.TargetType)),
                     {"fs-screen__kill-who"}));
    const std::string heat(FishTexts::HeatSuffix(kill.Multiple));
    row->Add(NewText(std::string(kMultiplierSign) + std::to_string(kill.Multiple),
                     {"fs-screen__kill-mult", "t-num", "fs-screen__kill-mult--" + heat}));
    // The newest kill goes on top, and a full rail loses its oldest rows from the bottom.
    rail->Insert(0, row);
    while (rail->ChildCount() > KillRailDepth)
        rail->RemoveAt(rail->ChildCount() - 1);
    // The class is added by a later timer, once the row is already in the rail. The weak pointer
    // covers a row trimmed before then.
    const int64_t ms = _motion ? Client::Framework::ScreenTimers::WholeMs(_motion->InstantMs()) : 1;
    std::weak_ptr<Element> weak = row;
    Client::Framework::ScreenTimers::Later(rail, _life.Watch(), ms, [weak] {
        if (const auto shown = weak.lock()) shown->AddClass("is-shown");
    });
}

// ---- the paytable

void FishShootingScreen::ShowSheet(bool on)
{
    if (Find("paytable") == nullptr) return;
    // Rows are rebuilt before the sheet appears, so it opens with the multiples AddTile has noted
    // so far.
    if (on) RenderSheet();
    Show("paytable", on);
}

void FishShootingScreen::RenderSheet()
{
    Element* rows = Find("paytable-rows");
    if (rows == nullptr) return;
    rows->Clear();
    if (_seen.empty()) {
        rows->Add(NewText(std::string(FishTexts::kSheetEmpty), {"fs-screen__sheet-empty"}));
        return;
    }
    for (const auto& [key, multiple] : FishTankPlacement::SheetOrder(_seen)) {
        auto row = std::make_shared<Element>();
        row->AddClass("fs-screen__sheet-row");
        row->SetPickingMode(PickingMode::Ignore);
        auto glyph = std::make_shared<FishSpeciesArt>(FishSpeciesArt::SpeciesFor(key), false);
        glyph->AddClass("fs-screen__sheet-glyph");
        row->Add(glyph);
        row->Add(NewText(FishArt::NameOf(key), {"fs-screen__sheet-name"}));
        const std::string heat(FishTexts::HeatSuffix(multiple));
        row->Add(NewText(std::string(kMultiplierSign) + std::to_string(multiple),
                         {"fs-screen__sheet-mult", "t-num", "fs-screen__sheet-mult--" + heat}));
        rows->Add(row);
    }
}

} // namespace Casino::Games::FishShooting
