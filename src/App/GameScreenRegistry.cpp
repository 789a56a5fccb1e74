/*
 * Opens one game at a time as a layer over the shell and takes it down again. Opening closes the
 * previous layer, asks the kit whether play is on demo credits, finds the slug's row and layout,
 * builds the object and its view, adds chrome and backdrop, and then lets the registered screen
 * attach itself. The open layer, the chrome's subscriptions, the screen map, the layout and title
 * sources and the kit's hooks are function-local statics shared without locks. A screen must be
 * registered before its game is opened, since a row without one counts as not playable.
 */
#include "App/GameScreenRegistry.h"

#include "App/AppRoot.h"
#include "App/GameLayerKit.h"
#include "App/IAppShell.h"
#include "Feel/Depth/GradientFill.h"
#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Dress/GameDress.h"
#include "Feel/Money/CurrencyGlyph.h"
#include "Feel/Sound/AudioService.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Resources.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "ShellKit/FocusVisible.h"
#include "ShellKit/Icons.h"
#include "ShellKit/ReduceMotion.h"
#include "ShellKit/SafeArea.h"

#include <algorithm>
#include <utility>

namespace Casino::App {

namespace {

using Platform::Ui::Element;

// A non-null Object is what counts as an open layer. The view is a component of that object, so it
// is held weakly and does not outlast the object through this record.
struct OpenLayer
{
    std::shared_ptr<Platform::Host::GameObject> Object;
    std::weak_ptr<Platform::Host::DocumentView> View;
    std::string Slug;
};

OpenLayer& Layer()
{
    static OpenLayer layer;
    return layer;
}

// Built from the table on first use, with no screen attached to its rows. Rows are never added or
// removed later, so a reference to an entry stays valid. The transparent comparator lets a
// string_view be looked up without building a string.
std::map<std::string, GameScreenRegistry::Entry, std::less<>>& MutableScreens()
{
    static std::map<std::string, GameScreenRegistry::Entry, std::less<>> screens = [] {
        std::map<std::string, GameScreenRegistry::Entry, std::less<>> rows;
        for (const auto& [slug, path] : GameScreenRegistry::Table())
            rows.emplace(slug, GameScreenRegistry::Entry{path, {}});
        return rows;
    }();
    return screens;
}

// A missing root, a missing token store and a store without a session all count as guest.
bool IsGuest()
{
    AppRoot* root = AppRoot::Current();
    const auto tokens = root != nullptr ? root->Tokens() : nullptr;
    return tokens == nullptr || !tokens->HasSession();
}

// The chrome buttons' wiring, dropped with the layer.
std::vector<Platform::Subscription>& ChromeWiring()
{
    static std::vector<Platform::Subscription> wiring;
    return wiring;
}

// A null element or one that is not a button is ignored, so callers can pass a lookup's result
// unchecked. The subscription lasts until Close clears the list.
void OnClick(Element* button, std::function<void()> action)
{
    if (auto* typed = dynamic_cast<Platform::Ui::Button*>(button))
        ChromeWiring().push_back(typed->Clicked.Subscribe(std::move(action)));
}

GameScreenRegistry::LayoutSource& LayoutSourceForTests()
{
    static GameScreenRegistry::LayoutSource source;
    return source;
}

GameScreenRegistry::TitleSource& Titles()
{
    static GameScreenRegistry::TitleSource source;
    return source;
}

// The test source gets the bare path and its answer is final, even a null one. The resources get
// the folder in front: "Crash/CrashScreen" is loaded as "UI/Crash/CrashScreen".
std::shared_ptr<const Platform::Ui::UiDocument> LoadLayout(std::string_view path)
{
    if (const auto& source = LayoutSourceForTests()) return source(path);
    return Platform::Host::Resources::LoadDocument(std::string(GameScreenRegistry::ResourceFolder) +
                                                   std::string(path));
}

} // namespace

const std::vector<std::pair<std::string, std::string>>& GameScreenRegistry::Table()
{
    // Slugs must be unique, because the map built from these rows keeps only the first of two
    // equal ones. Layout paths may repeat: the five rows on "SlotsBatch/SlotsBatchScreen" share
    // one document.
    static const std::vector<std::pair<std::string, std::string>> table{
        {"crash", "Crash/CrashScreen"},
        {"mines", "Mines/MinesScreen"},
        {"andar_bahar", "AndarBahar/AndarBaharScreen"},
        {"dragon_tiger", "DragonTiger/DragonTigerScreen"},
        {"seven_up_down", "SevenUpDown/SevenUpDownScreen"},
        {"color_prediction", "ColorPrediction/ColorPredictionScreen"},
        {"limbo", "Limbo/LimboScreen"},
        {"plinko", "Plinko/PlinkoScreen"},
        {"hilo", "Hilo/HiloScreen"},
        {"dragon_tower", "DragonTower/DragonTowerScreen"},
        {"blackjack", "Blackjack/BlackjackScreen"},
        {"roulette_eu", "Roulette/RouletteScreen"},
        {"baccarat", "Baccarat/BaccaratScreen"},
        {"teen_patti_dealer", "TeenPatti/TeenPattiScreen"},
        {"keno", "Keno/KenoScreen"},
        {"spin_wheel", "SpinWheel/SpinWheelScreen"},
        {"car_roulette", "CarRoulette/CarRouletteScreen"},
        {"animal_roulette", "AnimalRoulette/AnimalRouletteScreen"},
        {"ludo", "Ludo/LudoScreen"},
        {"rummy", "Rummy/RummyScreen"},
        {"head_tail", "HeadTail/HeadTailScreen"},
        {"rps", "Rps/RpsScreen"},
        {"casino_dice", "CasinoDice/CasinoDiceScreen"},
        {"dice_rolling", "DiceRolling/DiceRollingScreen"},
        {"number_guess", "NumberGuess/NumberGuessScreen"},
        {"cases", "Cases/CasesScreen"},
        {"diamonds", "Diamonds/DiamondsScreen"},
        {"card_finding", "CardFinding/CardFindingScreen"},
        {"pool_number", "PoolNumber/PoolNumberScreen"},
        {"jhandi_munda", "JhandiMunda/JhandiMundaScreen"},
        {"pump", "Pump/PumpScreen"},
        {"crazy_time", "CrazyTime/CrazyTimeScreen"},
        {"dream_catcher", "DreamCatcher/DreamCatcherScreen"},
        {"lottery", "Lottery/LotteryScreen"},
        {"horse_racing", "HorseRacing/HorseRacingScreen"},
        {"virtual_cricket", "VirtualCricket/VirtualCricketScreen"},
        {"crypto_prediction", "CryptoPrediction/CryptoPredictionScreen"},
        {"jackpot_3patti", "Jackpot3Patti/Jackpot3PattiScreen"},
        {"slots_lantern", "SlotsLantern/SlotsLanternScreen"},
        {"video_poker_jb", "VideoPoker/VideoPokerScreen"},
        {"pai_gow_poker", "PaiGow/PaiGowScreen"},
        {"fish_shooting", "FishShooting/FishShootingScreen"},
        {"sic_bo", "SicBo/SicBoScreen"},
        {"dediver_odave", "DediverOdave/DediverOdaveScreen"},
        {"lucky_seven", "LuckySeven/LuckySevenScreen"},
        {"rickshaw_run", "RickshawRun/RickshawRunScreen"},
        {"slots_volt77", "SlotsBatch/SlotsBatchScreen"},
        {"slots_fruit_bazaar", "SlotsBatch/SlotsBatchScreen"},
        {"slots_gems", "SlotsBatch/SlotsBatchScreen"},
        {"slots_cricket", "SlotsBatch/SlotsBatchScreen"},
        {"slots_diwali", "SlotsBatch/SlotsBatchScreen"},
        {"roulette_volt", "RouletteVolt/RouletteVoltScreen"},
        {"neon_time", "NeonTime/NeonTimeScreen"},
        {"virtual_football", "VirtualFootball/VirtualFootballScreen"},
        {"dog_racing", "DogRacing/DogRacingScreen"},
        {"virtual_kabaddi", "VirtualKabaddi/VirtualKabaddiScreen"},
    };
    return table;
}

const std::map<std::string, GameScreenRegistry::Entry, std::less<>>& GameScreenRegistry::Screens()
{
    return MutableScreens();
}

// Affects later openings only; a layer that is already open keeps its screen. Passing an empty
// function makes the game not playable again.
bool GameScreenRegistry::SetScreen(std::string_view slug, Attach attach)
{
    auto found = MutableScreens().find(slug);
    if (found == MutableScreens().end()) return false;
    found->second.AttachScreen = std::move(attach);
    return true;
}

bool GameScreenRegistry::IsOpen()
{
    return Layer().Object != nullptr;
}

std::optional<std::string> GameScreenRegistry::OpenSlug()
{
    if (!IsOpen()) return std::nullopt;
    return Layer().Slug;
}

// Null when no layer is open, and also when the view is gone or has no root. The pointer owns
// nothing, so it should not be kept past a Close.
Element* GameScreenRegistry::OpenLayerRoot()
{
    if (!IsOpen()) return nullptr;
    const auto view = Layer().View.lock();
    return view && view->Root() ? view->Root().get() : nullptr;
}

void GameScreenRegistry::Open(const std::string& slug)
{
    // Opening the game that is already open does nothing; Reopen is the way to rebuild it.
    if (slug.empty() || (IsOpen() && Layer().Slug == slug)) return;
    // Must come before BeginLayer: Close runs the kit's EndLayer, which would otherwise end the
    // demo layer just begun for the new game.
    Close();
    GameLayerKit& kit = GameLayerKit::Current();
    const bool demo = kit.BeginLayer ? kit.BeginLayer(slug) : false;
    // Every way this opening can fail below ends the demo layer it began, so a failed open never
    // leaves demo play switched on for the next game.
    auto endDemo = [&kit, demo] {
        if (demo && kit.EndLayer) kit.EndLayer();
    };

    const auto found = Screens().find(slug);
    if (found == Screens().end()) {
        endDemo();
        NotPlayable(slug);
        return;
    }
    AppRoot* root = AppRoot::Current();
    Platform::Host::DocumentView* shellDocument = root != nullptr ? root->ShellDocument() : nullptr;
    // The new view takes its sorting order from the shell document, so without one no layer can be
    // built. This path shows no notice, unlike an unknown slug or a missing layout.
    if (shellDocument == nullptr || Platform::Host::Application::Current() == nullptr) {
        Platform::Log::Error("[games] " + slug +
                             ": there is no shell document to borrow the panel configuration from.");
        endDemo();
        return;
    }
    const Entry& entry = found->second;
    // A row without a screen skips loading and leaves layout null, so it ends in the same failure
    // branch as a layout that did not load. Past that branch AttachScreen is known to be set.
    const std::shared_ptr<const Platform::Ui::UiDocument> layout =
        entry.AttachScreen ? LoadLayout(entry.ResourcePath) : nullptr;
    if (!layout) {
        Platform::Log::Error("[games] " + slug + ": no layout at " + std::string(ResourceFolder) +
                             entry.ResourcePath + " \u2014 the screen cannot open.");
        endDemo();
        NotPlayable(slug);
        return;
    }

    auto object = root->GameObject().World().CreateObject(std::string(LayerNamePrefix) + slug);
    object->SetParent(&root->GameObject());
    auto view = object->AddComponent<Platform::Host::DocumentView>();
    // The order is relative to the shell's: with the shell at 10, the game layer is at 11.
    view->SetDocument(layout, shellDocument->SortingOrder() + LayerSortingOffset);
    AppRoot::MarkThemeRoot(view.get());
    Element* layerRoot = view->Root().get();
    if (layerRoot != nullptr) {
        layerRoot->AddClass("game-layer");
        if (IsGuest()) layerRoot->AddClass("is-guest");
        if (demo) layerRoot->AddClass("is-demo");
        Shell::FocusVisible::Install(layerRoot);
    }
    InjectChrome(layerRoot, slug);
    // InjectChrome has put the chrome host at index 0, so index 1 asks for the place right after
    // it.
    if (demo && layerRoot != nullptr && kit.MountDemoBadge) kit.MountDemoBadge(layerRoot, 1);
    Client::Feel::AudioService::ArmOnFirstGesture(layerRoot);
    MountHero(layerRoot, slug);
    if (layerRoot != nullptr) {
        Client::Feel::ScreenDepth::AdoptWhenReady(layerRoot, QuietPasses);
        Client::Feel::CurrencyGlyph::Bind(layerRoot);
        if (kit.WatchBalance) kit.WatchBalance(layerRoot);
    }
    Shell::ReduceMotion::ApplyTo(layerRoot);
    object->AddComponent<GameLayerInput>();

    // Recorded before the screen attaches, so code that runs during AttachScreen already sees
    // IsOpen and OpenSlug answer for this game.
    Layer() = OpenLayer{object, view, slug};
    entry.AttachScreen(*object);

    if (layerRoot != nullptr) {
        if (kit.ApplyScreenBands) kit.ApplyScreenBands(layerRoot);
        // Looked up again without a warning, because MountHero has already reported a missing
        // screen root.
        if (Element* screenRoot = ScreenRootOf(layerRoot, false))
            Client::Feel::GameDress::Apply(layerRoot, screenRoot);
        (void)Shell::SafeArea::Mount(layerRoot, Shell::SafeEdge::Top, 0);
        (void)Shell::SafeArea::Mount(layerRoot, Shell::SafeEdge::Bottom, -1);
    }
}

void GameScreenRegistry::Close()
{
    if (!IsOpen()) return;
    // The object is moved out and the record reset before anything is torn down. Hooks and
    // components that run below therefore see no open layer, and a nested Close returns at once.
    std::shared_ptr<Platform::Host::GameObject> object = std::move(Layer().Object);
    Layer() = OpenLayer{};
    ChromeWiring().clear();
    // Runs for every layer that closes, whether or not it was played on demo credits, so the hook
    // must accept a layer that never began a demo.
    if (const auto& end = GameLayerKit::Current().EndLayer) end();
    // The layer goes down now, not at the end of the frame, so nothing of the old game is drawn or
    // picked once the registry says no layer is open. Deactivating it takes the screen down
    // before the document view whose elements the screen holds.
    object->SetActive(false);
    object->Destroy();
}

void GameScreenRegistry::Reopen()
{
    // A copy of the slug, needed because Close resets the record it came from.
    const std::optional<std::string> slug = OpenSlug();
    if (!slug || slug->empty()) return;
    Close();
    Open(*slug);
}

void GameScreenRegistry::NotPlayable(const std::string& slug)
{
    // Without a root or a shell there is nowhere to show the toast, and the call ends silently.
    AppRoot* root = AppRoot::Current();
    IAppShell* shell = root != nullptr ? root->Shell() : nullptr;
    if (shell == nullptr) return;
    shell->ShowToast("Opening soon", TitleOf(slug) + " is not playable in this build yet.",
                     Shell::ToastKind::Info, std::nullopt);
}

void GameScreenRegistry::SetTitleSource(TitleSource source)
{
    Titles() = std::move(source);
}

std::string GameScreenRegistry::TitleOf(const std::string& slug)
{
    if (!Titles()) return slug;
    std::string title = Titles()(slug);
    // A source that does not know the game can answer with an empty string, and the slug is then
    // used.
    return title.empty() ? slug : title;
}

// True means the bet may go on. False means a sign-in request was made instead, and the caller
// should drop the bet.
bool GameScreenRegistry::DemandSessionToPlay()
{
    // Tested before the session, so a guest on demo credits can play without signing in.
    if (Net::DemoRouting::IsActive()) return true;
    AppRoot* root = AppRoot::Current();
    // With no application root there is nothing to request a sign-in from, so the answer is true,
    // although IsGuest calls the same state a guest.
    if (root == nullptr) return true;
    const auto tokens = root->Tokens();
    if (tokens != nullptr && tokens->HasSession()) return true;
    // With a game open, the request names its slug; otherwise a general sign-in is requested.
    if (const std::optional<std::string> slug = OpenSlug(); slug && !slug->empty())
        root->RequestSignInForGame(*slug, AuthMode::Login);
    else
        root->RequestSignIn();
    return false;
}

void GameScreenRegistry::InjectChrome(Element* layerRoot, const std::string& slug)
{
    if (layerRoot == nullptr) return;
    const std::shared_ptr<const Platform::Ui::UiDocument> chromeLayout = LoadLayout(ChromeResourcePath);
    // Missing chrome does not stop the opening: the layer goes on without back button, sign-in or
    // demo switch, and without the chrome's style sheets.
    if (!chromeLayout) {
        Platform::Log::Warning(
            "[games] No chrome at Resources/Framework/GameChrome \u2014 the game layer has no "
            "on-screen way back to the lobby.");
        return;
    }
    auto host = std::make_shared<Element>();
    chromeLayout->Instantiate(*host);
    // ScreenRootOf knows the chrome by this class; without it, the host at index 0 would be taken
    // for the game's screen.
    host->AddClass("game-chrome-host");
    // The chrome document's sheets sit on its instantiated root, one level down.
    for (std::size_t i = 0; i < host->ChildCount(); ++i)
        PromoteSheets(host->ChildAt(i), layerRoot);
    Shell::Icons::BindAll(host.get());
    OnClick(host->Q<Element>("game-chrome-back"), [] { Close(); });
    GameLayerKit& kit = GameLayerKit::Current();
    Element* chrome = host->Q<Element>("game-chrome");
    // The host joins the layer only at the end of this method, so the hook is given the layer root
    // and the host separately.
    if (kit.InstallFairness) kit.InstallFairness(layerRoot, host.get(), slug);
    const bool demo = Net::DemoRouting::IsActive();

    // The chrome offers either sign-in to a guest or the demo switch to a signed-in player, never
    // both. Without an application root the second branch is tried, even though IsGuest is true
    // there.
    if (AppRoot::Current() != nullptr && IsGuest()) {
        if (chrome != nullptr) chrome->AddClass("is-guest");
        if (Element* signIn = host->Q<Element>("game-chrome-signin")) {
            // A guest not on demo gets a plain sign-in for this game. The early return must insert
            // the host itself, and it skips only the demo wording and the "is-demo" class, neither
            // of which applies here.
            if (!demo) {
                OnClick(signIn, [slug] {
                    if (AppRoot* root = AppRoot::Current()) root->RequestSignInForGame(slug, AuthMode::Login);
                });
                layerRoot->Insert(0, host);
                return;
            }
            // On demo the same button invites the guest to real play. The caption is a nested
            // label where there is one, otherwise the button's own text.
            if (auto* button = dynamic_cast<Platform::Ui::Button*>(signIn)) {
                if (auto* label = button->Q<Platform::Ui::Label>())
                    label->SetText("PLAY FOR REAL");
                else
                    button->SetText("PLAY FOR REAL");
            }
            OnClick(signIn, [] {
                if (const auto& playForReal = GameLayerKit::Current().PlayForReal) playForReal();
            });
        }
    } else if (kit.Supports && kit.Supports(slug)) {
        if (chrome != nullptr) chrome->AddClass("is-demoable");
        OnClick(host->Q<Element>("game-chrome-demo"), [] {
            // Both the hook and the current mode are read at click time, so the switch flips
            // whatever mode is active then.
            if (const auto& prefer = GameLayerKit::Current().Prefer) prefer(!Net::DemoRouting::IsActive());
        });
    }
    if (chrome != nullptr && demo) chrome->AddClass("is-demo");
    layerRoot->Insert(0, host);
}

// Gives one element's style sheets to another, skipping by pointer those it already has. The
// screen sits beside the chrome, not under it, so sheets left on the chrome's own root would not
// reach the screen.
void GameScreenRegistry::PromoteSheets(Element* from, Element* to)
{
    bool added = false;
    if (from != nullptr && to != nullptr) {
        for (const auto& sheet : from->StyleSheets()) {
            const auto& present = to->StyleSheets();
            if (std::find(present.begin(), present.end(), sheet) != present.end()) continue;
            to->AddStyleSheet(sheet);
            added = true;
        }
    }
    if (!added)
        Platform::Log::Warning(
            "[games] the chrome document carries no stylesheet the game layer lacks \u2014 the "
            "per-game illustration cannot resolve and every screen will paint no art.");
}

void GameScreenRegistry::MountHero(Element* layerRoot, const std::string& slug)
{
    if (layerRoot == nullptr || slug.empty()) return;
    // Relies on the layout's own content already being in the layer. The chrome and the demo strip
    // are passed over by class, so their being inserted earlier does not matter.
    Element* screenRoot = ScreenRootOf(layerRoot, true);
    if (screenRoot == nullptr) return;
    const auto& make = GameLayerKit::Current().MakeStageBackdrop;
    std::shared_ptr<Element> hero = make ? make() : std::make_shared<Element>();
    hero->AddClass("game-hero");
    (void)Client::Feel::GradientFill::In(hero.get(), Client::Feel::GradientRamp::Veil,
                                         Client::Feel::GradientShape::Vertical);
    // Inserted as the first child, so the screen's other children are drawn over it.
    screenRoot->Insert(0, hero);
}

// With children classed "game-chrome-host", "demo-strip" and then one with neither, the third is
// returned. A null layer root gives null, with the warning if asked for.
Element* GameScreenRegistry::ScreenRootOf(Element* layerRoot, bool warn)
{
    if (layerRoot != nullptr) {
        for (std::size_t i = 0; i < layerRoot->ChildCount(); ++i) {
            Element* child = layerRoot->ChildAt(i);
            if (!child->HasClass("game-chrome-host") && !child->HasClass("demo-strip")) return child;
        }
    }
    if (warn)
        Platform::Log::Warning(
            "[games] the game layer has no screen root of its own \u2014 the per-game illustration "
            "has nothing to mount into.");
    return nullptr;
}

void GameScreenRegistry::SetLayoutSourceForTests(LayoutSource source)
{
    LayoutSourceForTests() = std::move(source);
}

// Only the attached screens are emptied; the rows stay, so SetScreen still finds each slug
// afterwards. Close comes first and still runs the kit's EndLayer, since the kit has its own
// reset.
void GameScreenRegistry::ResetForTests()
{
    Close();
    LayoutSourceForTests() = {};
    Titles() = {};
    for (auto& [slug, entry] : MutableScreens())
        entry.AttachScreen = {};
}

void GameLayerInput::Update()
{
    // The root test comes first, so with a root present this component does not even read the back
    // key.
    if (AppRoot::Current() == nullptr && Platform::Host::Device::BackPressed()) GameScreenRegistry::Close();
}

GameLayerKit& GameLayerKit::Current()
{
    static GameLayerKit kit;
    return kit;
}

// Assigns into the one shared object, so references from Current() stay valid and simply see empty
// hooks.
void GameLayerKit::ResetForTests()
{
    Current() = GameLayerKit{};
}

} // namespace Casino::App
