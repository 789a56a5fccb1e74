#pragma once

#include "Wallet/QrCode.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Platform::Ui {
class Element;
class MeshGenerationContext;
} // namespace Platform::Ui

namespace Casino::Wallet {

// Paints the current QR code into one element as flat rectangles: dark modules in the
// element's resolved text colour, a four-module quiet zone, whole-unit modules, centred. Light
// modules are not painted, so the element's background shows through. UI thread.
class QrView
{
public:
    static constexpr QrEcc kLevel = QrEcc::Medium;
    static constexpr int kQuietModules = 4;
    // Rectangles per mesh: four vertices each keeps a batch inside 16-bit indices.
    static constexpr std::size_t kMaxQuadsPerMesh = 16000;

    // A missing element makes the view inert.
    explicit QrView(std::shared_ptr<Platform::Ui::Element> element);
    ~QrView();
    QrView(const QrView&) = delete;
    QrView& operator=(const QrView&) = delete;

    // Encodes the payload, keeps the result (none on failure) and repaints; whether a code came out.
    bool Show(std::string_view payload);
    void Clear();
    [[nodiscard]] const std::optional<QrCode>& Code() const { return *_code; }

private:
    static void Paint(Platform::Ui::MeshGenerationContext& context, const QrCode& code);
    void Repaint() const;

    std::shared_ptr<Platform::Ui::Element> _element;
    // Shared with the painter, which may run as long as the element lives.
    std::shared_ptr<std::optional<QrCode>> _code = std::make_shared<std::optional<QrCode>>();
    uint64_t _painter = 0;
};

} // namespace Casino::Wallet
