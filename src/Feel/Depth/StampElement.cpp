#include "Feel/Depth/StampElement.h"

namespace Casino::Client::Feel {

StampElement::StampElement()
    : _word(std::make_shared<Platform::Ui::Label>()), _value(std::make_shared<Platform::Ui::Label>())
{
    AddClass(BaseClass);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    _word->AddClass("stamp__word");
    _word->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    _value->AddClass("stamp__value");
    _value->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Add(_word);
    Add(_value);
}

void StampElement::Land(std::string_view word, std::string_view value, std::string_view registerClass)
{
    _word->SetText(std::string(word));
    _value->SetText(std::string(value));
    for (const std::string_view r : Registers)
        if (r != registerClass) RemoveClass(r);
    if (!registerClass.empty()) AddClass(registerClass);
    // Out now and back on the next tick, so the landing transition plays again every time.
    RemoveClass(LandedClass);
    if (_landing) _landing->Cancel();
    _landing = Schedule().Execute([this] { AddClass(LandedClass); });
}

void StampElement::Hide()
{
    // A landing still waiting for its tick would bring the stamp back after it was hidden.
    if (_landing) {
        _landing->Cancel();
        _landing.reset();
    }
    RemoveClass(LandedClass);
}

} // namespace Casino::Client::Feel
