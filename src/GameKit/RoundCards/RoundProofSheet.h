#pragma once

#include "Platform/Async/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::App {
class SheetStack;
}
namespace Casino::Client::Feel {
class MotionTokens;
}
namespace Casino::Models {
struct RoundFairness;
}

namespace Casino::Games::RoundCards {

// How one game names its sheet: the class prefix ("dt") and its word for a round ("round"; one
// game calls it an "over").
struct ProofSheetWords
{
    std::string_view Prefix;
    std::string_view Round;
    // What the round reveals, in the not-published row ("deal"; a wheel's is its "draw").
    std::string_view Reveal = "deal";
};

// The bottom sheet with the published fairness record of one finished round. It shows what the
// server sent and checks nothing. Built in code on the common sheet pattern, added as the host's
// last child on construction; the back key closes it while it is open. UI thread.
class RoundProofSheet
{
public:
    static constexpr std::string_view kOpenClass = "is-open";
    static constexpr std::string_view kEnteredClass = "is-entered";
    static constexpr std::string_view kNoValue = "\u2014";
    static constexpr std::string_view kChainSeparator = "  \u00b7  #";
    static constexpr int64_t kEnterDelayMs = 1;

    // motion (may be null) paces the exit; it must outlive the sheet (the screen owns both). While
    // open the sheet is on sheets (null: a stack of its own), where the back key reaches it.
    RoundProofSheet(Platform::Ui::Element* host, std::shared_ptr<Client::Feel::MotionTokens> motion,
                    ProofSheetWords words, std::shared_ptr<App::SheetStack> sheets);
    ~RoundProofSheet();
    RoundProofSheet(const RoundProofSheet&) = delete;
    RoundProofSheet& operator=(const RoundProofSheet&) = delete;

    // Titles the sheet for the round, shows the waiting row and registers it on the back key.
    void Open(int64_t roundNumber);
    // The record's rows, or the not-published row for none. An answer for another round than the
    // one in the title (a second bead tapped before the first answer came) is dropped.
    void Fill(int64_t roundNumber, const std::optional<Models::RoundFairness>& record);
    void Close();

    [[nodiscard]] const std::shared_ptr<Platform::Ui::Element>& Root() const { return _sheet; }
    [[nodiscard]] Platform::Ui::Element* Body() const { return _body.get(); }
    [[nodiscard]] int64_t TitleRound() const { return _round; }
    [[nodiscard]] std::string Title() const;

private:
    void AddRow(std::string_view key, const std::string& value);
    [[nodiscard]] std::string RoundText(std::string_view tail) const;

    ProofSheetWords _words;
    std::string _prefix;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::shared_ptr<App::SheetStack> _sheets;
    std::shared_ptr<Platform::Ui::Element> _sheet;
    std::shared_ptr<Platform::Ui::Element> _body;
    std::shared_ptr<Platform::Ui::Label> _title;
    std::vector<Platform::Subscription> _hooks;
    int64_t _round = 0;
    // Openings so far, shared with a pending close so it can tell the sheet was opened again.
    std::shared_ptr<int> _opens = std::make_shared<int>(0);
};

} // namespace Casino::Games::RoundCards
