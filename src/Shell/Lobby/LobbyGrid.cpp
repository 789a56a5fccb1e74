// The lobby's grid half: category chips, search, filtering, the tiles and the favourites.
#include "Shell/Lobby/LobbyController.h"

#include "Shell/Lobby/GameArt.h"
#include "Shell/Lobby/ILobbyData.h"
#include "Shell/Lobby/LobbyTexts.h"
#include "Shell/ShellController.h"
#include "ShellKit/Icons.h"
#include "ShellKit/ReduceMotion.h"

#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Haptics/Haptics.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TextField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Casino::Shell {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

std::shared_ptr<Element> ElementWith(std::initializer_list<std::string_view> classes)
{
    auto element = std::make_shared<Element>();
    for (const std::string_view c : classes)
        element->AddClass(c);
    return element;
}

std::shared_ptr<Label> LabelWith(std::string_view className, std::string text)
{
    auto label = std::make_shared<Label>(std::move(text));
    label->AddClass(className);
    return label;
}

// Drops blanks at both ends and keeps those inside: " black jack " becomes "black jack". Text made
// of blanks alone becomes empty, which counts as no search.
std::string Trim(std::string_view text)
{
    const auto space = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && space(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string(text);
}

// Ordinal, ignoring ASCII case: the catalogue's titles and slugs are ASCII.
bool ContainsIgnoringCase(std::string_view text, std::string_view query)
{
    // tolower is undefined for a negative char, so the byte is made unsigned first.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), query.begin(), query.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

bool ApproximatelyEqual(float a, float b)
{
    // The tolerance grows with the larger value: at 160 px it is about 0.00016. Near zero, where
    // that would vanish, the fixed floor of eight epsilons takes over.
    const float larger = std::max(std::abs(a), std::abs(b));
    const float tolerance = std::max(1e-6f * larger, 8 * std::numeric_limits<float>::epsilon());
    return std::abs(a - b) < tolerance;
}

} // namespace

// Builds one chip for each category and fills _categoryChips and _chipIds in step, since
// SelectCategory pairs them by index. Without a chip row it returns before selecting, so title and
// filter stay untouched.
void LobbyController::BuildCategories()
{
    if (_chipRow == nullptr) return;
    _chipRow->Clear();
    _categoryChips.clear();
    _chipIds.clear();
    _chipWiring.clear();
    const std::vector<CategorySummary>& categories = _data->Categories();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const CategorySummary& category = categories[i];
        auto chip = std::make_shared<Button>();
        chip->AddClass("chip");
        if (i + 1 == categories.size()) chip->AddClass("is-last");
        auto icon = ElementWith({"lobby__chip-icon", "icon"});
        Icons::Apply(icon.get(), LobbyTexts::ChipGlyph(category.Id));
        chip->Add(icon);
        chip->Add(LabelWith("chip__label", category.Label));
        _chipWiring.push_back(chip->Clicked.Subscribe([this, id = category.Id, tapped = chip.get()] {
            // Selecting comes first: it sets the filter and the fold that ScrollToFirstMatch then
            // waits to see laid out.
            SelectCategory(id);
            // A chip half past the rail's edge comes whole into view once chosen.
            if (_chipRail != nullptr) _chipRail->ScrollTo(*tapped);
            // Narrowed, the grid's first games come into view; All puts the page back as it was.
            if (id != LobbyTexts::AllCategory || !_query.empty()) ScrollToFirstMatch();
        }));
        _chipRow->Add(chip);
        _categoryChips.push_back(chip.get());
        _chipIds.push_back(category.Id);
    }
    SelectCategory(_selectedCategory);
}

void LobbyController::SelectCategory(const std::string& id)
{
    _selectedCategory = id;
    for (std::size_t i = 0; i < _categoryChips.size(); ++i)
        _categoryChips[i]->EnableClass("is-selected", _chipIds[i] == id);
    if (_gridTitle != nullptr) {
        std::string label;
        if (id != LobbyTexts::AllCategory && _data) {
            for (const CategorySummary& category : _data->Categories()) {
                if (category.Id == id) {
                    label = category.Label;
                    break;
                }
            }
        }
        _gridTitle->SetText(LobbyTexts::GridTitle(label));
    }
    ApplyFilter();
}

