/*
 * Gives the whole process one SheetStack and passes each static call on to it. The stack is
 * created on first use, and Shared hands out the same object, so entries made through either way
 * end up together.
 */
#include "App/Frame/ModalStack.h"

#include <utility>

namespace Casino::App {

SheetStack& ModalStack::Process()
{
    static SheetStack stack;
    return stack;
}

std::shared_ptr<SheetStack> ModalStack::Shared()
{
    // Aliasing, owning nothing: the process's stack outlives every screen that holds it.
    return std::shared_ptr<SheetStack>(std::shared_ptr<void>(), &Process());
}

void ModalStack::Register(Platform::Ui::Element* anchor, DismissFunction dismiss)
{
    Process().Register(anchor, std::move(dismiss));
}

void ModalStack::Unregister(const Platform::Ui::Element* anchor)
{
    Process().Unregister(anchor);
}

bool ModalStack::Dismiss()
{
    return Process().Dismiss();
}

void ModalStack::Prune()
{
    Process().Prune();
}

std::size_t ModalStack::Count()
{
    return Process().Count();
}

Platform::Ui::Element* ModalStack::Top()
{
    return Process().Top();
}

void ModalStack::ResetForTests()
{
    // Assigns into the existing object, so pointers from Shared stay valid and see the emptied
    // stack.
    Process() = SheetStack{};
}

} // namespace Casino::App
