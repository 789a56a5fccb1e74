#pragma once

#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"
#include "app/support/RoundTableSteps.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::AppLevel {

// One row of a race's slip as the player reads it.
struct RaceSlipRow
{
    std::string Name;
    std::string Amount;
    bool Staked = false;
    bool Won = false;
    bool Lost = false;
};

// What both race games' flows do alike at the track: pin the next finishing order through the
// server's control, read the slip and the result banner, wait for the wallet and the phase, and
// ask the server for the wallet. A game's own taps derive from it.
class RaceSteps : public SharedRoundSteps
{
public:
    struct Race
    {
        // The server's control for the game's next race ("horse-racing", "dog-racing").
        std::string Control;
        // The screen's class prefix ("hr", "dr").
        std::string Prefix;
    };

    RaceSteps(AppFixture& app, Words words, Race race)
        : SharedRoundSteps(app, std::move(words)), _race(std::move(race))
    {
    }

    // Signed in on a fresh app: opens the game and waits until the wallet reads figure.
    ::testing::AssertionResult Enter(const std::string& figure)
    {
        if (!_app.WaitFor([&] { return _app.Screen() == App::AppScreen::Shell; }))
            return ::testing::AssertionFailure() << "no shell";
        _app.SignInDirectly();
        if (auto open = Open(); !open) return open;
        if (!WaitForBalance(figure))
            return ::testing::AssertionFailure() << "the wallet reads " << _app.TextOf("balance-amount");
        return ::testing::AssertionSuccess();
    }
    // Pins the race now open to finish in that order, every gap at that margin; the race's id.
    int64_t Pin(const std::vector<int>& order, const char* margin)
    {
        auto runners = Net::JsonValue::Array();
        for (const int runner : order)
            runners.Add(Net::JsonValue::Num(runner));
        auto deal = Net::JsonValue::Object().Set("order", runners).Set("margin", Net::JsonValue::Str(margin));
        return ControlRound(_app.Control(_race.Control, Net::JsonValue::Object().Set("nextDeal", deal)));
    }
    // The slip's rows, newest first.
    [[nodiscard]] std::vector<RaceSlipRow> Slip() const
    {
        std::vector<RaceSlipRow> rows;
        Platform::Ui::Element* slip = _app.Find("slip");
        if (slip == nullptr) return rows;
        for (Platform::Ui::Element* row : slip->Query<Platform::Ui::Element>({}, ClassOf("slip-row"))) {
            RaceSlipRow read;
            if (auto* name = row->Q<Platform::Ui::Label>({}, ClassOf("slip-name"))) read.Name = name->Text();
            if (auto* amount = row->Q<Platform::Ui::Label>({}, ClassOf("slip-amount")))
                read.Amount = amount->Text();
            read.Staked = row->HasClass("is-staked");
            read.Won = row->HasClass("is-won");
            read.Lost = row->HasClass("is-lost");
            rows.push_back(std::move(read));
        }
        return rows;
    }
    [[nodiscard]] std::size_t StakedRows() const
    {
        std::size_t n = 0;
        for (const RaceSlipRow& row : Slip())
            n += row.Staked ? 1 : 0;
        return n;
    }
    bool WaitForBanner()
    {
        return _app.WaitFor([&] { return _app.HasClass("result", "is-shown"); }, kSharedRoundBound);
    }
    [[nodiscard]] std::string Banner() const
    {
        return _app.TextOf("result-label") + " " + _app.TextOf("result-amount");
    }
    bool WaitForBalance(const std::string& figure)
    {
        return _app.WaitFor([&] { return _app.TextOf("balance-amount") == figure; }, kSharedRoundBound);
    }
    bool WaitForPhase(const std::string& word)
    {
        return _app.WaitFor([&] { return _app.TextOf("phase-label") == word; }, kSharedRoundBound);
    }
    // The player's wallet as the server keeps it, as wire text.
    std::string ServerBalance()
    {
        return _app
            .Control("players", Net::JsonValue::Object()
                                    .Set("username", std::string(AppFixture::kPlayer))
                                    .Set("password", std::string(AppFixture::kPassword)))["balance"]
            .AsString("");
    }

private:
    [[nodiscard]] std::string ClassOf(std::string_view part) const
    {
        return _race.Prefix + "__" + std::string(part);
    }

    Race _race;
};

} // namespace Casino::AppLevel
