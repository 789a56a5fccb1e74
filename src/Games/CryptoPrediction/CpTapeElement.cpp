/*
 * Draws recent price rounds as a line chart, each leg running from its anchor to its settlement,
 * with labels for the highest and lowest price and a caption. Push stores a leg, while Hold and
 * Release switch the dashed line that extends from the last settlement. These methods only change
 * state and ask for a repaint. PaintInto later reads the legs, the hold state and the resolved
 * style, and scales everything to the content box of that moment.
 */
#include "Games/CryptoPrediction/CpTapeElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "Games/CryptoPrediction/CpOutcome.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace Casino::Games::CryptoPrediction {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

// Text that does not parse gives none, which lets Push refuse the leg instead of plotting a
// made-up zero. The double serves placement and comparison only; the labels use the original text.
std::optional<double> PriceOf(const std::string& text)
{
    const auto value = Platform::Decimal::TryParse(text, Platform::NumberStyles::Number);
    if (!value) return std::nullopt;
    return value->ToDouble();
}

void Ring(Painter2D& painter, Vec2 centre, float radius)
{
    painter.BeginPath();
    // The loop runs up to and including kRingSegments: the last angle is a full turn, back at the
    // first point, which closes the outline without ClosePath.
    for (int k = 0; k <= CpTapeElement::kRingSegments; ++k) {
        const double angle = k * 2 * std::numbers::pi / CpTapeElement::kRingSegments;
        const Vec2 p{centre.X + radius * static_cast<float>(std::cos(angle)),
                     centre.Y + radius * static_cast<float>(std::sin(angle))};
        if (k == 0)
            painter.MoveTo(p);
        else
            painter.LineTo(p);
    }
    painter.Stroke();
}

void Line(Painter2D& painter, Vec2 a, Vec2 b)
{
    painter.BeginPath();
    painter.MoveTo(a);
    painter.LineTo(b);
    painter.Stroke();
}

} // namespace

CpTapeElement::CpTapeElement()
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    const auto label = [this](std::string_view cls) {
        auto made = std::make_shared<Platform::Ui::Label>();
        made->AddClass(cls);
        made->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        Add(made);
        // The returned pointer owns nothing, so each label must remain a child of this element for
        // as long as the members are used.
        return made.get();
    };
    _high = label("cp__plot-high");
    _low = label("cp__plot-low");
    _caption = label("cp__plot-caption");
    _caption->SetText(std::string(kEmptyCaption));
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) {
        const Platform::Ui::Rect box = ContentRect();
        PaintInto(context.Painter(), box.X, box.Y, box.Width, box.Height);
    });
    // Size and style both feed PaintInto, so a change in either makes the drawn picture stale.
    RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent&) { MarkDirtyRepaint(); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent&) { MarkDirtyRepaint(); });
}

// A leg with no direction or with an unreadable price leaves the tape exactly as it was. The
// caption is not touched here; Hold and Release set it.
void CpTapeElement::Push(int64_t anchorAtMs, const std::string& anchorPrice, int64_t settleAtMs,
                         const std::string& settlePrice, const std::string& direction)
{
    if (direction.empty()) return;
    const std::optional<double> anchor = PriceOf(anchorPrice);
    const std::optional<double> settle = PriceOf(settlePrice);
    if (!anchor || !settle) return;
    _legs.push_back(Leg{static_cast<double>(anchorAtMs), static_cast<double>(settleAtMs), *anchor, *settle,
                        anchorPrice, settlePrice, direction});
    // Dropping from the front keeps the newest kWindow legs in arrival order. The gutter is
    // refreshed afterwards, so a price that has just left the window no longer labels it.
    while (_legs.size() > kWindow)
        _legs.erase(_legs.begin());
    RefreshGutter();
    MarkDirtyRepaint();
}

void CpTapeElement::Hold(float progress)
{
    // Without a leg there is no last settlement to extend from, so holding stays off and the
    // caption keeps its text.
    _holding = !_legs.empty();
    _holdProgress = std::clamp(progress, 0.0f, 1.0f);
    if (!_legs.empty()) SetCaption(kHeldCaption);
    MarkDirtyRepaint();
}

