#pragma once

#include "Bets/IBetsData.h"
#include "Platform/Async/Event.h"
#include "Platform/Ui/Tree/Element.h"
#include "Shell/ISessionAware.h"
#include "ShellKit/IShellScreen.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Ui {
class Button;
class Label;
class UiDocument;
} // namespace Platform::Ui

namespace Casino::Bets {

// The Bets tab: the totals of the listed bets, the game filter chips, the bets grouped by local
// day with their status and multiplier badges and an inline detail per bet, and older pages on
// demand. Everything it shows comes from its IBetsData. UI thread; always held by shared_ptr.
class BetsController final : public Shell::IShellScreen,
                             public Shell::ISessionAware,
                             public std::enable_shared_from_this<BetsController>
{
public:
    static constexpr std::string_view kLoading = "is-loading";
    static constexpr std::string_view kReady = "is-ready";
    static constexpr std::string_view kError = "is-error";
    static constexpr std::string_view kGuest = "is-guest";
    static constexpr std::string_view kGuestSubtitle = "Sign in to see your bets.";
    static constexpr std::string_view kFilteredSubtitle = "Filtered to one game";
    static constexpr std::string_view kAllSubtitle = "Across every game you have played";
    static constexpr std::string_view kMoreLabel = "Load older bets";
    static constexpr std::string_view kMoreLoadingLabel = "Loading";
    static constexpr std::string_view kNote = "Totals cover the bets listed below, not your lifetime play.";
    static constexpr std::string_view kUnavailableNote =
        "Totals cover the bets listed below. History is unavailable right now for ";
    static constexpr std::string_view kShapeNote =
        "This game publishes its result in its own shape. Open the game to see the round drawn out.";
    // A successful load is shown again without a read for this long.
    static constexpr double kReuseSeconds = 20.0;
    // Only the first rows of a build slide in.
    static constexpr std::size_t kEnteringRows = 10;
    // Below this the entry transition is too short to stagger.
    static constexpr int64_t kStaggerFloorMs = 4;

    // A null layout or data raises ArgumentNullException.
    [[nodiscard]] static std::shared_ptr<BetsController>
    Create(std::shared_ptr<const Platform::Ui::UiDocument> layout, std::shared_ptr<IBetsData> data);
    ~BetsController() override;
    BetsController(const BetsController&) = delete;
    BetsController& operator=(const BetsController&) = delete;

    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Root() const override { return _root; }
    void OnShown() override;
    void OnHidden() override {}
    void OnSessionChanged(bool hasSession) override;

    [[nodiscard]] IBetsData& Data() const { return *_data; }
    [[nodiscard]] bool IsBusy() const { return _busy; }
    // Starts a full load (also the retry and refresh buttons).
    void BeginLoad();
    // Reads older bets (the "bets-more" button).
    void LoadMore();

private:
    explicit BetsController(std::shared_ptr<IBetsData> data);
    void Build(const Platform::Ui::UiDocument& layout);
    void OnAttached();

    void SetState(std::string_view state);
    void ApplyGuest();
    void BuildChips();
    void MarkChips();
    void BuildList(bool animate);
    void Release();
    void UpdateHeader(std::size_t count);
    void UpdatePaging();
    void ForgetAccount();
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> BuildRow(const BetRecord& record, bool entering,
                                                                  int offsetMinutes);
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Element> DayHeader(std::string_view day,
                                                                          std::size_t count);
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Element> Detail(const BetRecord& record,
                                                                       int offsetMinutes);
    // The signed-in account's id, 0 for none.
    [[nodiscard]] static int32_t AccountId();

    std::shared_ptr<IBetsData> _data;
    std::shared_ptr<Platform::Ui::Element> _root;
    Platform::Ui::Element* _screen = nullptr;
    Platform::Ui::Label* _subtitle = nullptr;
    Platform::Ui::Label* _count = nullptr;
    Platform::Ui::Label* _staked = nullptr;
    Platform::Ui::Label* _returned = nullptr;
    Platform::Ui::Label* _note = nullptr;
    Platform::Ui::Element* _rail = nullptr;
    Platform::Ui::Element* _railRow = nullptr;
    Platform::Ui::Element* _list = nullptr;
    Platform::Ui::Element* _empty = nullptr;
    Platform::Ui::Element* _skeleton = nullptr;
    Platform::Ui::Button* _more = nullptr;
    Platform::Ui::Label* _moreLabel = nullptr;
    Platform::Ui::Element* _moreNote = nullptr;

    std::vector<Platform::Ui::Element*> _chips;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _entering;
    bool _loaded = false;
    bool _busy = false;
    double _loadedAt = -std::numeric_limits<double>::infinity();
    // Bumped when the account changes: an answer asked for the previous account is dropped.
    uint64_t _ticket = 0;
    int32_t _account = 0;
    bool _disposed = false;

    std::vector<Platform::Subscription> _wiring;
    std::vector<Platform::Subscription> _chipWiring;
    std::vector<Platform::Subscription> _rowWiring;
    std::vector<std::pair<std::shared_ptr<Platform::Ui::Element>, Platform::Ui::CallbackId>> _callbacks;
};

} // namespace Casino::Bets
