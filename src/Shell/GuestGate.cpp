/*
 * Tells whether the player is a guest and passes sign-in and register presses to the application
 * root, naming the tab that asked. The root is looked up at each press, so one made while there is
 * none does nothing.
 */
#include "Shell/GuestGate.h"

#include "App/AppRoot.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Controls/Button.h"

namespace Casino::Shell {

bool GuestGate::IsGuest()
{
    App::AppRoot* root = App::AppRoot::Current();
    if (root == nullptr) return false;
    const auto tokens = root->Tokens();
    return tokens == nullptr || !tokens->HasSession();
}

std::vector<Platform::Subscription> GuestGate::Wire(Platform::Ui::Element* signIn,
                                                    Platform::Ui::Element* registerButton, ShellTab tab)
{
    std::vector<Platform::Subscription> wiring;
    // The cast gives null both for a null element and for one that is not a button; either is left
    // unwired.
    if (auto* button = dynamic_cast<Platform::Ui::Button*>(signIn))
        wiring.push_back(button->Clicked.Subscribe([tab] { SignIn(tab); }));
    if (auto* button = dynamic_cast<Platform::Ui::Button*>(registerButton))
        wiring.push_back(button->Clicked.Subscribe([tab] { Register(tab); }));
    return wiring;
}

void GuestGate::SignIn(ShellTab tab)
{
    if (App::AppRoot* root = App::AppRoot::Current()) root->RequestSignInForTab(tab, App::AuthMode::Login);
}

void GuestGate::Register(ShellTab tab)
{
    if (App::AppRoot* root = App::AppRoot::Current()) root->RequestSignInForTab(tab, App::AuthMode::Register);
}

} // namespace Casino::Shell
