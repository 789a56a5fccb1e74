/*
 * Stands in for the lobby's data source, so a screen can be tested without network, clock or crash
 * feed. A test writes the public fields, and the overrides hand those same fields back by value or
 * reference. Writing a field tells nobody; the test must raise the matching event itself, after
 * the change, for listeners to read the new state. A load stays open until FinishLoad answers it,
 * which lets a test look at the screen while it waits. Tile and Win build list entries from short
 * arguments, and FillCatalogue loads a whole catalogue through Tile.
 */
#pragma once
// A lobby data object the test fills and drives, and the catalogue of the 56 games.
#include "Shell/Lobby/ILobbyData.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Shell::ScreenTest {

// The lobby data as a test sets it: every list and the crash card are plain fields, Load keeps
// its callback until the test answers it, and Resume and Suspend are counted.
class FakeLobbyData final : public ILobbyData
{
public:
    // Starts with the catch-all category alone, so a test that sets just GameList still has one
    // valid category to select.
    std::vector<CategorySummary> CategoryList{{"__all", "All"}};
    std::vector<GameSummary> GameList;
    std::vector<WinEntry> Wins;
    std::optional<LobbyRace> Race;
    CrashSnapshot Card;
    std::optional<std::string> BalanceText;
    bool InFlight = false;
    // What LastAnswerUnreadable says after a failed load.
    bool Unreadable = false;

    // Callbacks of the loads not answered yet, oldest first; the size tells a test how many are
    // waiting.
    std::vector<LoadDone> Loads;
    int Resumes = 0;
    int Suspends = 0;
    // The host of the latest Resume, null before the first one. It is a plain pointer that keeps
    // nothing alive, so compare it rather than use it after the tree is gone.
    Platform::Ui::Element* ResumeHost = nullptr;

    // These events are what the overrides below return, so raising one here reaches whoever
    // subscribed through ILobbyData.
    Platform::Event<std::string> BalanceEvent;
    Platform::Event<> Ticked;
    Platform::Event<> Settled;
    Platform::Event<int64_t> WinsEvent;
    Platform::Event<> RacesEvent;

    // Answers the oldest Load still waiting; false when none waits.
    bool FinishLoad(bool ok)
    {
        if (Loads.empty()) return false;
        // The callback is moved out and its slot erased before it runs. A callback that calls Load
        // again then appends to a settled list, and the new request waits for the next FinishLoad
        // instead of being answered by this one.
        LoadDone done = std::move(Loads.front());
        Loads.erase(Loads.begin());
        done(ok);
        return true;
    }

    [[nodiscard]] Platform::Event<std::string>& BalanceChanged() override { return BalanceEvent; }
    [[nodiscard]] bool BalanceInFlight() const override { return InFlight; }
    [[nodiscard]] bool LastAnswerUnreadable() const override { return Unreadable; }
    [[nodiscard]] std::optional<std::string> Balance() const override { return BalanceText; }
    void Suspend() override { ++Suspends; }
    [[nodiscard]] const std::vector<CategorySummary>& Categories() const override { return CategoryList; }
    [[nodiscard]] const std::vector<GameSummary>& Games() const override { return GameList; }
    [[nodiscard]] const std::vector<WinEntry>& RecentWins() const override { return Wins; }
    [[nodiscard]] const std::optional<LobbyRace>& FeaturedRace() const override { return Race; }
    // Returns the field itself, not a copy, so an edit to Card shows at the next read, even before
    // Ticked or Settled is raised.
    [[nodiscard]] const CrashSnapshot& Crash() const override { return Card; }
    [[nodiscard]] Platform::Event<>& CrashTicked() override { return Ticked; }
    [[nodiscard]] Platform::Event<>& CrashSettled() override { return Settled; }
    [[nodiscard]] Platform::Event<int64_t>& WinsChanged() override { return WinsEvent; }
    [[nodiscard]] Platform::Event<>& RacesChanged() override { return RacesEvent; }
    // Ignores the host and does not answer, so a load cannot finish inside the call that started
    // it.
    void Load(Platform::Ui::Element*, LoadDone done) override { Loads.push_back(std::move(done)); }
    void Resume(Platform::Ui::Element* host) override
    {
        ++Resumes;
        ResumeHost = host;
    }
};

// The kind is stored as CategoryId and has to equal an Id in CategoryList for the two to match:
// "round" goes with {"round", "Live"}.
inline GameSummary Tile(std::string slug, std::string title, std::string kind, bool locked = false)
{
    GameSummary game;
    game.Slug = std::move(slug);
    game.Title = std::move(title);
    game.CategoryId = std::move(kind);
    game.Locked = locked;
    return game;
}

