/*
 * Builds one sheet and reuses it for each round: Open shows a waiting row, Fill replaces it with
 * the answer, and Close takes the sheet down. Two classes carry its state, one for being up and
 * one for having entered; the second is added a step after the first on opening and removed a step
 * before it on closing. Late work is checked against shared state: _round tells whether an answer
 * belongs to the title, and the _opens counter whether a pending close is out of date.
 */
#include "GameKit/RoundCards/RoundProofSheet.h"

#include "App/Frame/SheetStack.h"
#include "Feel/Motion/MotionTokens.h"
#include "Models/FairnessRecords.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Casino::Games::RoundCards {

using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

std::string Upper(std::string_view text)
{
    std::string out(text);
    // The unsigned char parameter keeps toupper defined for bytes that are negative as plain char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

std::shared_ptr<Element> Box(std::string_view className)
{
    auto element = std::make_shared<Element>();
    element->AddClass(className);
    return element;
}

} // namespace

RoundProofSheet::RoundProofSheet(Element* host, std::shared_ptr<Client::Feel::MotionTokens> motion,
                                 ProofSheetWords words, std::shared_ptr<App::SheetStack> sheets)
    : _words(words), _prefix(words.Prefix), _motion(std::move(motion)),
      _sheets(sheets ? std::move(sheets) : std::make_shared<App::SheetStack>())
{
    _sheet = Box("sheet");
    _sheet->AddClass(_prefix + "__proof");
    auto scrim = Box("sheet__scrim");
    scrim->RegisterCallback<Platform::Ui::ClickEvent>([this](Platform::Ui::ClickEvent&) { Close(); });
    auto panel = Box("sheet__panel");
    panel->Add(Box("sheet__grabber"));
    _title = std::make_shared<Label>();
    _title->AddClass("sheet__title");
    panel->Add(_title);
    _body = Box("sheet__body");
    panel->Add(_body);
    auto footer = Box("sheet__footer");
    auto close = std::make_shared<Platform::Ui::Button>();
    for (const std::string_view name : {"btn", "btn--secondary", "is-last"})
        close->AddClass(name);
    auto closeLabel = std::make_shared<Label>("CLOSE");
    closeLabel->AddClass("btn__label");
    close->Add(closeLabel);
    _hooks.push_back(close->Clicked.Subscribe([this] { Close(); }));
    footer->Add(close);
    panel->Add(footer);
    _sheet->Add(scrim);
    _sheet->Add(panel);
    // Without a host the tree is still built and kept by _sheet, so the other methods work on it
    // though it has no parent.
    if (host != nullptr) host->Add(_sheet);
}

RoundProofSheet::~RoundProofSheet()
{
    // The handler registered in Open captures this, so its entry must go before the object does.
    _sheets->Unregister(_sheet.get());
}

std::string RoundProofSheet::Title() const
{
    return _title->Text();
}

std::string RoundProofSheet::RoundText(std::string_view tail) const
{
    return "This " + std::string(_words.Round) + std::string(tail);
}

void RoundProofSheet::AddRow(std::string_view key, const std::string& value)
{
    auto row = Box(_prefix + "__proof-row");
    auto keyLabel = std::make_shared<Label>(std::string(key));
    keyLabel->AddClass(_prefix + "__proof-key");
    // An empty value becomes the dash, so the row stays and shows that the field came without
    // content.
    auto valueLabel = std::make_shared<Label>(value.empty() ? std::string(kNoValue) : value);
    valueLabel->AddClass(_prefix + "__proof-value");
    row->Add(keyLabel);
    row->Add(valueLabel);
    _body->Add(row);
}

void RoundProofSheet::Open(int64_t roundNumber)
{
    _round = roundNumber;
    // A close scheduled before this opening holds the older count and will leave the sheet up.
    ++*_opens;
    _title->SetText(Upper(_words.Round) + " " + std::to_string(roundNumber));
    _body->Clear();
    AddRow("STATUS", "Fetching this " + std::string(_words.Round) + "'s published proof\u2026");
    _sheet->AddClass(kOpenClass);
    Element* sheet = _sheet.get();
    // The task captures the element rather than this, so it does not touch the RoundProofSheet
    // object when it runs.
    sheet->Schedule().Execute([sheet] { sheet->AddClass(kEnteredClass); }).StartingIn(kEnterDelayMs);
    _sheets->Register(sheet, [this] {
        Close();
        return true;
    });
}

void RoundProofSheet::Fill(int64_t roundNumber, const std::optional<Models::RoundFairness>& record)
{
    // Close leaves _round as it is, so an answer for that round arriving after the sheet is closed
    // still fills the body.
    if (roundNumber != _round) return;
    _body->Clear();
    if (!record) {
        // An empty record does not say whether the proof is missing or the fetch failed, so the
        // text names both.
        AddRow("NOT PUBLISHED",
               RoundText(" has no published proof, or it could not be fetched. Nothing about the " +
                         std::string(_words.Reveal) + " is being shown here that the server did not send."));
        return;
    }
    AddRow("ALGORITHM", record->Algo);
    AddRow("SEED HASH", record->SeedHash);
    AddRow("REVEALED SEED", record->ServerSeed);
    AddRow("CHAIN", std::to_string(record->ChainId) + std::string(kChainSeparator) +
                        std::to_string(record->ChainIndex));
    // Commitment and context rows are left out when empty, unlike the rows above, which then show
    // the dash.
    if (record->Commitment && !record->Commitment->empty()) AddRow("COMMITMENT", *record->Commitment);
    if (!record->Context.empty()) AddRow("CONTEXT", record->Context);
    AddRow("HOW TO CHECK",
           "Replay this " + std::string(_words.Round) +
               " on the public verifier with the seed above. This app shows the proof; it does not "
               "grade it.");
}

void RoundProofSheet::Close()
{
    Element* sheet = _sheet.get();
    _sheets->Unregister(sheet);
    sheet->RemoveClass(kEnteredClass);
    const float normal = _motion ? _motion->NormalMs() : 1.0f;
    // Casting NaN or infinity to an integer is undefined, so such a duration becomes 1 first. A
    // duration of 180.6 waits 180 ms, and 0 waits 1.
    const auto delay = static_cast<int64_t>(std::max(1.0f, std::isfinite(normal) ? normal : 1.0f));
    // Opened again meanwhile, the sheet stays up, even before its entry class is back.
    sheet->Schedule()
        .Execute([sheet, opens = _opens, at = *_opens] {
            // If the sheet closes at count 1 and opens again before the delay ends, the counter
            // reads 2 and the open class stays. The lambda shares ownership of the counter, so
            // reading it does not depend on this object.
            if (*opens == at && !sheet->HasClass(kEnteredClass)) sheet->RemoveClass(kOpenClass);
        })
        .StartingIn(delay);
}

} // namespace Casino::Games::RoundCards
