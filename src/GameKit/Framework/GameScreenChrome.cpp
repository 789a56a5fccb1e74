/*
 * Builds the standard element tree of a game screen, filling in what a layout leaves out. Build
 * looks each main piece up by name under the root and creates it when it is missing and the config
 * wants it, then returns the pieces for GameScreenBase to bind. The helpers set names, classes and
 * starting text, and leave behaviour to the classes that later find the elements by those names.
 * Names are therefore a contract with those binders, and creation order becomes child order.
 */
#include "GameKit/Framework/GameScreenChrome.h"

#include "GameKit/Framework/BindKit.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Casino::Client::Framework {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;

namespace {

// The true minus sign, U+2212, rather than the ASCII hyphen.
constexpr std::string_view kMinusGlyph = "\u2212";

// An element of type T with the name and classes set when non-empty, added to parent.
template <typename T = Element>
std::shared_ptr<T> Make(Element& parent, std::string_view name,
                        std::initializer_list<std::string_view> classes, std::string_view text = {})
{
    auto element = std::make_shared<T>();
    if (!name.empty()) element->SetName(std::string(name));
    // Skipping empty entries lets callers pass a conditional class inline, as chip does with
    // "is-last".
    for (std::string_view c : classes)
        if (!c.empty()) element->AddClass(c);
    // Compiled just for Label, so T needs no SetText otherwise; text passed for another type is
    // dropped without a sign.
    if constexpr (std::is_same_v<T, Label>) {
        if (!text.empty()) element->SetText(std::string(text));
    }
    parent.Add(element);
    return element;
}

// An element that ignores picking, so taps on it reach what lies beneath. The banner, history
// strip, washes and sparks use it because they share the stage host with the playable stage.
std::shared_ptr<Element> Layer(Element& parent, std::string_view name,
                               std::initializer_list<std::string_view> classes)
{
    auto layer = Make(parent, name, classes);
    layer->SetPickingMode(PickingMode::Ignore);
    return layer;
}

std::shared_ptr<Element> FindOrMakeRoot(Element& host)
{
    // Q looks at the host itself first, so a host that bears the name is the root.
    if (auto found = BindKit::Find(&host, GameScreenChrome::kRootName)) return found;
    return Make(host, GameScreenChrome::kRootName, {GameScreenChrome::kRootClass});
}

std::shared_ptr<Element> BuildHeader(Element& root)
{
    // A header the layout brings is taken as it is: children it lacks are not filled in, and
    // GameHeader copes with their absence.
    if (auto found = BindKit::Find(&root, GameScreenChrome::kHeaderName)) return found;
    auto header = Make(root, GameScreenChrome::kHeaderName, {"game-screen__header"});
    auto identity = Make(*header, {}, {"game-screen__identity"});
    auto back = Make<Button>(*identity, "game-back", {"game-screen__back"});
    // An empty element: GameHeader::Bind puts the chevron in it, and the coin in the pill's icon.
    Make(*back, "icon-chevron", {"game-screen__back-icon"});
    Make<Label>(*identity, "game-title", {"game-screen__title"});
    auto pill = Make<Button>(*header, "balance-pill", {"balance-pill"});
    Make(*pill, "icon-coin", {"balance-pill__icon"});
    // Starting text until the screen writes a balance.
    Make<Label>(*pill, "balance-amount", {"balance-pill__amount"}, "0.00");
    auto add = Make(*pill, "balance-add", {"balance-pill__add"});
    Make<Label>(*add, {}, {"balance-pill__add-glyph"}, "+");
    return header;
}

std::shared_ptr<Element> BuildReadout(Element& stageHost)
{
    auto readout = Make(stageHost, GameScreenChrome::kReadoutName, {"game-stage__readout"});
    // GameScreenBase binds the multiplier by this inner name and the status by its own, not by the
    // outer container. The classes match the starting value of 1.00 with no round running.
    auto mult = Make(*readout, "mult", {"mult", "mult--low", "is-idle"});
    Make<Label>(*mult, "mult-value", {"mult__value"}, "1.00");
    Make<Label>(*mult, {}, {"mult__suffix"}, "x");
    Make<Label>(*readout, "game-status", {"game-stage__status"});
    return readout;
}

// Returns nothing because GameScreenParts has no place for the banner; ResultBanner finds it by
// name, as HistoryStrip does its strip.
void BuildBanner(Element& stageHost)
{
    auto banner = Layer(stageHost, GameScreenChrome::kBannerName, {"result-banner"});
    Make(*banner, "result-banner-icon", {"result-banner__icon"});
    auto text = Make(*banner, {}, {"result-banner__text"});
    Make<Label>(*text, "result-banner-verdict", {"result-banner__verdict"});
    Make<Label>(*text, "result-banner-detail", {"result-banner__detail"});
    Make<Label>(*banner, "result-banner-amount", {"result-banner__amount"});
}

void BuildHistory(Element& stageHost)
{
    auto strip = Layer(stageHost, GameScreenChrome::kHistoryName, {"history-strip"});
    Make<Label>(*strip, {}, {"history-strip__label"}, "LAST");
    // Starts without children, next to the text that says there are no rounds.
    Make(*strip, "history-strip-items", {"history-strip__items"});
    Make<Label>(*strip, "history-strip-empty", {"history-strip__empty"}, "no rounds yet");
}

// Adds the slip's rows in this order: labels, stake stepper, quick chips, payout line, action
// button, error line. BetSlip later finds the named elements, so the unnamed ones serve layout and
// styling.
std::shared_ptr<Element> BuildSlip(Element& dock, const GameScreenConfig& config)
{
    auto slip = Make(dock, GameScreenChrome::kSlipName, {"betslip"});

    auto header = Make(*slip, {}, {"betslip__header"});
    Make<Label>(*header, "slip-label", {"betslip__label"}, config.StakeLabel);
    Make<Label>(*header, "slip-hint", {"betslip__label"});

    auto stepper = Make(*slip, {}, {"betslip__stepper"});
    auto minus = Make<Button>(*stepper, "slip-minus", {"betslip__step"});
    Make<Label>(*minus, {}, {"betslip__step-glyph"}, kMinusGlyph);
    // The symbol is read once, while building; a later change to the config doesn't reach this
    // label from here.
    Make<Label>(*stepper, "slip-currency", {"betslip__currency"}, config.CurrencySymbol());
    Make<Label>(*stepper, "slip-amount", {"betslip__amount", "t-num"}, "0.00");
    auto plus = Make<Button>(*stepper, "slip-plus", {"betslip__step"});
    Make<Label>(*plus, {}, {"betslip__step-glyph"}, "+");

    auto quick = Make(*slip, {}, {"betslip__quick"});
    // Captures the row by reference, which is sound because the lambda is used just within this
    // function.
    auto chip = [&quick](std::string_view name, std::string_view label, bool last = false) {
        auto button = Make<Button>(*quick, name, {"chip", last ? "is-last" : ""});
        Make<Label>(*button, {}, {"chip__label"}, label);
    };
    chip("slip-half", "\u00bd");
    chip("slip-double", "2\u00d7");
    // The label follows the config but the name is fixed: a QuickAdd of 50 reads "+50" on an
    // element still called slip-plus100.
    if (config.ShowQuickAddChip) chip("slip-plus100", "+" + config.Stakes.QuickAdd.ToString("0"));
    chip("slip-max", "MAX", true);

    auto meta = Make(*slip, {}, {"betslip__meta"});
    Make<Label>(*meta, "slip-meta-label", {"betslip__meta-label"}, config.PayoutLabel);
    Make<Label>(*meta, "slip-payout", {"betslip__meta-value"});

    auto action = Make<Button>(*slip, "slip-action",
                               {"betslip__action", config.JumboAction ? "betslip__action--jumbo" : ""});
    // The label and value start empty, as the action's wording depends on the slip's phase.
    Make<Label>(*action, "slip-action-label", {"betslip__action-label"});
    Make<Label>(*action, "slip-action-value", {"betslip__action-value"});

    auto error = Make(*slip, {}, {"betslip__error"});
    Make(*error, {}, {"betslip__error-icon"});
    Make<Label>(*error, "slip-error", {"betslip__error-text"});
    return slip;
}

} // namespace

