// The lobby's rails, demo invitation, carousel and ambient loops.
#include "Shell/Lobby/LobbyController.h"

#include "Shell/GuestGate.h"
#include "Shell/Lobby/ILobbyData.h"
#include "Shell/Lobby/LobbyTexts.h"
#include "ShellKit/Icons.h"
#include "ShellKit/ReduceMotion.h"

#include "Feel/Depth/ScreenDepth.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"

#include <algorithm>

namespace Casino::Shell {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kDemoLine =
    "Tap any game to play it now, no account needed — same games, same odds. Demo "
    "credits are not money and cannot be withdrawn or converted.";

std::shared_ptr<Element> Block(std::string_view className)
{
    auto element = std::make_shared<Element>();
    element->AddClass(className);
    return element;
}

std::shared_ptr<Label> Text(std::string_view className, std::string text)
{
    auto label = std::make_shared<Label>(std::move(text));
    label->AddClass(className);
    return label;
}

// Moves the children out of the element; the caller keeps them alive.
void TakeChildren(Element* from, std::vector<std::shared_ptr<Element>>& into)
{
    if (from == nullptr) return;
    // The shared pointers are copied before Clear, so the children survive being detached.
    for (const auto& child : from->Children())
        into.push_back(child);
    from->Clear();
}

} // namespace

void LobbyController::BuildRails()
{
    if (_rails == nullptr) return;
    // A heart tapped in a rail rebuilds the rails from inside its own click: the old tiles stay
    // alive until the next UI pass, so the click never returns into a freed button.
    auto retired = std::make_shared<std::vector<std::shared_ptr<Element>>>();
    // Both containers have to be emptied before building: BuildRail takes an empty _railsLead as
    // the sign that the lead rail is still to come.
    TakeChildren(_rails, *retired);
    TakeChildren(_railsLead, *retired);
    // The callback empties the shared list itself, so the tiles are released when it runs, even if
    // the scheduler holds on to the callback longer.
    if (!retired->empty()) _root->Schedule().Execute([retired] { retired->clear(); });
    // The set is cleared before BuildRail hands it to BuildTile for the new tiles, so nothing of
    // the retired ones remains in it.
    _railSet.Clear();

    BuildDemoInvite();
    for (const RailPlan& plan : LobbyRails::Plan(_games, _bySlug, _picks.Favourites(), _picks.Recent()))
        BuildRail(plan);
}

// Builds a heading with title and count over a shelf that scrolls sideways, one cell for each
// tile. The plan is read only during the call, but its tiles point into the catalogue.
void LobbyController::BuildRail(const RailPlan& plan)
{
    if (plan.Tiles.empty()) return;
    auto block = Block("lobby__block");

    auto head = Block("lobby__block-head");
    auto identity = Block("lobby__hero-id");
    // Only the favourites and recently played rails carry a glyph; curated rails start with their
    // title.
    if (plan.Glyph) {
        auto icon = Block("lobby__block-icon");
        icon->AddClass("icon");
        if (plan.Favourites) icon->AddClass(Icons::kFavouriteClass);
        Icons::Apply(icon.get(), *plan.Glyph);
        identity->Add(icon);
    }
    identity->Add(Text("lobby__block-title", plan.Title));
    head->Add(identity);
    head->Add(Text("lobby__block-count", LobbyTexts::GameCount(plan.Tiles.size())));
    block->Add(head);

    auto shelf = std::make_shared<Platform::Ui::ScrollView>(Platform::Ui::ScrollViewMode::Horizontal);
    shelf->AddClass("lobby__shelf");
    shelf->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    shelf->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    shelf->SetElastic(true);
    shelf->ContentContainer()->AddClass("lobby__shelf-row");
    for (const GameSummary* game : plan.Tiles) {
        auto cell = Block("lobby__shelf-cell");
        auto tile = BuildTile(*game, _railSet);
        cell->Add(tile);
        shelf->Add(cell);
        Client::Feel::ScreenDepth::Card(tile.get());
        SpringIn(*tile);
    }
    block->Add(shelf);

    // The first rail built goes into the lead container and the rest into _rails. As Plan leaves
    // out empty rails, the lead is Favourites if any resolve, else Recently played, else the first
    // curated rail with tiles. Without a lead container all go into _rails.
    if (_railsLead != nullptr && _railsLead->ChildCount() == 0)
        _railsLead->Add(block);
    else
        _rails->Add(block);
}