// Amount and multiplier are kept as the text given, unchecked, so a test can pass "oops" to see
// how the screen copes. An omitted multiplier is empty text.
inline WinEntry Win(int64_t id, std::string who, std::string title, std::string amount,
                    std::string multiplier = {})
{
    WinEntry win;
    win.Id = id;
    win.DisplayName = std::move(who);
    win.GameTitle = std::move(title);
    win.Amount = std::move(amount);
    win.Multiplier = std::move(multiplier);
    win.Currency = "INR";
    return win;
}

// The full catalogue as the production server lists it: 56 games of five kinds, one closed.
inline void FillCatalogue(FakeLobbyData& data)
{
    struct Row
    {
        std::string_view Slug;
        std::string_view Title;
        std::string_view Kind;
    };
    // The size is written out: an extra row fails to compile, but a removed one would leave an
    // empty row at the end, so change the number with the list.
    static constexpr std::array<Row, 56> kRows{{
        {"crash", "Crash", "round"},
        {"mines", "Mines", "instant"},
        {"andar_bahar", "Andar Bahar", "round"},
        {"dragon_tiger", "Dragon Tiger", "round"},
        {"seven_up_down", "Seven Up Down", "round"},
        {"color_prediction", "Colour Prediction", "round"},
        {"limbo", "Limbo", "instant"},
        {"plinko", "Plinko", "instant"},
        {"hilo", "Hi-Lo", "instant"},
        {"dragon_tower", "Dragon Tower", "instant"},
        {"blackjack", "Blackjack", "instant"},
        {"roulette_eu", "Roulette", "round"},
        {"baccarat", "Baccarat", "round"},
        {"teen_patti_dealer", "Teen Patti", "instant"},
        {"keno", "Keno", "round"},
        {"spin_wheel", "Spin Wheel", "round"},
        {"car_roulette", "Car Roulette", "round"},
        {"animal_roulette", "Animal Roulette", "round"},
        {"ludo", "Ludo", "seated"},
        {"rummy", "Rummy", "seated"},
        {"head_tail", "Heads or Tails", "instant"},
        {"rps", "Rock Paper Scissors", "instant"},
        {"casino_dice", "Casino Dice", "instant"},
        {"dice_rolling", "Dice", "instant"},
        {"number_guess", "Number Guess", "instant"},
        {"cases", "Cases", "instant"},
        {"diamonds", "Diamonds", "instant"},
        {"card_finding", "Card Finding", "instant"},
        {"pool_number", "Pool Number", "instant"},
        {"jhandi_munda", "Jhandi Munda", "instant"},
        {"pump", "Pump", "instant"},
        {"crazy_time", "Crazy Time", "round"},
        {"dream_catcher", "Dream Catcher", "round"},
        {"lottery", "Lottery", "round"},
        {"horse_racing", "Horse Racing", "round"},
        {"virtual_cricket", "Virtual Cricket", "round"},
        {"crypto_prediction", "Crypto Up or Down", "round"},
        {"jackpot_3patti", "Jackpot 3 Patti", "instant"},
        {"slots_lantern", "Lantern Slot", "slot"},
        {"video_poker_jb", "Video Poker", "instant"},
        {"pai_gow_poker", "Pai Gow Poker", "instant"},
        {"fish_shooting", "Fish Shooting", "arena"},
        {"sic_bo", "Sic Bo", "round"},
        {"dediver_odave", "Dediver Odave", "round"},
        {"lucky_seven", "Lucky Seven", "round"},
        {"rickshaw_run", "Rickshaw Run", "instant"},
        {"slots_volt77", "Volt 77", "slot"},
        {"slots_fruit_bazaar", "Fruit Bazaar", "slot"},
        {"slots_gems", "Gem Vault", "slot"},
        {"slots_cricket", "Cricket Reels", "slot"},
        {"slots_diwali", "Diwali Lights", "slot"},
        {"roulette_volt", "Volt Roulette", "round"},
        {"dog_racing", "Greyhounds", "round"},
        {"virtual_football", "Virtual Football", "round"},
        {"virtual_kabaddi", "Virtual Kabaddi", "round"},
        {"neon_time", "Neon Time", "round"},
    }};
    // Clearing first makes a second call replace the catalogue instead of doubling it. No event is
    // raised, so fill the data before the screen reads it.
    data.GameList.clear();
    for (const Row& row : kRows)
        data.GameList.push_back(Tile(std::string(row.Slug), std::string(row.Title), std::string(row.Kind),
                                     row.Slug == "virtual_kabaddi"));
    // Replaces the default list, so "__all" is named again here. The other ids are the kinds used
    // in the rows above; a row with a new kind needs an entry here too.
    data.CategoryList = {{"__all", "All"},     {"round", "Live"}, {"instant", "Instant"},
                         {"seated", "Seated"}, {"slot", "Slot"},  {"arena", "Arena"}};
}

} // namespace Casino::Shell::ScreenTest
