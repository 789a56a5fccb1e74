#pragma once

#include "Platform/Ui/Style/StyleValues.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {
class StyleSheet;
struct DeclarationBlock;
} // namespace Platform::Ui

namespace Platform::Ui::detail {

// Custom properties ("--name" -> text with var() already substituted); shared down the tree
// until an element declares its own.
using CustomProperties = std::map<std::string, std::string, std::less<>>;

struct RunningTransition
{
    PropertyId Id = PropertyId::Count;
    StyleValue From;
    StyleValue To;
    int64_t StartMs = 0;
    float DelayMs = 0;
    float DurationMs = 0;
    Easing Curve;
};

struct MatchedBlock
{
    const DeclarationBlock* Block = nullptr;
    const StyleSheet* Sheet = nullptr; // for error lines
};

// The style engine's per-element state.
struct StyleData
{
    bool Resolved = false; // false until the first resolution (which never transitions)

    // What the matched rules were computed for; equal keys and an unchanged parent context
    // mean the cached match still holds.
    bool MatchValid = false;
    uint32_t MatchInputsVersion = 0; // the element's name, classes and sheets as they were
    PseudoState Pseudo = PseudoState::None;
    // Held, so that no other sheet takes the address the matched blocks point into.
    std::vector<std::shared_ptr<const StyleSheet>> OwnSheets;
    uint64_t ParentContext = 0;
    uint64_t Context = 0; // changes whenever this element's match inputs (or its ancestors') change
    // Cascade order, lowest priority first; one list shared by every element that matched the same
    // way in a pass, so an element taking a shared match copies nothing.
    std::shared_ptr<const std::vector<MatchedBlock>> Matched;
    bool MatchedCustom = false; // some matched block declares custom properties

    std::shared_ptr<const CustomProperties> Custom;

    std::vector<RunningTransition> Transitions;
    bool Registered = false; // in the engine's list of elements with running transitions
};

} // namespace Platform::Ui::detail
