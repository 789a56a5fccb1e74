#pragma once

#include "Shell/ISessionAware.h"
#include "Shell/Lobby/CrashSnapshot.h"
#include "Shell/Lobby/GameArt.h"
#include "Shell/Lobby/LobbyPicks.h"
#include "Shell/Lobby/LobbyRails.h"
#include "Shell/Lobby/LobbyRecords.h"
#include "ShellKit/IShellScreen.h"
#include "ShellKit/IconGlyph.h"

#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
class ScrollView;
class TextField;
class UiDocument;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class SkeletonGroup;
}

namespace Casino::Shell {

class ILobbyData;

// The Play tab: player bar, category chips, search and the grid of game tiles, with the rails,
// carousel, big-win row, live crash card and race panel around them. It binds the lobby layout
// by element name (every element optional), keeps favourites and recent games in stored
// settings and opens a game only through Open, which hands the slug to the shell. Main thread.
class LobbyController final : public IShellScreen, public ISessionAware
{
public:
    using OpenGame = std::function<void(const std::string& slug)>;

    static constexpr std::string_view ScreenClass = "shell__screen";
    // On "lobby-root" while a search is typed.
    static constexpr std::string_view SearchingClass = "is-searching";
    // On "lobby-root" while a search is typed or a category other than All is chosen: the rails
    // and panels between the chips and the grid fold away, so the filtered grid comes up right
    // under them instead of far below.
    static constexpr std::string_view FilteringClass = "is-filtering";
    static constexpr int64_t CarouselPeriodMs = 6000;
    static constexpr int64_t BigWinPeriodMs = 4200;
    // The delay before an entry mark is taken off again, so that its transition replays.
    static constexpr int64_t EntryMarkMs = 1;
    static constexpr std::size_t MaxHistoryItems = 8;

    LobbyController(const Platform::Ui::UiDocument& layout, std::shared_ptr<ILobbyData> data,
                    OpenGame openGame);
    ~LobbyController() override;
    LobbyController(const LobbyController&) = delete;
    LobbyController& operator=(const LobbyController&) = delete;

    // --- IShellScreen, ISessionAware
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Root() const override { return _root; }
    void OnShown() override;
    void OnHidden() override;
    void OnSessionChanged(bool hasSession) override;

    // The lobby's step of the back key: clears the search, else the category; false when both
    // were clear already.
    bool TryClearCategory();
    void SetBalanceTrusted(bool trusted);
    // The one way the lobby opens a game: haptic, recent list, then the shell's callback.
    void Open(const std::string& slug);

    void BeginLoad();
    void SelectCategory(const std::string& id);
    void ToggleFavourite(const std::string& slug);
    void ShowSlide(int index);
    void ShowWin(int index);

    // What the tests read.
    [[nodiscard]] bool Loaded() const { return _loaded; }
    [[nodiscard]] const std::string& SelectedCategory() const { return _selectedCategory; }
    [[nodiscard]] const std::string& Query() const { return _query; }
    [[nodiscard]] const LobbyPicks& Picks() const { return _picks; }
    [[nodiscard]] int CarouselIndex() const { return _carouselIndex; }
    [[nodiscard]] int BigWinIndex() const { return _bigwinIndex; }
    [[nodiscard]] std::size_t HeartsHeld() const { return _gridSet.Hearts.size() + _railSet.Hearts.size(); }
    [[nodiscard]] bool CarouselRunning() const { return _carouselTimer.has_value(); }
    [[nodiscard]] bool BigWinLoopRunning() const { return _bigwinLoop.has_value(); }

private:
    struct TileBinding
    {
        Platform::Ui::Element* Cell;
        const GameSummary* Game;
    };
    struct Heart
    {
        std::string Slug;
        std::weak_ptr<Platform::Ui::Element> Icon;
    };
    // What a built set of tiles (the grid, or all rails) holds on to; dropped when it is rebuilt.
    struct TileSet
    {
        std::vector<Heart> Hearts;
        std::vector<Platform::Subscription> Wiring;
        void Clear()
        {
            Hearts.clear();
            Wiring.clear();
        }
    };

    // LobbyController.cpp: construction, load, buttons, visibility, player bar, footer.
    void Bind();
    void WireButtons();
    void WireButton(std::string_view name, bool haptic, std::function<void()> effect);
    void FillFooter();
    void OnAttached();
    void OnLoaded(bool ok);
    void SetState(std::string_view state);
    void Resume();
    void RefreshPlayerBar();
    void StartSkeletonPulses();
    void StopSkeletonPulses();

    // LobbyGrid.cpp: chips, filter, search, grid, tiles, favourites.
    void BuildCategories();
    void ApplyFilter();
    void SetupSearch();
    void RefreshPlaceholder();
    // Empties the field and the query without filtering; the caller filters.
    void ClearQuery();
    void BuildGrid();
    std::shared_ptr<Platform::Ui::Button> BuildTile(const GameSummary& game, TileSet& set);
    [[nodiscard]] bool Matches(const GameSummary& game) const;
    // Runs a scroll of the page once the page has been laid out anew (the fold changes it).
    void AfterLayout(std::function<void()> scroll);
    void ScrollToGrid();
    // Once the folded page is laid out, the least scroll that shows the first shown tile (or the
    // empty notice).
    void ScrollToFirstMatch();
    // The notice of a tap on a locked tile: the game is there but closed.
    void TellLocked(const GameSummary& game);
    // Lets the game-layer registry name a game as this catalogue does.
    void ShareTitles() const;
    static void KeepSquare(Platform::Ui::Element& element);
    static void SpringIn(Platform::Ui::Element& element);
    static void MarkHeart(Platform::Ui::Element& icon, bool on);

