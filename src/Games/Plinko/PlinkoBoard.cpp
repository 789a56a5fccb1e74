/*
 * Maps risks and board sizes to text: lower-case words for the wire and for keys, short capitals
 * for display. Low is the fallback in both directions, so unrecognised text or an unlisted enum
 * value gives Low, not an error.
 */
#include "Games/Plinko/PlinkoBoard.h"

namespace Casino::Games::Plinko {

std::string_view PlinkoBoard::ToWire(PlinkoRisk risk)
{
    switch (risk) {
    case PlinkoRisk::Medium:
        return "medium";
    case PlinkoRisk::High:
        return "high";
    case PlinkoRisk::Low:
        break;
    }
    return "low";
}

PlinkoRisk PlinkoBoard::FromWire(std::optional<std::string_view> text)
{
    // An empty optional equals no text, so a missing value fails both tests.
    if (text == "medium") return PlinkoRisk::Medium;
    if (text == "high") return PlinkoRisk::High;
    return PlinkoRisk::Low;
}

std::string_view PlinkoBoard::Label(PlinkoRisk risk)
{
    switch (risk) {
    case PlinkoRisk::Medium:
        return "MED";
    case PlinkoRisk::High:
        return "HIGH";
    case PlinkoRisk::Low:
        break;
    }
    return "LOW";
}

std::string PlinkoBoard::Name(int32_t rows, PlinkoRisk risk)
{
    return std::to_string(rows) + " ROWS \u00B7 " + std::string(Label(risk));
}

std::string PlinkoBoard::Key(int32_t rows, PlinkoRisk risk, int32_t bucket)
{
    // Built on the wire word, not the label, so rewording the display leaves existing keys valid.
    return std::to_string(rows) + ":" + std::string(ToWire(risk)) + ":" + std::to_string(bucket);
}

} // namespace Casino::Games::Plinko
