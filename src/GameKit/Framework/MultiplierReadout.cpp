/*
 * Builds a multiplier binding by looking its elements up by name, keeping weak references so that
 * it does not keep them alive.
 */
#include "GameKit/Framework/MultiplierReadout.h"

#include "GameKit/Framework/BindKit.h"
#include "Platform/Ui/Controls/Label.h"

#include <string>

namespace Casino::Client::Framework {

std::shared_ptr<MultiplierReadout> MultiplierReadout::Bind(Platform::Ui::Element* panelRoot,
                                                           std::string_view readoutName,
                                                           std::optional<std::string_view> statusName)
{
    auto readout = std::make_shared<MultiplierReadout>();
    readout->_root = BindKit::Find(panelRoot, readoutName);
    // The search starts at panelRoot, not at the element found above; for "mult" it asks for
    // "mult-value".
    readout->_value =
        BindKit::Find<Platform::Ui::Label>(panelRoot, std::string(readoutName) + std::string(kValueSuffix));
    if (statusName) readout->_status = BindKit::Find<Platform::Ui::Label>(panelRoot, *statusName);
    return readout;
}

} // namespace Casino::Client::Framework