bool LobbyController::Matches(const GameSummary& game) const
{
    // Category and query must both agree, and the category id is compared exactly. With "jack"
    // typed, "Blackjack" passes by its title; a slug containing the text is enough too.
    if (_selectedCategory != LobbyTexts::AllCategory && _selectedCategory != game.CategoryId) return false;
    return _query.empty() || ContainsIgnoringCase(game.Title, _query) ||
           ContainsIgnoringCase(game.Slug, _query);
}

// Hides cells by class instead of rebuilding them, so tiles, hearts and handlers survive each
// keystroke. It has to run again whenever the query, the category or the set of tiles changes.
void LobbyController::ApplyFilter()
{
    std::size_t shown = 0;
    for (const TileBinding& tile : _tiles) {
        const bool match = Matches(*tile.Game);
        tile.Cell->EnableClass("is-filtered", !match);
        if (match) ++shown;
    }
    if (_gridCount != nullptr) _gridCount->SetText(LobbyTexts::GameCount(shown));
    // Before the load has ended an empty grid is not a search without results, so the notice waits
    // for _loaded.
    if (_gridEmpty != nullptr) _gridEmpty->EnableClass("is-visible", shown == 0 && _loaded);
    // The grid sits far below the rails; while the player searches or narrows to a category the
    // sheet folds them away, so the results come up right under the chips and the field.
    if (_lobbyRoot != nullptr) {
        _lobbyRoot->EnableClass(SearchingClass, !_query.empty());
        _lobbyRoot->EnableClass(FilteringClass,
                                !_query.empty() || _selectedCategory != LobbyTexts::AllCategory);
    }
}

void LobbyController::SetupSearch()
{
    if (_search != nullptr) {
        // Set without a notification, so putting the kept query back does not run the change
        // handler below.
        _search->SetValueWithoutNotify(_query);
        // A second call must not register the handler again, or each edit would be handled twice.
        if (!_searchWired) {
            _searchWired = true;
            _search->RegisterCallback<Platform::Ui::ChangeStringEvent>(
                [this](Platform::Ui::ChangeStringEvent& e) {
                    // Read before _query is overwritten: the category is reset when a search
                    // starts, not on the characters that follow.
                    const bool began = _query.empty();
                    _query = Trim(e.NewValue);
                    RefreshPlaceholder();
                    // A new search looks through every game: a category chosen before it would
                    // hide the very game typed ("blackjack" under Live). A chip tapped while
                    // searching still narrows the results.
                    if (began && !_query.empty() && _selectedCategory != LobbyTexts::AllCategory)
                        SelectCategory(std::string(LobbyTexts::AllCategory));
                    else
                        ApplyFilter();
                });
        }
    }
    RefreshPlaceholder();
}

void LobbyController::RefreshPlaceholder()
{
    if (_searchPlaceholder == nullptr) return;
    // The field's own text decides here, not the trimmed query: blanks typed alone hide the
    // placeholder although no search runs.
    _searchPlaceholder->EnableClass("is-hidden", _search != nullptr && !_search->Value().empty());
}

void LobbyController::ClearQuery()
{
    _query.clear();
    if (_search != nullptr) _search->SetValueWithoutNotify({});
    RefreshPlaceholder();
}

// Undoes one layer at a call. With a query and a category both set, the first call clears the
// query, the second goes back to All and the third returns false.
bool LobbyController::TryClearCategory()
{
    if (!_query.empty()) {
        ClearQuery();
        ApplyFilter();
        return true;
    }
    if (_selectedCategory == LobbyTexts::AllCategory) return false;
    SelectCategory(std::string(LobbyTexts::AllCategory));
    return true;
}

// Each binding points into _games and at a cell that _grid owns, so changing _games calls for a
// rebuild before the next ApplyFilter. New cells carry no filter mark until ApplyFilter runs.
void LobbyController::BuildGrid()
{
    if (_grid == nullptr) return;
    _grid->Clear();
    _tiles.clear();
    _gridSet.Clear();
    for (const GameSummary& game : _games) {
        auto cell = ElementWith({"lobby__cell"});
        auto tile = BuildTile(game, _gridSet);
        cell->Add(tile);
        _grid->Add(cell);
        Client::Feel::ScreenDepth::Card(tile.get());
        SpringIn(*tile);
        _tiles.push_back({cell.get(), &game});
    }
}

