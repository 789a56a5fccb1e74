#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/GameShows/ShowBonusStage.h"
#include "GameKit/GameShows/ShowTable.h"
#include "GameKit/GameShows/ShowWheel.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Lifetime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class GlowLayer;
}
namespace Casino::Games::Wheels {
class WheelElement;
class WheelSpin;
} // namespace Casino::Games::Wheels

namespace Casino::Games::GameShows {

// A money wheel's own sizes, sounds and names, as its screen gives them to the core.
struct MoneyWheelRules
{
    // The screen's type name and layout, for the error a missing document logs.
    std::string_view ScreenName;
    std::string_view DocumentPath;
    int32_t Segments = 0;
    // The landing runs this many reveal beats.
    float LandingBeats = 3.0f;
    float BackswingDeg = 9.0f;
    float SettleWobbleDeg = 2.4f;
    float LandingVolume = 0.7f;
    float SpinBedVolume = 0.16f;
    float SpinBedPitch = 1.0f;
    float LandingBedPitch = 0.78f;
    float PawlVolume = 0.22f;
    // Each rim mark may fill this share of its segment's arc, and shrinks no further than the floor.
    float RimMarkFill = 0.8f;
    float RimMarkFloor = 0.55f;
    std::string_view GlossClass = "ct__gloss";
    // The landed segment is marked as the landing begins; else once the wheel has stopped.
    bool MarkAtDraw = false;
    // The hub value's style for a value longer than HubShortValue characters; empty: none.
    std::string_view HubLongClass;
    std::size_t HubShortValue = 0;
    // Whether the positions' bets may carry a pick window.
    bool (*IsPickable)(std::string_view key) = nullptr;
};

// The show's own beats in the landing the core runs; any may be missing.
struct MoneyWheelHooks
{
    // The landing shown on the felt (hub and bonus), after the cells have taken it: once the wheel
    // has stopped, or when a snapshot lays it down at once.
    std::function<void()> ShowLanded;
    // A landing that ran its course, before its sounds: where the history takes it.
    std::function<void()> Landed;
};

// The core every money-wheel screen runs on the show kit's round table: the attach, the controls'
// gloss, the hub readout, the cells and their shares, the wheel's assembly and spin, the landing
// (spun up at the lock, landed over the reveal beats on the server's segment, or laid down at once
// by a snapshot, the held settlement presented then), the last landing recalled at round open,
// the bets that may pick and the demo card's reason. The screen keeps its outcome, history, bands
// and bonus stage. UI thread.
class MoneyWheelScreen
{
public:
    using PickableMap = std::map<std::string, int64_t, std::less<>>;

    // The round table's rules every money wheel starts from: its phase words and refusal texts
    // over the show's slug, root, board minimum and selection reading.
    [[nodiscard]] static ShowRules
    TableRules(std::string_view slug, std::string_view rootName, const Models::Money& boardMin,
               std::optional<std::string> (*positionOf)(const Net::JsonValue&));

    // wheel.Segments must be 1 or more.
    MoneyWheelScreen(ShowRules table, MoneyWheelRules wheel);
    ~MoneyWheelScreen();
    MoneyWheelScreen(const MoneyWheelScreen&) = delete;
    MoneyWheelScreen& operator=(const MoneyWheelScreen&) = delete;

    // The round table's root under documentRoot with the context kept; none (and nothing done) for
    // a null root, which is logged, or when attached already.
    Platform::Ui::Element* Attach(Platform::Ui::Element* documentRoot,
                                  Client::Framework::GameContext context);
    // The currency glyphs, the stake controls' gloss and the hub's labels.
    void BindControls();
    // One cell per key with its share of the rim ("share-<key>": segments/total) and its gloss.
    void BuildCells(std::span<const std::string_view> keys,
                    const std::function<std::optional<int32_t>(std::string_view key)>& segmentsOf);
    // The wheel of band in "wheel-stack" with the rim marks, the spin ticking the pawl and the
    // dressing; binds "wheel-frame" and "verdict". False when there is no stack.
    bool BuildWheel(const ShowWheel::Band& band,
                    const std::function<std::optional<ShowWheel::RimMark>(int32_t index)>& markAt,
                    const ShowWheel::Dressing& dressing);
    void SetHooks(MoneyWheelHooks hooks) { _hooks = std::move(hooks); }
    // The show's bonus stage (it outlives the table's hooks); none: no stage.
    void SetStage(ShowBonusMoments* stage) { _stage = stage; }
    // The show's table hooks with what every money wheel hooks alike: the stage ticked with the
    // round clock and handed a locked snapshot's bonus, and each accepted bet noted for its pick.
    void HookTable(ShowTableHooks hooks);
    // The motion timings; the spin takes its settle and tick timings, then ready runs.
    void StartMotion(std::function<void()> ready);
    // The stage stops, the table leaves, the spin stops and the bed goes quiet.
    void Leave();

