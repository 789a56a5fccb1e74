// zorvan-casino: the client. For now it shows a layout document (the toolkit gallery by default)
// in a phone-sized window, or headless with a screenshot where there is no display.
#include "Client/Feel/FeelGallery.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Desktop/LaunchOptions.h"
#include "Platform/Desktop/Launcher.h"
#include "Platform/Host/Application.h"
#include "Platform/Ui/Documents/UiSystem.h"

#include <iostream>
#include <string_view>
#include <vector>

namespace {
constexpr int kExitUsage = 2;

// The presentation kit's gallery pages need their art built in code once the document is shown:
// queued now, this runs in the first frame, after the launcher instantiated the document.
void BuildGalleryOnFirstFrame()
{
    Platform::MainThread::Post([] {
        auto* app = Platform::Host::Application::Current();
        if (app == nullptr) return;
        for (const auto& panel : app->Ui().PanelsInDrawOrder())
            (void)Casino::Client::Feel::Gallery::BuildAll(panel->Root());
    });
}
}  // namespace

int main(int argc, char** argv)
{
    using namespace Platform::Desktop;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const LaunchOptionsResult parsed = ParseLaunchOptions(args);
    if (!parsed.Options) {
        std::cerr << "zorvan-casino: " << parsed.Error << "\n" << LaunchOptionsUsage();
        return kExitUsage;
    }
    if (parsed.Options->ShowHelp) {
        std::cout << LaunchOptionsUsage();
        return 0;
    }
    if (Casino::Client::Feel::Gallery::IsGalleryDocument(parsed.Options->DocumentPath)) BuildGalleryOnFirstFrame();
    return Launcher::Run(*parsed.Options);
}