// Makes a tile for the grid or a rail. Its click and heart wiring goes into set, so the caller has
// to clear that set when it throws the tile away. A locked tile gets a lock and a press notice in
// place of the click that opens the game.
std::shared_ptr<Button> LobbyController::BuildTile(const GameSummary& game, TileSet& set)
{
    auto tile = std::make_shared<Button>();
    tile->AddClass("tile");
    tile->AddClass("lobby__tile");
    if (game.Locked) tile->AddClass("tile--locked");

    auto frame = ElementWith({"lobby__tile-frame"});
    frame->AddClass(std::string(GameArt::kTileFramePrefix) + std::string(GameArt::HueName(game.Slug)));
    KeepSquare(*frame);
    auto art = std::make_shared<Element>();
    frame->Add(art);
    GameArt::Apply(art.get(), game.Slug);

    if (const std::optional<LobbyTexts::Badge> badge = LobbyTexts::BadgeFor(game)) {
        auto mark = ElementWith({"tile__badge"});
        mark->AddClass("tile__badge--" + std::string(badge->Modifier));
        if (badge->Modifier == "live") mark->Add(ElementWith({"lobby__live-dot"}));
        mark->Add(LabelWith("tile__badge-label", std::string(badge->Text)));
        // Left out of picking, so a press on the badge lands on what lies below it.
        mark->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        frame->Add(mark);
    }
    if (!game.Slug.empty()) {
        auto fav = std::make_shared<Button>();
        fav->AddClass("lobby__fav");
        auto heart = ElementWith({"lobby__fav-icon", "icon"});
        heart->EnableClass(Icons::kFavouriteClass, _picks.IsFavourite(game.Slug));
        Icons::Apply(heart.get(), IconGlyph::Heart);
        fav->Add(heart);
        // The tile under the heart must not take the press as its own.
        fav->RegisterCallback<Platform::Ui::PointerDownEvent>(
            [](Platform::Ui::PointerDownEvent& e) { e.StopPropagation(); });
        fav->RegisterCallback<Platform::Ui::PointerUpEvent>(
            [](Platform::Ui::PointerUpEvent& e) { e.StopPropagation(); });
        set.Wiring.push_back(fav->Clicked.Subscribe([this, slug = game.Slug] { ToggleFavourite(slug); }));
        set.Hearts.push_back({game.Slug, heart});
        frame->Add(fav);
    }
    if (game.Locked) {
        auto lock = ElementWith({"tile__lock"});
        auto icon = ElementWith({"tile__lock-icon", "icon"});
        Icons::Apply(icon.get(), IconGlyph::Lock);
        lock->Add(icon);
        lock->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        frame->Add(lock);
    }
    tile->Add(frame);

    auto foot = ElementWith({"lobby__tile-foot"});
    foot->Add(LabelWith("lobby__tile-name", game.Title));
    foot->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    tile->Add(foot);

    if (game.Locked) {
        tile->SetEnabled(false);
        // A disabled tile takes no click, yet a tap on it must not go unanswered: a press that
        // ends on the tile without becoming a scroll (which cancels it) says the game is closed.
        auto pressed = std::make_shared<bool>(false);
        tile->RegisterCallback<Platform::Ui::PointerDownEvent>(
            [pressed](Platform::Ui::PointerDownEvent&) { *pressed = true; });
        tile->RegisterCallback<Platform::Ui::PointerCancelEvent>(
            [pressed](Platform::Ui::PointerCancelEvent&) { *pressed = false; });
        // The game is copied because the tile's callback may outlive the entry in _games, and Bind
        // keeps a late release from reaching a destroyed controller.
        tile->RegisterCallback<Platform::Ui::PointerUpEvent>(
            _lifetime.Bind([this, pressed, game](Platform::Ui::PointerUpEvent&) {
                if (std::exchange(*pressed, false)) TellLocked(game);
            }));
    } else {
        set.Wiring.push_back(tile->Clicked.Subscribe([this, slug = game.Slug] { Open(slug); }));
    }
    return tile;
}