void CpTapeElement::Release()
{
    _holding = false;
    if (!_legs.empty()) SetCaption(kObservedCaption);
    MarkDirtyRepaint();
}

void CpTapeElement::SetCaption(std::string_view text)
{
    // Equal text returns early, so the display style is touched only when the caption really
    // changes; an empty caption is then hidden.
    if (_caption->Text() == text) return;
    _caption->SetText(std::string(text));
    _caption->Style().SetDisplay(text.empty() ? Platform::Ui::Display::None : Platform::Ui::Display::Flex);
}

std::string CpTapeElement::Caption() const
{
    return _caption->Text();
}

std::string CpTapeElement::HighText() const
{
    return _high->Text();
}

std::string CpTapeElement::LowText() const
{
    return _low->Text();
}

// Finds the extremes by number but shows the text that came with them. Legs "10.50" to "11.20" and
// "11.20" to "10.10" give the labels 11.2 and 10.1. The text pointers refer into _legs, which must
// not change during the scan.
void CpTapeElement::RefreshGutter()
{
    if (_legs.empty()) {
        _high->SetText("");
        _low->SetText("");
        return;
    }
    // Strict comparisons: the first of equal prices keeps its text.
    const std::string* highText = &_legs.front().AnchorText;
    const std::string* lowText = highText;
    double high = _legs.front().AnchorP;
    double low = high;
    for (const Leg& leg : _legs) {
        for (const auto& [price, text] :
             {std::pair{leg.AnchorP, &leg.AnchorText}, std::pair{leg.SettleP, &leg.SettleText}}) {
            if (price > high) {
                high = price;
                highText = text;
            }
            if (price < low) {
                low = price;
                lowText = text;
            }
        }
    }
    _high->SetText(CpOutcome::Show(*highText));
    _low->SetText(CpOutcome::Show(*lowText));
}