    // --- the round
    // A new round's wheel: the marks go and the last landing is recalled. False when there is
    // none to recall.
    bool RecallLast();
    // The lock: the wheel spins up with its bed and glow.
    void SpinUp();
    // The draw's landing (the show has read its outcome and moved the phase): the reveal begins
    // and the wheel lands on position over the landing beats, or at once without motion. rimKey is
    // this client's rim entry at position, which only a warning compares: the server is trusted.
    void Land(int32_t position, const std::string& landed, std::optional<std::string_view> rimKey);
    // A snapshot's landing, laid down at once with the landing it interrupts ended.
    void LandAtOnce(int32_t position, const std::string& landed);
    // An accepted bet: kept when its position may pick.
    void NoteAccepted(const std::string& key, int64_t betId);
    // Bets found to pick after a reconnect or a late join; each replaces the one kept for its key.
    void NotePickableBets(const PickableBets& bets);

    // --- the felt
    // The hub readout; the landed line only where the layout has one.
    void SetHub(const std::string& caption, const std::string& value, const std::string& landed = {});
    // The verdict band's reserve at the wheel frame's foot (0 without either).
    [[nodiscard]] float VerdictReserve() const;
    void FitRimMarks();
    // Why this show cannot be played in demo, as a sentence; empty when the card has no cause.
    [[nodiscard]] std::string DemoRefusal() const;
    // A history chip: the glyph in its item, classed for a bonus or an empty strip.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Element> HistoryChip(std::string_view glyph,
                                                                            bool bonus, bool empty);
    // The drought line: "BONUS LAST SPIN" when the newest spin was one, "NO BONUS FOR n" spins
    // since the newest, "NO BONUS IN n" for all n spins without one.
    [[nodiscard]] static std::string DroughtLine(std::optional<std::size_t> sinceBonus, std::size_t spins);

    [[nodiscard]] ShowTable& Table() { return _table; }
    [[nodiscard]] const ShowTable& Table() const { return _table; }
    [[nodiscard]] Client::Framework::GameContext& Context() { return _context; }
    [[nodiscard]] const Client::Framework::GameContext& Context() const { return _context; }
    [[nodiscard]] Platform::Ui::Element* Root() const { return _root; }
    [[nodiscard]] Platform::Ui::Element* WheelFrame() const { return _wheelFrame; }
    [[nodiscard]] Platform::Ui::Element* WheelStack() const { return _wheelStack; }
    [[nodiscard]] Platform::Ui::Element* Verdict() const { return _verdict; }
    [[nodiscard]] Platform::Ui::Label* HubValue() const { return _hubValue; }
    [[nodiscard]] Wheels::WheelElement* Wheel() const { return _wheel.get(); }
    [[nodiscard]] Wheels::WheelSpin* Spin() const { return _spin.get(); }
    [[nodiscard]] const std::string& LastLanded() const { return _lastLanded; }
    [[nodiscard]] PickableMap& PickableBets() { return _pickableBets; }
    [[nodiscard]] const PickableMap& PickableBets() const { return _pickableBets; }

private:
    void FinishReveal();
    void ShowLandedOnCells(const std::string& landed);

    MoneyWheelRules _rules;
    ShowTable _table;
    Client::Framework::GameContext _context;
    MoneyWheelHooks _hooks;
    ShowBonusMoments* _stage = nullptr;
    PickableMap _pickableBets;
    int32_t _lastPosition = -1;
    std::string _lastLanded;

    std::shared_ptr<Wheels::WheelElement> _wheel;
    std::unique_ptr<Wheels::WheelSpin> _spin;
    std::shared_ptr<Client::Feel::GlowLayer> _wheelGlow;
    ShowWheel::RimLabels _rimLabels;
    ShowWheel::RimMarkFit _rimFit;

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _wheelFrame = nullptr;
    Platform::Ui::Element* _wheelStack = nullptr;
    Platform::Ui::Element* _verdict = nullptr;
    Platform::Ui::Label* _hubCaption = nullptr;
    Platform::Ui::Label* _hubValue = nullptr;
    Platform::Ui::Label* _hubLanded = nullptr;
    // Last, so deferred steps drop themselves before anything they touch goes.
    Platform::Lifetime _life;
};

} // namespace Casino::Games::GameShows
