/*
 * Shows a bottom sheet that explains how a game's outcomes can be checked, with content chosen by
 * the game and by what the server publishes. Open builds the frame with a placeholder, then
 * PopulateAsync picks one of the Render methods, which clear the body and refill it through small
 * row helpers. Rotation and round checks run from buttons in that body and end in new rows or a
 * verifier link. After a request the code asks Showing before it touches the sheet, since it may
 * have been closed meanwhile. LivePanels owns the panel until its sheet leaves the UI.
 */
#include "GameKit/Fairness/FairnessPanel.h"

#include "App/Frame/ModalStack.h"
#include "App/Frame/SheetParts.h"
#include "GameKit/Fairness/FairnessShield.h"
#include "Models/FairnessRecords.h"
#include "Models/GameKinds.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Host/Device.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"
#include "ShellKit/Icons.h"
#include "ShellKit/ReduceMotion.h"
#include "ShellKit/SafeArea.h"

#include <algorithm>
#include <initializer_list>

namespace Casino::Client::Fairness {

namespace {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

// Placeholder text that stays in the body until the first Render method clears it.
constexpr std::string_view kChecking = "Checking what this game publishes...";
constexpr std::string_view kRoundLede =
    "Every round draws from a seed fixed inside a hash chain whose head was published before the "
    "first round ever ran. Each round reveals its seed at settlement, and it hashes back into that head.";
constexpr std::string_view kRoundNote =
    "Play a round: the moment it settles, its seed is revealed here for you to check. You can also "
    "open the verifier and paste any settled round's values yourself.";
constexpr std::string_view kInstantLede =
    "Your bets draw from a server seed the server committed to by hash before you played, mixed with "
    "a client seed you control and a nonce that counts your bets. Rotate the seed to reveal the old "
    "one and check every bet made under it.";
// Shown in several cases: no REST client, no chain for a player who is not signed in, seeds that
// could not be read, and seeds or a rotation reported as not configured.
constexpr std::string_view kDormantNote =
    "Fairness verification is being enabled for this game. Until it is, outcomes are still drawn by a "
    "cryptographic RNG on the server - the client never decides a result.";
constexpr std::string_view kSeatedArenaNote =
    "Provably-fair verification is not enabled for this game type yet. Seated and live-arena games are "
    "outside the first fairness release. Outcomes are still drawn by a cryptographic RNG on the server.";
constexpr std::string_view kCryptoNote =
    "Crypto Prediction settles on a public price observation, so its fairness is the sealed "
    "instruction and the published price tape rather than a seed you replay on your own device.";

// The panels whose sheets are open: each stays alive until its sheet leaves the UI.
std::vector<std::shared_ptr<FairnessPanel>>& LivePanels()
{
    static std::vector<std::shared_ptr<FairnessPanel>> panels;
    return panels;
}

std::shared_ptr<Element> Make(std::initializer_list<std::string_view> classes)
{
    auto e = std::make_shared<Element>();
    for (const std::string_view name : classes)
        e->AddClass(name);
    return e;
}

std::shared_ptr<Label> Text(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>(std::move(text));
    for (const std::string_view name : classes)
        label->AddClass(name);
    return label;
}

// Plain digits without grouping, because the same text goes into rows and into the verifier's
// query.
std::string Invariant(int64_t value)
{
    return std::to_string(value);
}

} // namespace

// The host must be non-null and owned by a shared_ptr, since the panel keeps only a weak reference
// to it. Sign-in is asked once, here: a player who signs in while the sheet is open gets the
// signed-in view only on the next Open.
FairnessPanel::FairnessPanel(Element* host, std::shared_ptr<const FairnessContext> context,
                             const FairnessClients& clients)
    : _host(host->weak_from_this()), _context(std::move(context)), _api(clients.Api),
      _signedIn(clients.SignedIn())
{
}

FairnessPanel::~FairnessPanel() = default;

std::shared_ptr<FairnessPanel> FairnessPanel::Open(Element* host,
                                                   std::shared_ptr<const FairnessContext> context,
                                                   const FairnessClients& clients)
{
    if (host == nullptr || !context) return nullptr;
    // One sheet per host: an older one goes at once.
    if (Element* older = host->Q<Element>({}, kSheetClass)) {
        // Unregistering has to be explicit: the old sheet's detach handler lets go of its panel
        // but does not touch the modal stack.
        App::ModalStack::Unregister(older);
        older->RemoveFromHierarchy();
    }
    auto panel = std::make_shared<FairnessPanel>(host, std::move(context), clients);
    // The list takes ownership before the sheet is built, because the callbacks below hold the
    // panel weakly and the caller is free to ignore the returned pointer.
    LivePanels().push_back(panel);
    panel->BuildSheet();
    panel->ClearBody();
    panel->Note(std::string(kChecking));
    panel->PopulateAsync().Forget("[fairness] populate");
    return panel;
}

void FairnessPanel::BuildSheet()
{
    const auto host = _host.lock();
    // Every sheet root carries the theme, like the app-level sheets.
    auto sheet = Make({"sheet", kSheetClass, "theme-root"});
    auto scrim = Make({"sheet__scrim"});
    // Callbacks capture this weak pointer so that they do not prolong the panel's life; LivePanels
    // decides that.
    const std::weak_ptr<FairnessPanel> weak = weak_from_this();
    scrim->RegisterCallback<Platform::Ui::PointerDownEvent>([weak](auto&) {
        if (const auto self = weak.lock()) self->Close();
    });
    sheet->Add(scrim);

    auto panel = Make({"sheet__panel", "fairness__panel"});
    panel->Add(Make({"sheet__grabber"}));
    auto header = Make({"fairness__header"});
    auto icon = Make({"icon", "fairness__shield"});
    Shell::Icons::Apply(icon.get(), Shell::IconGlyph::Shield);
    header->Add(icon);
    header->Add(Text("Provably fair", {"sheet__title", "fairness__title"}));
    panel->Add(header);
    auto scroll = std::make_shared<Platform::Ui::ScrollView>(Platform::Ui::ScrollViewMode::Vertical);
    scroll->AddClass("fairness__scroll");
    panel->Add(scroll);
    Element* content = scroll->ContentContainer();
    // Rows go into the scroll view's content, or into the scroll view itself if it offers no
    // content container.
    _body = content != nullptr ? content->weak_from_this() : scroll->weak_from_this();
    auto footer = Make({"sheet__footer", "fairness__footer"});
    auto close = std::make_shared<Button>();
    close->AddClass("btn");
    close->AddClass("btn--secondary");
    close->Add(Text("Close", {"btn__label"}));
    // Kept apart from the body's subscriptions, which ClearBody drops on each render; the Close
    // button has to work across all of them.
    _frameWiring.push_back(close->Clicked.Subscribe([weak] {
        if (const auto self = weak.lock()) self->Close();
    }));
    footer->Add(close);
    panel->Add(footer);
    sheet->Add(panel);
    (void)Shell::SafeArea::Mount(panel.get(), Shell::SafeEdge::Bottom, -1);

    // However the sheet leaves the UI (closed, replaced, its layer gone), its panel goes with it.
    sheet->RegisterCallback<Platform::Ui::DetachFromPanelEvent>([weak](auto&) {
        // The locked pointer keeps the panel alive while its list entry is erased, so it is
        // destroyed only after the erase has finished.
        if (const auto self = weak.lock()) std::erase(LivePanels(), self);
    });
    // Only a weak reference: the host's tree owns the sheet. It is set before the sheet is added,
    // so the panel already knows its sheet when it enters the tree.
    _sheet = sheet;
    host->Add(sheet);
    App::ModalStack::Register(sheet.get(), [weak] {
        if (const auto self = weak.lock()) self->Close();
        // The back key counts as handled even if the panel is already gone.
        return true;
    });
    Shell::ReduceMotion::ApplyTo(sheet.get());
    // The sheet opens in two steps: "is-open" now and "is-entered" after a short delay, so that
    // the styles have a starting state to animate from.
    sheet->AddClass("is-open");
    const std::weak_ptr<Element> weakSheet = sheet;
    sheet->Schedule()
        .Execute([weakSheet, weak] {
            const auto self = weak.lock();
            const auto s = weakSheet.lock();
            // A Close within the delay has already reset the sheet reference, and the entrance is
            // then skipped.
            if (self && s && self->IsOpen()) s->AddClass("is-entered");
        })
        .StartingIn(kEnterDelayMs);
}

// Forgets the sheet before it starts to leave. From then on Showing is false, so replies that
// arrive during the exit change nothing, and a second Close returns early. The panel itself lives
// on until the sheet detaches.
void FairnessPanel::Close()
{
    const auto sheet = _sheet.lock();
    _sheet.reset();
    if (!sheet) return;
    App::ModalStack::Unregister(sheet.get());
    App::SheetParts::Leave(*sheet, kRemoveDelayMs);
}

bool FairnessPanel::IsOpen() const
{
    return !_sheet.expired();
}

Element* FairnessPanel::Sheet() const
{
    return _sheet.lock().get();
}

Element* FairnessPanel::Body() const
{
    return _body.lock().get();
}

// Stricter than IsOpen, which only asks whether the sheet object still exists and was not closed:
// the sheet must also be attached to the UI.
bool FairnessPanel::Showing() const
{
    const auto sheet = _sheet.lock();
    return sheet && sheet->IsAttached();
}

// Goes from the most specific answer to the most general: fixed notes for games outside the
// scheme, then the round chain, then the player's own seeds, and the dormant note when none
// applies. The first two need no request.
Platform::Task<> FairnessPanel::PopulateAsync()
{
    // Holds the panel across the awaits, since the sheet may detach and LivePanels let go of it
    // while a request is running.
    const auto self = shared_from_this();
    const std::string slug = _context->Slug;
    if (FairnessShieldSeatedOrArena(slug)) {
        RenderSeatedArena();
        co_return;
    }
    if (slug == FairnessShield::kCryptoSlug) {
        RenderCrypto();
        co_return;
    }
    if (!_api) {
        RenderDormant();
        co_return;
    }
    std::optional<Models::FairnessChain> chain;
    // Games that cannot have a chain skip this request and go on to the seeds.
    if (Models::GameKinds::MayHaveRoundChain(slug)) {
        try {
            chain = co_await _api->GetFairnessChainAsync(slug);
        } catch (const Net::ApiException&) {
            // A failed chain request counts as "no chain", so the player's seeds are still tried;
            // a cancelled one ends the work without drawing anything.
            chain.reset();
        } catch (const Platform::OperationCanceledException&) {
            co_return;
        }
    }
    if (!Showing()) co_return;
    if (chain) {
        RenderRound(*chain);
        co_return;
    }
    // The seeds belong to a player's account, so they are not requested without a sign-in.
    if (!_signedIn) {
        RenderDormant();
        co_return;
    }
    std::optional<Models::InstantSeeds> seeds;
    try {
        seeds = co_await _api->GetInstantSeedsAsync();
    } catch (const Net::ApiException&) {
        seeds.reset();
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    if (!Showing()) co_return;
    if (seeds && seeds->Configured)
        RenderInstant(*seeds);
    else
        RenderDormant();
}

// Lists the chain's commitment and then one of two endings: the last settled round with a button
// to check it, or, before a round has settled in this layer, a note and the bare verifier.
void FairnessPanel::RenderRound(const Models::FairnessChain& chain)
{
    ClearBody();
    Lede(std::string(kRoundLede));
    Field("Algorithm", std::string(kAlgorithm), false);
    Field("Chain commitment (published first)", chain.Commitment, true);
    if (chain.Length > 0) Field("Rounds in this chain", Invariant(chain.Length), false);
    Field("Next round index", Invariant(chain.NextIndex), false);
    // Before the layer has seen a round open there is no hash; the empty text makes Field leave
    // the row out.
    Field("This round's seed hash", _context->CurrentSeedHash.value_or(""), true);
    Divider();
    const std::weak_ptr<FairnessPanel> weak = weak_from_this();
    if (const std::optional<int64_t> id = _context->LastSettledRoundId) {
        Field("Last settled round", "#" + Invariant(*id), false);
        Field("Its revealed seed", _context->LastRevealedSeed.value_or(""), true);
        Action(
            "Verify round #" + Invariant(*id),
            [weak, id = *id] {
                if (const auto self = weak.lock())
                    self->VerifyRoundAsync(id).Forget("[fairness] verify round");
            },
            false);
        return;
    }
    Note(std::string(kRoundNote));
    Action(
        "Open the verifier", [] { OpenLink(BuildUrl()); }, false);
}

void FairnessPanel::RenderInstant(const Models::InstantSeeds& seeds)
{
    ClearBody();
    Lede(std::string(kInstantLede));
    Field("Algorithm", std::string(kAlgorithm), false);
    Field("Server seed hash (committed)", seeds.ServerSeedHash.value_or(""), true);
    Field("Your client seed", seeds.ClientSeed.value_or(""), true);
    // The row depends on whether a nonce was sent, not on its value, so a fresh seed with nonce 0
    // still shows its count.
    if (seeds.HasNonce) Field("Bets under this seed (nonce)", Invariant(seeds.Nonce), false);
    Divider();
    const std::weak_ptr<FairnessPanel> weak = weak_from_this();
    // Stays enabled while a rotation is in flight: each rotation draws its own answer.
    Action(
        "Rotate seed (reveals the current one)",
        [weak] {
            if (const auto self = weak.lock()) self->RotateAsync().Forget("[fairness] rotate");
        },
        false);
    Action(
        "Open the verifier", [] { OpenLink(BuildUrl()); }, true);
}

void FairnessPanel::RenderDormant()
{
    ClearBody();
    Note(std::string(kDormantNote));
    Action(
        "How this works", [] { OpenLink(BuildUrl()); }, true);
}

void FairnessPanel::RenderSeatedArena()
{
    ClearBody();
    Note(std::string(kSeatedArenaNote));
}

void FairnessPanel::RenderCrypto()
{
    ClearBody();
    Note(std::string(kCryptoNote));
}

// Asks for a new server seed and redraws the body with the new commitment, followed by the seed
// just revealed. On an API error the present content stays and a note with the error code is added
// below it.
Platform::Task<> FairnessPanel::RotateAsync()
{
    const auto self = shared_from_this();
    if (!_api) co_return;
    Models::SeedRotation rotation;
    try {
        rotation = co_await _api->RotateInstantSeedAsync();
    } catch (const Net::ApiException& error) {
        if (!Showing()) co_return;
        const std::string code = error.Code().empty() ? std::string("error") : error.Code();
        Note("That did not go through (" + code + "). Your seed was not changed.");
        co_return;
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    if (!Showing()) co_return;
    if (!rotation.Configured) {
        RenderDormant();
        co_return;
    }
    // Has to come before the revealed seed is added, because RenderInstant clears the body and
    // would wipe those rows.
    if (rotation.Current && rotation.Current->Configured) RenderInstant(*rotation.Current);
    if (const std::optional<Models::RevealedSeed>& revealed = rotation.Revealed) {
        Divider();
        Field("Revealed server seed", revealed->ServerSeed, true);
        // The nonce is a count here: with 5, the bets covered are nonces 0 to 4.
        Field("Bets it covered (nonces 0..n-1)", Invariant(revealed->Nonce), false);
        // Copied into the button's action, as the rotation ends with this coroutine. Nonce 0
        // starts the verifier at the first bet under the seed.
        const QueryPairs pairs{
            {"seed", revealed->ServerSeed}, {"clientSeed", revealed->ClientSeed}, {"nonce", "0"}};
        Action(
            "Verify a bet under this seed", [pairs] { OpenLink(BuildUrl(pairs)); }, false);
    }
}

// Fetches the round's proof and opens the verifier filled in with it. Without a client or a proof
// the verifier opens empty, so the button still leads somewhere.
Platform::Task<> FairnessPanel::VerifyRoundAsync(int64_t roundId)
{
    const auto self = shared_from_this();
    if (!_api) {
        OpenLink(BuildUrl());
        co_return;
    }
    std::optional<Models::RoundFairness> proof;
    try {
        proof = co_await _api->GetRoundFairnessAsync(_context->Slug, roundId);
    } catch (const Net::ApiException&) {
        proof.reset();
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // A player who closed the sheet while waiting should not be sent to a browser afterwards.
    if (!Showing()) co_return;
    if (!proof) {
        OpenLink(BuildUrl());
        co_return;
    }
    // Seed and hash come from the fetched proof rather than from the context, which may describe
    // another round by now.
    OpenLink(BuildUrl({{"slug", proof->GameSlug},
                       {"roundId", Invariant(roundId)},
                       {"seed", proof->ServerSeed},
                       {"hash", proof->SeedHash}}));
}

// Drops the click subscriptions along with the buttons they belong to, so the list does not grow
// with each render.
void FairnessPanel::ClearBody()
{
    _bodyWiring.clear();
    if (const auto body = _body.lock()) body->Clear();
}

void FairnessPanel::Lede(const std::string& text)
{
    if (const auto body = _body.lock()) body->Add(Text(text, {"t-body", "fairness__lede"}));
}

void FairnessPanel::Note(const std::string& text)
{
    if (const auto body = _body.lock()) body->Add(Text(text, {"t-body", "fairness__note"}));
}

void FairnessPanel::Field(const std::string& key, const std::string& value, bool mono)
{
    const auto body = _body.lock();
    // An empty value draws no row at all, which lets callers pass optional facts as empty text
    // instead of testing them first.
    if (!body || value.empty()) return;
    auto row = Make({"fairness__row"});
    row->Add(Text(key, {"t-caption", "fairness__key"}));
    auto shown = Text(mono ? MonoLines(value) : value, {"fairness__value"});
    if (mono) shown->AddClass("fairness__value--mono");
    row->Add(shown);
    body->Add(row);
}

void FairnessPanel::Divider()
{
    if (const auto body = _body.lock()) body->Add(Make({"fairness__divider"}));
}

void FairnessPanel::Action(const std::string& label, std::function<void()> action, bool secondary)
{
    const auto body = _body.lock();
    // Checked before anything is built, so no subscription is stored for a button that would have
    // no place.
    if (!body) return;
    auto button = std::make_shared<Button>();
    button->AddClass("btn");
    button->AddClass(secondary ? "btn--ghost" : "btn--primary");
    button->AddClass("fairness__action");
    button->Add(Text(label, {"btn__label"}));
    _bodyWiring.push_back(button->Clicked.Subscribe(std::move(action)));
    body->Add(button);
}

void FairnessPanel::OpenLink(const std::string& url)
{
    (void)Platform::Host::Device::OpenUrl(url);
}

// Pairs with an empty value are left out, and the separator follows what was actually written:
// seed "ab", an empty clientSeed and nonce "0" give "?seed=ab&nonce=0". Only values are escaped,
// so keys must be plain names. Without an active configuration the link is just the verifier path.
std::string FairnessPanel::BuildUrl(const QueryPairs& pairs)
{
    const auto config = Net::ApiConfig::Active();
    std::string url = config ? config->Url(kVerifierPath) : std::string(kVerifierPath);
    bool first = true;
    for (const auto& [key, value] : pairs) {
        if (value.empty()) continue;
        url += first ? '?' : '&';
        first = false;
        url += key;
        url += '=';
        url += EscapeQuery(value);
    }
    return url;
}

std::string FairnessPanel::MonoLines(std::string_view value)
{
    // Short values, the empty one included, return here, so the line count below is at least 2.
    // Text that already has spaces or line breaks can wrap by itself and stays as it is.
    if (value.size() <= kMonoLine || value.find_first_of(" \n") != std::string_view::npos)
        return std::string(value);
    // As few lines as fit, of even length: a 40-character seed reads 20 over 20, not 32 over 8.
    const std::size_t lines = (value.size() + kMonoLine - 1) / kMonoLine;
    // Both divisions round up. With 32 to a line, 65 characters need 3 lines of width 22, giving
    // 22, 22 and 21; the width cannot exceed the line limit.
    const std::size_t width = (value.size() + lines - 1) / lines;
    std::string out;
    out.reserve(value.size() + lines);
    for (std::size_t at = 0; at < value.size(); at += width) {
        if (at > 0) out += '\n';
        out += value.substr(at, width);
    }
    return out;
}

// Percent-encodes the UTF-8 or other bytes one at a time, leaving letters, digits and "-._~" as
// they are: a space becomes "%20", a plus sign "%2B", and the two bytes C3 A9 become "%C3%A9".
std::string FairnessPanel::EscapeQuery(std::string_view value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // Where char is signed, bytes from 0x80 up would be negative and the table index below
        // would fall outside it.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
            continue;
        }
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    return out;
}

// Forwards to the shield's own rule, so the sheet and the shield sort games the same way.
bool FairnessPanel::FairnessShieldSeatedOrArena(std::string_view slug)
{
    return FairnessShield::IsSeatedOrArena(slug);
}

} // namespace Casino::Client::Fairness