void CpTapeElement::PaintInto(Painter2D& painter, float x, float y, float w, float h) const
{
    // Written as negated comparisons so that NaN is turned away as well as zero and negative
    // sizes.
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
    const auto style = Resolved();
    // Standard style properties act as the chart's settings: the bottom border width is the
    // stroke, the text colour the grid, the background tint the fill, and the left, top and right
    // border colours the neutral, up and down inks. A width of zero switches off all painting.
    const float stroke = std::max(style.BorderBottomWidth(), 0.0f);
    if (!(stroke > 0)) return;
    painter.SetLineWidth(stroke);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);

    // The plot leaves a strip of kGutterW of the width free at the left and one of kCaptionH of
    // the height at the bottom.
    const float x0 = x + kGutterW * w;
    const float right = x + w;
    const float y0 = y;
    const float y1 = y + (1 - kCaptionH) * h;
    const Color grid = style.Color();
    if (!Client::Feel::DepthMesh::IsEmpty(grid)) {
        painter.SetStrokeColor(grid);
        for (int i = 0; i <= kGridRules; ++i) {
            const float gy = y0 + static_cast<float>(i) / kGridRules * (y1 - y0);
            Line(painter, {x0, gy}, {right, gy});
        }
        for (int j = 0; j <= kGridColumns; ++j) {
            const float gx = x0 + static_cast<float>(j) / kGridColumns * (right - x0);
            Line(painter, {gx, y0}, {gx, y1});
        }
    }
    if (_legs.empty()) return;

    double lo = _legs.front().AnchorP, hi = lo;
    double tMin = _legs.front().AnchorT, tMax = _legs.front().SettleT;
    for (const Leg& leg : _legs) {
        lo = std::min({lo, leg.AnchorP, leg.SettleP});
        hi = std::max({hi, leg.AnchorP, leg.SettleP});
        tMin = std::min(tMin, leg.AnchorT);
        tMax = std::max(tMax, leg.SettleT);
    }
    const double span = hi - lo;
    const double timeSpan = tMax - tMin;
    // Legs end short of the right edge; the remaining kHoldReach share is where the held line
    // runs.
    const float plotRight = x0 + (1 - kHoldReach) * (right - x0);
    const std::size_t n = _legs.size();
    // At least 1, so a single leg does not divide by zero.
    const double byIndex = static_cast<double>(std::max<std::size_t>(n, 2) - 1);
    const auto xAt = [&](double t, std::size_t i, bool settlement) {
        // When the times span nothing, legs are spaced by index instead. With three legs byIndex
        // is 2, so the middle leg runs from 0.5 to 0.8; the last settlement would land at 1.3 and
        // is clamped to 1.
        double a = timeSpan > 0 ? (t - tMin) / timeSpan
                                : (static_cast<double>(i) + (settlement ? 0.6 : 0.0)) / byIndex;
        a = std::clamp(a, 0.0, 1.0);
        return x0 + (plotRight - x0) * static_cast<float>(a);
    };
    const auto yAt = [&](double p) {
        const double a = span > 0 ? std::clamp((p - lo) / span, 0.0, 1.0) : 0.5;
        // Y grows downwards, so the highest price lands at 0.14 of the plot height and the lowest
        // at 0.86, leaving equal margins. If all prices are equal, a is 0.5 and the line sits in
        // the middle.
        const double b = std::clamp(0.86 - 0.72 * a, 0.0, 1.0);
        return y0 + (y1 - y0) * static_cast<float>(b);
    };
    std::vector<std::pair<Vec2, Vec2>> points;
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Leg& leg = _legs[i];
        points.push_back(
            {{xAt(leg.AnchorT, i, false), yAt(leg.AnchorP)}, {xAt(leg.SettleT, i, true), yAt(leg.SettleP)}});
    }

    const Color fill = style.BackgroundTintColor();
    if (!Client::Feel::DepthMesh::IsEmpty(fill)) {
        painter.SetFillColor(fill);
        painter.BeginPath();
        // The area starts on the base line below the first anchor, follows each leg in turn and
        // drops back to the base line below the last settlement. It is painted before the legs so
        // that their strokes lie on top.
        painter.MoveTo({points.front().first.X, y1});
        for (const auto& [anchor, settle] : points) {
            painter.LineTo(anchor);
            painter.LineTo(settle);
        }
        painter.LineTo({points.back().second.X, y1});
        painter.ClosePath();
        painter.Fill(Platform::Ui::FillRule::NonZero);
    }

    const float r = kDotR * h;
    const Color neutral = style.BorderLeftColor();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& [anchor, settle] = points[i];
        // The stretch between one settlement and the next anchor belongs to no leg, so it takes
        // the neutral ink whatever the directions around it.
        if (i > 0 && !Client::Feel::DepthMesh::IsEmpty(neutral)) {
            painter.SetStrokeColor(neutral);
            Line(painter, points[i - 1].second, anchor);
        }
        const std::string& direction = _legs[i].Direction;
        // Any direction other than up or down, such as "flat", falls to the neutral ink.
        const Color ink = direction == kUp     ? style.BorderTopColor()
                          : direction == kDown ? style.BorderRightColor()
                                               : neutral;
        if (Client::Feel::DepthMesh::IsEmpty(ink)) continue;
        painter.SetStrokeColor(ink);
        Line(painter, anchor, settle);
        Ring(painter, anchor, r);
        Ring(painter, settle, r);
        // Only the newest settlement gets the two larger rings, and only while not holding; during
        // a hold, one neutral ring is drawn at the end instead.
        if (i + 1 == n && !_holding) {
            Ring(painter, settle, kFlareInner * r);
            Ring(painter, settle, kFlareOuter * r);
        }
    }

    if (!_holding || Client::Feel::DepthMesh::IsEmpty(neutral)) return;
    const Vec2 start = points.back().second;
    // Progress 0 leaves the end at the settlement and draws no dash; 0.5 reaches halfway to the
    // right edge and 1 the edge itself.
    const float ex = start.X + (right - start.X) * _holdProgress;
    painter.SetStrokeColor(neutral);
    if (start.X < ex) {
        // The last dash is cut at ex, so the line never runs past the current progress.
        for (float d = start.X; d < ex; d += (kDashLen + kDashGap) * w)
            Line(painter, {d, start.Y}, {std::min(d + kDashLen * w, ex), start.Y});
    }
    Ring(painter, start, kFlareInner * r);
}

} // namespace Casino::Games::CryptoPrediction