// Marks hearts in place because the grid is not rebuilt here; a slug can occur there and in the
// rails, so both sets are searched to the end.
void LobbyController::ToggleFavourite(const std::string& slug)
{
    if (slug.empty()) return;
    Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Light, 1);
    const bool on = _picks.ToggleFavourite(slug);
    for (const TileSet* set : {&_gridSet, &_railSet}) {
        for (const Heart& heart : set->Hearts) {
            if (heart.Slug != slug) continue;
            if (const auto icon = heart.Icon.lock()) MarkHeart(*icon, on);
        }
    }
    // Kept last: slug may be the copy inside a rail heart's handler, and rebuilding the rails can
    // drop that handler, so slug must not be read afterwards.
    BuildRails();
}

void LobbyController::MarkHeart(Element& icon, bool on)
{
    icon.EnableClass(Icons::kFavouriteClass, on);
    icon.MarkDirtyRepaint();
}

void LobbyController::Open(const std::string& slug)
{
    if (slug.empty()) return;
    Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Light, 1);
    _picks.RecordRecent(slug);
    if (_openGame) _openGame(slug);
}

void LobbyController::AfterLayout(std::function<void()> scroll)
{
    // The scrolls passed in use _scroll without a test and rely on this return.
    if (_scroll == nullptr) return;
    // A tap handled in a frame's input schedules from that frame's clock, so a first item comes
    // due in the same pass, before the page has been laid out folded or unfolded; the second one
    // it schedules runs in the next pass, over the new layout.
    // Typed as no-argument callbacks: a bound one takes any arguments, so both of the scheduler's
    // overloads would accept it.
    const std::function<void()> second = _lifetime.Bind(std::move(scroll));
    const std::function<void()> first = _lifetime.Bind(
        [scroller = _scroll, second] { scroller->Schedule().Execute(second).StartingIn(EntryMarkMs); });
    _scroll->Schedule().Execute(first).StartingIn(EntryMarkMs);
}

void LobbyController::ScrollToGrid()
{
    if (_scroll == nullptr || _grid == nullptr) return;
    AfterLayout([this] { _scroll->ScrollTo(*_grid); });
}

void LobbyController::ScrollToFirstMatch()
{
    // The tile is looked up when the scroll runs, not when it is asked for, so a filter changed in
    // between counts. With the first two of five tiles filtered out, the third is brought into
    // view.
    AfterLayout([this] {
        for (const TileBinding& tile : _tiles) {
            if (tile.Cell->HasClass("is-filtered")) continue;
            _scroll->ScrollTo(*tile.Cell);
            return;
        }
        if (_gridEmpty != nullptr) _scroll->ScrollTo(*_gridEmpty);
    });
}

void LobbyController::TellLocked(const GameSummary& game)
{
    if (ShellController* shell = ShellController::Current())
        shell->ShowToast(std::string(LobbyTexts::LockedTitle), LobbyTexts::LockedBody(game.Title),
                         ToastKind::Info, std::nullopt);
}

void LobbyController::KeepSquare(Element& element)
{
    // Setting the height changes the geometry and brings another event. A frame of 160 by 120 gets
    // height 160; the next event finds 160 by 160 and returns, which ends the chain. The reference
    // capture relies on the callback belonging to the element itself.
    element.RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [&element](Platform::Ui::GeometryChangedEvent& e) {
            const float width = e.NewRect.Width;
            // Written as a negation so that NaN is turned away along with zero and negative
            // widths.
            if (!(width > 0) || !std::isfinite(width)) return;
            if (ApproximatelyEqual(width, e.NewRect.Height)) return;
            element.Style().SetHeight(Platform::Ui::Length::Px(width));
        });
}

// Adds the entry mark now and takes it off on the element's own scheduler, so the style has an
// entry state to move away from. With reduced motion the mark is not set and the tile stands in
// its final state at once.
void LobbyController::SpringIn(Element& element)
{
    if (ReduceMotion::Enabled()) return;
    element.AddClass("is-entering");
    element.Schedule().Execute([&element] { element.RemoveClass("is-entering"); }).StartingIn(EntryMarkMs);
}

} // namespace Casino::Shell
