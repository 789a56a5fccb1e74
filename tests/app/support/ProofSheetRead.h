#pragma once
// Reads a card table's round proof sheet as the player sees it: the sheet open over the table,
// its title and the value of one of its rows, found by their classes and texts.

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Casino::AppLevel {

// The proof sheet (class "<prefix>__proof") open over the table whose root is named root; null
// when none is open.
[[nodiscard]] inline Platform::Ui::Element* OpenProofSheet(const AppFixture& app, std::string_view root,
                                                           std::string_view prefix)
{
    Platform::Ui::Element* table = app.Find(root);
    if (table == nullptr) return nullptr;
    for (Platform::Ui::Element* sheet :
         table->Query<Platform::Ui::Element>({}, std::string(prefix) + "__proof"))
        if (sheet->HasClass("is-open")) return sheet;
    return nullptr;
}

[[nodiscard]] inline std::string ProofTitle(Platform::Ui::Element& sheet)
{
    const auto* title = sheet.Q<Platform::Ui::Label>({}, "sheet__title");
    return title != nullptr ? title->Text() : std::string();
}

// The value shown beside the key (a row's "<prefix>__proof-key" label); empty when the sheet has
// no such row yet.
[[nodiscard]] inline std::string ProofValue(Platform::Ui::Element& sheet, std::string_view prefix,
                                            std::string_view key)
{
    for (const auto* label : sheet.Query<Platform::Ui::Label>({}, std::string(prefix) + "__proof-key")) {
        if (label->Text() != key || label->Parent() == nullptr) continue;
        const auto* value =
            label->Parent()->Q<Platform::Ui::Label>({}, std::string(prefix) + "__proof-value");
        return value != nullptr ? value->Text() : std::string();
    }
    return {};
}

// The round the provably-fair sheet over the table whose root is named root names as last
// settled ("#12"), once the sheet has entered; empty while it is not open, still entering or
// names no round.
[[nodiscard]] inline std::string FairnessSettledRound(const AppFixture& app, std::string_view root)
{
    Platform::Ui::Element* table = app.Find(root);
    Platform::Ui::Element* layer = table != nullptr ? table->Parent() : nullptr;
    Platform::Ui::Element* sheet =
        layer != nullptr ? layer->Q<Platform::Ui::Element>({}, "fairness") : nullptr;
    if (sheet == nullptr || !sheet->HasClass("is-entered")) return {};
    for (const auto* key : sheet->Query<Platform::Ui::Label>({}, "fairness__key")) {
        if (key->Text() != "Last settled round" || key->Parent() == nullptr) continue;
        const auto* value = key->Parent()->Q<Platform::Ui::Label>({}, "fairness__value");
        return value != nullptr ? value->Text() : std::string();
    }
    return {};
}

// The round id a round control answered with (the round now open).
[[nodiscard]] inline int64_t ControlRound(const Net::JsonValue& answer)
{
    return answer["roundId"].AsLong(0);
}

} // namespace Casino::AppLevel