    // LobbyRailsView.cpp: rails, demo invitation, carousel, ambient loops.
    void BuildRails();
    void BuildRail(const RailPlan& plan);
    void BuildDemoInvite();
    void BuildCarousel();
    void StartAmbient();
    void StopAmbient();

    // LobbyPanels.cpp: big-win row, crash card, race panel.
    void BuildWins(int64_t sinceId);
    void StartBigWinLoop();
    void OnCrashTicked();
    void OnCrashSettled();
    void RefreshHero();
    void SetHeroFigure(const std::optional<std::string>& value, bool busted);
    void BuildHistory();
    void PrependHistory(const std::string& point);
    std::shared_ptr<Platform::Ui::Element> HistoryItem(const std::string& point);
    void RefreshPromoPanel();
    void AddFigure(std::string_view label, const std::string& value, bool last);

    std::shared_ptr<ILobbyData> _data;
    OpenGame _openGame;
    std::shared_ptr<Platform::Ui::Element> _root;

    // The layout's named elements; null when the layout lacks one.
    Platform::Ui::Element* _lobbyRoot = nullptr;
    Platform::Ui::ScrollView* _scroll = nullptr;
    Platform::Ui::Element* _topline = nullptr;
    Platform::Ui::Label* _playerId = nullptr;
    Platform::Ui::Label* _playerBalance = nullptr;
    Platform::Ui::ScrollView* _chipRail = nullptr;
    Platform::Ui::Element* _chipRow = nullptr;
    Platform::Ui::TextField* _search = nullptr;
    Platform::Ui::Element* _searchPlaceholder = nullptr;
    Platform::Ui::Element* _grid = nullptr;
    Platform::Ui::Label* _gridTitle = nullptr;
    Platform::Ui::Label* _gridCount = nullptr;
    Platform::Ui::Element* _gridEmpty = nullptr;
    Platform::Ui::Element* _demoSlot = nullptr;
    Platform::Ui::Element* _rails = nullptr;
    Platform::Ui::Element* _railsLead = nullptr;
    Platform::Ui::Element* _heroMult = nullptr;
    Platform::Ui::Label* _heroValue = nullptr;
    Platform::Ui::Label* _heroSuffix = nullptr;
    Platform::Ui::Label* _heroStatus = nullptr;
    Platform::Ui::Element* _heroBadge = nullptr;
    Platform::Ui::Label* _heroBadgeLabel = nullptr;
    Platform::Ui::Element* _heroDot = nullptr;
    Platform::Ui::Element* _heroHistory = nullptr;
    Platform::Ui::Element* _heroPlot = nullptr;
    Platform::Ui::Element* _bigwinRow = nullptr;
    Platform::Ui::Element* _bigwinDot = nullptr;
    Platform::Ui::Label* _bigwinWho = nullptr;
    Platform::Ui::Label* _bigwinGame = nullptr;
    Platform::Ui::Label* _bigwinAmount = nullptr;
    Platform::Ui::Element* _bigwinEmpty = nullptr;
    Platform::Ui::Element* _promoPanel = nullptr;
    Platform::Ui::Label* _promoKicker = nullptr;
    Platform::Ui::Label* _promoTitle = nullptr;
    Platform::Ui::Label* _promoLine = nullptr;
    Platform::Ui::Element* _promoFigures = nullptr;
    Platform::Ui::Label* _promoCtaLabel = nullptr;
    Platform::Ui::Element* _carousel = nullptr;
    Platform::Ui::Element* _carouselTrack = nullptr;
    Platform::Ui::Element* _carouselDots = nullptr;

    std::vector<GameSummary> _games;
    std::vector<TileBinding> _tiles;
    LobbyRails::Index _bySlug;
    // Grid hearts live as long as the grid, rail hearts as long as the rails: a rebuilt rail
    // drops its hearts and handlers with its tiles.
    TileSet _gridSet;
    TileSet _railSet;
    std::vector<Platform::Subscription> _chipWiring;
    LobbyPicks _picks;
    std::vector<Platform::Ui::Button*> _categoryChips;
    std::vector<std::string> _chipIds;
    std::vector<Platform::Ui::ScheduledItem> _skeletonPulses;
    std::string _selectedCategory;
    std::string _query;
    bool _loaded = false;
    bool _loading = false;
    bool _visible = false;
    bool _balanceTrusted = true;
    bool _searchWired = false;
    bool _attachedOnce = false;

    std::vector<Platform::Ui::Element*> _slides;
    std::vector<Platform::Ui::Button*> _dots;
    std::vector<Platform::Subscription> _dotWiring;
    int _carouselIndex = 0;
    std::optional<Platform::Ui::ScheduledItem> _carouselTimer;
    int _bigwinIndex = 0;
    std::optional<Platform::Ui::ScheduledItem> _bigwinLoop;
    std::optional<Platform::Ui::ScheduledItem> _heroDotPulse;
    std::optional<Platform::Ui::ScheduledItem> _bigwinDotPulse;
    std::unique_ptr<GameArt::Plot> _plot;
    std::shared_ptr<Client::Feel::SkeletonGroup> _figurePlaceholder;
    CrashPhase _lastPhase = CrashPhase::Connecting;
    bool _wasInFlight = false;
    std::function<void()> _panelAction;

    std::vector<Platform::Subscription> _subscriptions;
    // Ended on destruction so that a reply in flight finds the screen gone.
    Platform::Lifetime _lifetime;
};

} // namespace Casino::Shell
