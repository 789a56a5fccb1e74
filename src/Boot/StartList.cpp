/*
 * Decides what is set up around the first scene, in two steps that both turn on the launched
 * document's path. RegisterStartHooks only queues callbacks for the host to run at their phase.
 * For the app's document these install the game screens and the shell's tabs before the scene
 * loads, then bring up the app root, lifecycle, update check and bench tools after it. For another
 * document, one late hook builds live gallery parts in the views. DressFirstScene adds the
 * matching component to the shell object, so both methods must be given the same path.
 */
#include "Boot/StartList.h"
#include "Boot/SoakTour.h"
#include "Boot/StartupReport.h"
#include "Boot/UpdateCheck.h"

#include "App/AppRoot.h"
#include "App/Frame/AppLifecycle.h"
#include "Bets/BetsScreen.h"
#include "Gallery/GalleryPages.h"
#include "Gallery/Showcase/GalleryScreen.h"
#include "GameKit/Framework/GameKit.h"
#include "Games/AndarBahar/AndarBaharScreen.h"
#include "Games/AnimalRoulette/AnimalRouletteScreen.h"
#include "Games/Baccarat/BaccaratScreen.h"
#include "Games/Blackjack/BlackjackScreen.h"
#include "Games/CarRoulette/CarRouletteScreen.h"
#include "Games/CardFinding/CardFindingScreen.h"
#include "Games/Cases/CasesScreen.h"
#include "Games/CasinoDice/CasinoDiceScreen.h"
#include "Games/ColorPrediction/ColorPredictionScreen.h"
#include "Games/Crash/CrashScreen.h"
#include "Games/CrazyTime/CrazyTimeScreen.h"
#include "Games/CryptoPrediction/CryptoPredictionScreen.h"
#include "Games/DediverOdave/DediverOdaveScreen.h"
#include "Games/Diamonds/DiamondsScreen.h"
#include "Games/DiceRolling/DiceRollingScreen.h"
#include "Games/DogRacing/DogRacingScreen.h"
#include "Games/DragonTiger/DragonTigerScreen.h"
#include "Games/DragonTower/DragonTowerScreen.h"
#include "Games/DreamCatcher/DreamCatcherScreen.h"
#include "Games/FishShooting/FishShootingScreen.h"
#include "Games/HeadTail/HeadTailScreen.h"
#include "Games/Hilo/HiloScreen.h"
#include "Games/HorseRacing/HorseRacingScreen.h"
#include "Games/Jackpot3Patti/Jackpot3PattiScreen.h"
#include "Games/JhandiMunda/JhandiMundaScreen.h"
#include "Games/Keno/KenoScreen.h"
#include "Games/Limbo/LimboScreen.h"
#include "Games/Lottery/LotteryScreen.h"
#include "Games/LuckySeven/LuckySevenScreen.h"
#include "Games/Ludo/LudoScreen.h"
#include "Games/Mines/MinesScreen.h"
#include "Games/NeonTime/NeonTimeScreen.h"
#include "Games/NumberGuess/NumberGuessScreen.h"
#include "Games/PaiGow/PaiGowScreen.h"
#include "Games/Plinko/PlinkoScreen.h"
#include "Games/PoolNumber/PoolNumberScreen.h"
#include "Games/Pump/PumpScreen.h"
#include "Games/RickshawRun/RickshawRunScreen.h"
#include "Games/Roulette/RouletteScreen.h"
#include "Games/RouletteVolt/RouletteVoltScreen.h"
#include "Games/Rps/RpsScreen.h"
#include "Games/Rummy/RummyScreen.h"
#include "Games/SevenUpDown/SevenUpDownScreen.h"
#include "Games/SicBo/SicBoScreen.h"
#include "Games/SlotsBatch/SlotsBatchScreen.h"
#include "Games/SlotsLantern/SlotsLanternScreen.h"
#include "Games/SpinWheel/SpinWheelScreen.h"
#include "Games/TeenPatti/TeenPattiScreen.h"
#include "Games/VideoPoker/VideoPokerScreen.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/StartHooks.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Profile/ProfileScreen.h"
#include "Shell/Lobby/LobbyDataSource.h"
#include "Shell/Lobby/LobbyInstall.h"
#include "Shell/ShellController.h"
#include "Shell/ShellHooks.h"
#include "Support/SupportScreen.h"
#include "Wallet/WalletScreen.h"

#include <utility>