// The slot is emptied before any test, so a rebuild after the guest signs in takes the invitation
// away. It comes back only for a guest, once the demo catalogue has loaded and supports at least
// one listed game.
void LobbyController::BuildDemoInvite()
{
    if (_demoSlot == nullptr) return;
    _demoSlot->Clear();
    if (!GuestGate::IsGuest() || !Demo::DemoPlay::CatalogueLoaded()) return;
    const bool playable = std::any_of(_games.begin(), _games.end(), [](const GameSummary& game) {
        return Demo::DemoPlay::Supports(game.Slug);
    });
    if (!playable) return;
    auto invite = Block("demo-invite");
    invite->SetName("lobby-demo-invite");
    auto head = Block("lobby__demo-head");
    head->Add(Text("demo-tag", "DEMO"));
    head->Add(Text("lobby__demo-line", std::string(kDemoLine)));
    invite->Add(head);
    _demoSlot->Add(invite);
    Client::Feel::ScreenDepth::Card(invite.get());
}

void LobbyController::BuildCarousel()
{
    // Slides, dots and click subscriptions are dropped before anything can return early, so
    // ShowSlide never works on entries from an earlier build.
    _slides.clear();
    _dots.clear();
    _dotWiring.clear();
    if (_carousel == nullptr) return;
    _slides = _carousel->QueryByClass("lobby__slide");
    if (_slides.empty()) return;
    if (auto* floorTitle = _carousel->Q<Label>("slide-floor-title"))
        floorTitle->SetText(std::to_string(_games.size()) + " games. Live now.");
    if (_carouselDots != nullptr) {
        _carouselDots->Clear();
        for (std::size_t i = 0; i < _slides.size(); ++i) {
            auto dot = std::make_shared<Button>();
            dot->AddClass("lobby__carousel-dot");
            // Each dot captures its own index by value, and the subscription is kept in _dotWiring
            // beside the dots.
            _dotWiring.push_back(dot->Clicked.Subscribe([this, i] { ShowSlide(static_cast<int>(i)); }));
            _carouselDots->Add(dot);
            // A plain pointer is enough here because _carouselDots, to which the dot was just
            // added, shares its ownership.
            _dots.push_back(dot.get());
        }
    }
    ShowSlide(0);
}

// Dots and timer both come through here. The index wraps both ways: with 4 slides, 4 gives 0 and
// -1 gives 3, so the timer can simply add one.
void LobbyController::ShowSlide(int index)
{
    if (_slides.empty()) return;
    const int count = static_cast<int>(_slides.size());
    _carouselIndex = ((index % count) + count) % count;
    if (_carouselTrack != nullptr)
        _carouselTrack->Style().SetTranslate(
            Platform::Ui::Length::Percent(-100.0f * static_cast<float>(_carouselIndex)),
            Platform::Ui::Length::Px(0));
    for (int i = 0; i < count; ++i) {
        const bool shown = i == _carouselIndex;
        _slides[static_cast<std::size_t>(i)]->EnableClass("is-active", shown);
        // Only the shown slide takes pointer input; the others are set to ignore it so they cannot
        // catch a tap meant for the active one.
        _slides[static_cast<std::size_t>(i)]->SetPickingMode(shown ? Platform::Ui::PickingMode::Position
                                                                   : Platform::Ui::PickingMode::Ignore);
    }
    for (std::size_t k = 0; k < _dots.size(); ++k)
        _dots[k]->EnableClass("is-active", static_cast<int>(k) == _carouselIndex);
}

// Stopping first makes repeated calls harmless: no second timer is left running. The big-win loop
// starts even with reduced motion, while the carousel then stands still and changes only through
// its dots.
void LobbyController::StartAmbient()
{
    StopAmbient();
    StartBigWinLoop();
    if (ReduceMotion::Enabled() || _slides.size() < 2 || _carousel == nullptr) return;
    _carouselTimer =
        _carousel->Schedule().Execute([this] { ShowSlide(_carouselIndex + 1); }).Every(CarouselPeriodMs);
    // The slide on show gets a full period before the first automatic change.
    _carouselTimer->StartingIn(CarouselPeriodMs);
}

// Pauses each timer before letting go of its handle, so neither callback goes on changing the
// screen. May be called when nothing runs.
void LobbyController::StopAmbient()
{
    if (_carouselTimer) _carouselTimer->Pause();
    _carouselTimer.reset();
    if (_bigwinLoop) _bigwinLoop->Pause();
    _bigwinLoop.reset();
}

} // namespace Casino::Shell
