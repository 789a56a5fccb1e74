#include "App/AppRoot.h"

namespace Casino::App {

namespace {

AppRoot*& CurrentRoot()
{
    static AppRoot* root = nullptr;
    return root;
}

} // namespace

AppRoot::AppRoot()
{
    if (CurrentRoot() == nullptr) CurrentRoot() = this;
}

AppRoot::~AppRoot()
{
    if (CurrentRoot() == this) CurrentRoot() = nullptr;
}

AppRoot* AppRoot::Current()
{
    return CurrentRoot();
}

} // namespace Casino::App