namespace Casino::Boot {

using Platform::Host::StartHooks;
using Platform::Host::StartPhase;

// Nothing is installed during this call: each lambda runs later, when the host reaches the phase
// given beside it. The path is taken by value because the gallery branch at the end moves it into
// a hook that outlives the call.
void StartList::RegisterStartHooks(std::string documentPath)
{
    // Stands outside the branch because the app's document and the gallery pages both get these
    // element types, and in the early phase so that they are registered before the first scene
    // loads.
    StartHooks::Register([] { Gallery::GalleryPages::RegisterElementTypes(); }, StartPhase::BeforeSceneLoad);
    // The match is exact, including case. A path that differs in one letter falls through to the
    // gallery hook at the end, and the app's root, screens and update check are not registered.
    if (documentPath == kAppDocument) {
        StartHooks::Register([] { Client::Framework::GameKit::Install(); }, StartPhase::BeforeSceneLoad);
        // The game screens this build ships, registered by hand: a self-registering object in a
        // static library would be dropped by the linker.
        StartHooks::Register([] { Games::Crash::CrashScreen::Install(); }, StartPhase::BeforeSceneLoad);
        // A new game takes two edits in this file: its include above and its own hook in this
        // block. With the include alone the program still builds, but this list does not install
        // the screen.
        StartHooks::Register([] { Games::DragonTiger::DragonTigerScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Lottery::LotteryScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::TeenPatti::TeenPattiScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Ludo::LudoScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::LuckySeven::LuckySevenScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Jackpot3Patti::Jackpot3PattiScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        // The hooks capture nothing, so they depend on no local of this method and can run long
        // after it has returned.
        StartHooks::Register([] { Games::AndarBahar::AndarBaharScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::CardFinding::CardFindingScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::CasinoDice::CasinoDiceScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::DiceRolling::DiceRollingScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::DediverOdave::DediverOdaveScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Hilo::HiloScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Mines::MinesScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Roulette::RouletteScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Rummy::RummyScreen::Install(); }, StartPhase::BeforeSceneLoad);
        // Roulette Volt has a screen class apart from Roulette's, so each needs its own hook;
        // taking one out leaves the other registered.
        StartHooks::Register([] { Games::RouletteVolt::RouletteVoltScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::VideoPoker::VideoPokerScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Blackjack::BlackjackScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::PaiGow::PaiGowScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::RickshawRun::RickshawRunScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Pump::PumpScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::DragonTower::DragonTowerScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Baccarat::BaccaratScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::HeadTail::HeadTailScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Plinko::PlinkoScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Rps::RpsScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::PoolNumber::PoolNumberScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::NumberGuess::NumberGuessScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Diamonds::DiamondsScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::JhandiMunda::JhandiMundaScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::CrazyTime::CrazyTimeScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::NeonTime::NeonTimeScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::ColorPrediction::ColorPredictionScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::SevenUpDown::SevenUpDownScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::DreamCatcher::DreamCatcherScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::SicBo::SicBoScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::CryptoPrediction::CryptoPredictionScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::SpinWheel::SpinWheelScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::CarRoulette::CarRouletteScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Keno::KenoScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::AnimalRoulette::AnimalRouletteScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        // This slot machine comes from its own header and has its own hook, apart from the
        // SlotsBatch group that follows.
        StartHooks::Register([] { Games::SlotsLantern::SlotsLanternScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        // The five themed slot machines share one screen; each installs its own subclass.
        StartHooks::Register([] { Games::SlotsBatch::SlotsVolt77Screen::Install(); },
                             StartPhase::BeforeSceneLoad);
        // All five classes of this group come from the single SlotsBatch include, so removing one
        // machine means removing its hook while the include stays for the others.
        StartHooks::Register([] { Games::SlotsBatch::SlotsFruitBazaarScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::SlotsBatch::SlotsGemsScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::SlotsBatch::SlotsCricketScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::SlotsBatch::SlotsDiwaliScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::FishShooting::FishShootingScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Limbo::LimboScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::Cases::CasesScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Games::DogRacing::DogRacingScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        // The last of the game screens. What follows belongs to the shell, but it is still inside
        // the app branch and in the same early phase.
        StartHooks::Register([] { Games::HorseRacing::HorseRacingScreen::Install(); },
                             StartPhase::BeforeSceneLoad);
        // The shell's tabs, built by the libraries above it.
        StartHooks::Register([] { Shell::LobbyDataSource::Install(Shell::ShellHooks::Current()); },
                             StartPhase::BeforeSceneLoad);
        // The lobby takes two hooks, one for its data source and this one for LobbyInstall, the
        // class DressFirstScene asks for the lobby's layout.
        StartHooks::Register([] { Shell::LobbyInstall::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Wallet::WalletScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Support::SupportScreen::Install(); }, StartPhase::BeforeSceneLoad);
        StartHooks::Register(
            [] {
                // The profile screen is given a callback and not a value, because no update check
                // has run at this phase. The callback also turns the manifest into the profile's
                // own UpdateOffer type, so the offer is built on this side and the screen is
                // handed no UpdateCheck type.
                Profile::ProfileScreen::Install([]() -> std::optional<Profile::UpdateOffer> {
                    // Read from the shared slot on each call, so an offer found after the install
                    // is seen the next time the screen asks.
                    const auto& pending = UpdateCheck::Pending();
                    // The slot is empty until a check finds a newer build. Putting the prompt off
                    // with Later does not clear it, so the profile still receives an offer the
                    // player has dismissed.
                    if (!pending) return std::nullopt;
                    // The offer owns what it needs once it is returned; the usable flag is worked
                    // out at the time of the call.
                    return Profile::UpdateOffer{pending->Version, pending->Url, pending->IsUsable()};
                });
            },
            StartPhase::BeforeSceneLoad);
        StartHooks::Register([] { Bets::BetsScreen::Install(); }, StartPhase::BeforeSceneLoad);
        // None of these depends on another; they run once the first scene is in place. The demo
        // catalogue needs the root's REST client, so it is asked for right after the root.
        StartHooks::Register(
            [] {
                // Both calls share one lambda, so their order is fixed by these two statements and
                // does not depend on how the host orders separate hooks.
                App::AppRoot::Bootstrap();
                Client::Framework::GameKit::PrimeDemoCatalogue();
            },
            StartPhase::AfterSceneLoad);
        StartHooks::Register([] { App::AppLifecycle::Bootstrap(); }, StartPhase::AfterSceneLoad);
        // AutoInstall needs a running application whose world can take its object, and does
        // nothing without one. The first request goes out from the component's Start, not from
        // this hook.
        StartHooks::Register([] { UpdateCheck::AutoInstall(); }, StartPhase::AfterSceneLoad);
        // Registered on each app launch, but it makes its object only when its environment
        // variable is set and not empty. It quits the application one update after the shell is
        // first seen.
        StartHooks::Register([] { StartupReport::InstallIfAsked(); }, StartPhase::AfterSceneLoad);
        // Also idle unless its own variable is set. With both variables set the report ends the
        // run just after the shell appears, so a tour is cut off almost as soon as it begins.
        StartHooks::Register([] { SoakTour::InstallIfAsked(); }, StartPhase::AfterSceneLoad);
        // Keeps an app launch from also registering the gallery hook below, which would build
        // gallery parts inside the app's own views.
        return;
    }
    // The hook owns the path through its capture. A reference to the parameter would dangle, since
    // the hook runs after this method has returned.
    StartHooks::Register(
        [path = std::move(documentPath)] {
            // Looked up when the hook runs, not when it is registered; without an application
            // there are no views to fill.
            auto* app = Platform::Host::Application::Current();
            if (app == nullptr) return;
            for (const auto& view : app->World().FindObjectsOfType<Platform::Host::DocumentView>()) {
                // Each view with a root gets parts for the same path, not just the first one
                // found; a view that has no root yet is skipped.
                if (view->Root()) Gallery::GalleryPages::BuildLiveParts(*view->Root(), path);
            }
        },
        StartPhase::AfterSceneLoad);
}

// There are three cases: the gallery screen's document gets its screen component, the app's
// document gets the shell controller, and any other path leaves the object as it was. A plain
// gallery page therefore relies wholly on the late hook from RegisterStartHooks.
void StartList::DressFirstScene(Platform::Host::GameObject& shell, std::string_view documentPath)
{
    // This component comes on top of the late hook, which makes no exception for this path and
    // tells only the app's document apart.
    if (documentPath == Gallery::GalleryScreen::DocumentPath) {
        shell.AddComponent<Gallery::GalleryScreen>();
        return;
    }
    if (documentPath != kAppDocument) return;
    // The lobby layout is set right after the controller is added, so the controller already has
    // it when this method returns to the caller.
    shell.AddComponent<Shell::ShellController>()->SetLobbyAsset(Shell::LobbyInstall::Layout());
}

} // namespace Casino::Boot
