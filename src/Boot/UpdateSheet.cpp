/*
 * Builds the element tree of the update sheet from a manifest: a scrim and a panel with a title, a
 * body and a footer of one or two buttons. The manifest's mandatory flag decides the title, the
 * captions, whether a Later button exists and what a tap on the scrim does. Clicks go straight to
 * the two callbacks passed in; the sheet itself neither closes nor opens a link. After Build,
 * ShowDownloadStarted rewrites the two labels whose pointers were kept.
 */
#include "App/Frame/SheetParts.h"
#include "Boot/UpdateCheck.h"
#include "Platform/Core/Text.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"
#include "ShellKit/ReduceMotion.h"
#include "ShellKit/SafeArea.h"

#include <string>
#include <utility>

namespace Casino::Boot {

using App::SheetParts;

std::string UpdateCheck::Sheet::DefaultLine(const VersionManifest& manifest)
{
    return "Version " + manifest.Version +
           (manifest.Mandatory ? " is required to keep playing." : " is ready to install.");
}

std::unique_ptr<UpdateCheck::Sheet> UpdateCheck::Sheet::Build(const VersionManifest& manifest,
                                                              std::string_view installedName,
                                                              std::function<void()> onUpdate,
                                                              std::function<void()> onLater)
{
    auto sheet = std::make_unique<Sheet>();
    auto root = SheetParts::Box(kSheetName, {"sheet", "theme-root"});
    root->SetPickingMode(Platform::Ui::PickingMode::Position);
    if (manifest.Mandatory) root->AddClass("sheet--mandatory");

    auto scrim = SheetParts::Box(kScrimName, {"sheet__scrim"});
    // A mandatory sheet's scrim still takes the tap, so nothing behind the sheet reacts.
    scrim->RegisterCallback<Platform::Ui::PointerDownEvent>(
        [mandatory = manifest.Mandatory, onLater](Platform::Ui::PointerDownEvent& e) {
            e.StopPropagation();
            // A scrim tap on an optional sheet has the same effect as the Later button. Calling an
            // empty std::function throws, so an optional sheet needs a real onLater.
            if (!mandatory) onLater();
        });
    root->Add(scrim);

    auto panel = SheetParts::Box(kPanelName, {"sheet__panel"});
    panel->Add(SheetParts::Box({}, {"sheet__grabber"}));
    panel->Add(
        SheetParts::Text(std::string(manifest.Mandatory ? kTitleMandatory : kTitle), {"sheet__title"}));

    auto body = SheetParts::Box({}, {"sheet__body"});
    // Blank notes trim to nothing and fall back to DefaultLine, for example "Version 1.4.2 is
    // ready to install."
    const std::string_view notes = Platform::Text::Trim(manifest.Notes);
    auto line =
        SheetParts::Text(notes.empty() ? DefaultLine(manifest) : std::string(notes), {"t-body", "t-wrap"});
    // Non-owning: valid as long as the label stays in the tree that _root holds.
    sheet->_line = line.get();
    body->Add(line);
    body->Add(SheetParts::Text("You have " + std::string(installedName) + " \u00b7 new " + manifest.Version,
                               {"t-caption"}));
    panel->Add(body);

    auto footer = SheetParts::Box({}, {"sheet__footer"});
    if (!manifest.Mandatory) {
        auto later = SheetParts::CaptionButton(kLaterName, {"btn", "btn--ghost"}, std::string(kLater));
        // The scrim's handler captured its own copy of onLater, so the original can be moved away
        // here.
        SheetParts::Keep(*root, later->Clicked.Subscribe(std::move(onLater)));
        footer->Add(later);
    }
    auto update = SheetParts::CaptionButton(kUpdateName, {"btn", "btn--primary"},
                                            std::string(manifest.Mandatory ? kUpdateMandatory : kUpdate),
                                            &sheet->_updateLabel);
    SheetParts::Keep(*root, update->Clicked.Subscribe(std::move(onUpdate)));
    footer->Add(update);
    panel->Add(footer);
    (void)Shell::SafeArea::Mount(panel.get(), Shell::SafeEdge::Bottom, -1);
    root->Add(panel);
    Shell::ReduceMotion::ApplyTo(root.get());
    sheet->_root = std::move(root);
    return sheet;
}

void UpdateCheck::Sheet::ShowDownloadStarted()
{
    if (_updateLabel != nullptr) _updateLabel->SetText(std::string(kUpdateAgain));
    if (_line != nullptr) _line->SetText(std::string(kAfterDownload));
}

} // namespace Casino::Boot