// Calling it again on the same host finds the earlier pieces by name and reuses them, so the tree
// isn't doubled. A null host gives empty parts, whose missing root makes BindParts stop.
GameScreenParts GameScreenChrome::Build(Element* host, const GameScreenConfig* config)
{
    GameScreenParts parts;
    if (host == nullptr) return parts;
    // Declared outside the choice below so that the reference to it stays valid for the whole
    // function.
    const GameScreenConfig fallback;
    const GameScreenConfig& cfg = config != nullptr ? *config : fallback;

    // 1. The root, always classed, with the game's accent when it has one.
    parts.Root = FindOrMakeRoot(*host);
    Element& root = *parts.Root;
    root.AddClass(kRootClass);
    if (cfg.Identity.AccentClass && !cfg.Identity.AccentClass->empty())
        root.AddClass(*cfg.Identity.AccentClass);

    // 2. Header.
    parts.Header = BuildHeader(root);

    // 3. Stage area: each piece only when the layout lacks it, into the stage host.
    parts.StageHost = BindKit::Find(&root, kStageHostName);
    if (!parts.StageHost) parts.StageHost = Make(root, kStageHostName, {"game-screen__stage"});
    Element& stageHost = *parts.StageHost;
    parts.Readout = BindKit::Find(&root, kReadoutName);
    // ShowReadout decides just whether one is built: a readout already in the layout is returned
    // even when the flag is off.
    if (!parts.Readout && cfg.ShowReadout) parts.Readout = BuildReadout(stageHost);
    parts.Stage = BindKit::Find(&root, kStageName);
    if (!parts.Stage) parts.Stage = Make(stageHost, kStageName, {"game-stage"});
    // The banner and history go in after the stage and before the washes and sparks, so moving
    // these steps changes the order of the stage host's children.
    if (cfg.ShowResultBanner && !BindKit::Find(&root, kBannerName)) BuildBanner(stageHost);
    if (cfg.ShowHistoryStrip && !BindKit::Find(&root, kHistoryName)) BuildHistory(stageHost);
    parts.Wash = BindKit::Find(&root, kWashName);
    if (!parts.Wash) parts.Wash = Layer(stageHost, kWashName, {"game-screen__wash"});
    parts.LossWash = BindKit::Find(&root, kLossWashName);
    if (!parts.LossWash)
        parts.LossWash = Layer(stageHost, kLossWashName, {"game-screen__wash", "game-screen__wash--loss"});
    parts.Sparks = BindKit::Find(&root, kSparksName);
    if (!parts.Sparks) parts.Sparks = Layer(stageHost, kSparksName, {"game-screen__sparks"});

    // 4. Dock: the stage's controls, then the slip.
    parts.Dock = BindKit::Find(&root, kDockName);
    if (!parts.Dock) parts.Dock = Make(root, kDockName, {"game-screen__dock"});
    parts.Controls = BindKit::Find(&root, kControlsName);
    // Created before the slip, which puts the stage's controls ahead of it in a newly built dock.
    if (!parts.Controls) parts.Controls = Make(*parts.Dock, kControlsName, {"game-screen__controls"});
    // Unlike the readout, a slip the layout already has is left out of the parts when the flag is
    // off.
    if (cfg.ShowBetSlip) {
        parts.Slip = BindKit::Find(&root, kSlipName);
        if (!parts.Slip) parts.Slip = BuildSlip(*parts.Dock, cfg);
    }
    return parts;
}

} // namespace Casino::Client::Framework
