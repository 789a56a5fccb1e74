#include "Games/Crash/CrashPlotOverlay.h"

#include "Feel/Depth/GlowLayer.h"
#include "Feel/Depth/GradientFill.h"
#include "Feel/Depth/ParallaxField.h"
#include "Feel/Depth/StampElement.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Games/Crash/CrashArt.h"
#include "Games/Crash/CrashCabinetElement.h"
#include "Games/Crash/CrashCurve.h"
#include "Games/Crash/CrashCurveElement.h"
#include "Games/Crash/CrashPlaneElement.h"
#include "Games/Crash/CrashSkyElement.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <variant>

namespace Casino::Games::Crash {

using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Display;
using Platform::Ui::Element;
using Platform::Ui::Length;
using Platform::Ui::PickingMode;
using Platform::Ui::Vec2;

namespace {

constexpr std::string_view kLowHeat = "mult--low";
constexpr std::string_view kBezelClass = "crash__bezel";
constexpr std::string_view kGlowClass = "crash__cabinet-glow";
constexpr std::string_view kSkyClass = "crash__sky";
constexpr std::string_view kParallaxClass = "crash__parallax";
constexpr std::string_view kPlaneClass = "crash__plane";
// The plane flies in a box of its own (sized by CrashPlot.css) moved by a translation, so a
// tick re-rasterises a glyph-sized box rather than the whole plot.
constexpr std::string_view kRiderClass = "crash__plane--rider";
constexpr std::string_view kCurveClass = "crash__curve";
constexpr std::string_view kGridLineClasses[] = {"crash__gridline", "crash__gridline--h"};
constexpr std::string_view kAxisLabelClasses[] = {"crash__axis-label", "crash__axis-label--h"};
constexpr std::string_view kStepperClass = "betslip__stepper";
constexpr std::string_view kWellRamp = "crash__grad--well";
constexpr std::string_view kSparkClass = "spark";
constexpr std::string_view kBustSparkClass = "spark--bust";
constexpr std::string_view kBustTierPrefix = "spark--bust-";
constexpr std::string_view kMarkerClasses[] = {"crash__marker", "crash__marker--h"};
constexpr std::string_view kMarkerRowClass = "crash__marker-row";
constexpr std::string_view kMarkerLabelClass = "crash__marker-label";

// The axis divides the log scale between 1 and the top into five steps; lines sit on four.
constexpr double kAxisSteps = 5.0;
constexpr int kTopLine = CrashPlotOverlay::GridLineCount - 1;
constexpr float kHeadMovedSq = 0.01f;
constexpr float kDegreesPerRadian = 57.29578f;
// The heading is the chord of the continuous curve over this last stretch of flight: the head
// itself climbs in hundredth steps, so its own moves tilt the plane back and forth.
constexpr double kHeadingSpanMs = 120.0;
constexpr float kSparkReachHalves = 5.0f;
constexpr double kSparkNearShare = 0.55;
constexpr double kSparkFarShare = 0.45;
constexpr double kHalf = 0.5;

int64_t WholeMs(float ms)
{
    return std::isfinite(ms) && ms > 0 ? static_cast<int64_t>(ms) : 0;
}

void Classify(Element& element, std::span<const std::string_view> classes)
{
    for (const auto c : classes)
        element.AddClass(c);
}

// The axis and the target line are re-laid on every 16 ms tick; an inline write restyles and
// re-lays its element even when the value stands, so each write checks first.
void SetShown(Element& element, bool shown)
{
    const auto* now = element.Style().Get(Platform::Ui::PropertyId::Display);
    const auto* keyword = now != nullptr ? std::get_if<int>(now) : nullptr;
    const Display want = shown ? Display::Flex : Display::None;
    if (keyword != nullptr && *keyword == static_cast<int>(want)) return;
    element.Style().SetDisplay(want);
}

void SetTopPx(Element& element, float top)
{
    const auto* now = element.Style().Get(Platform::Ui::PropertyId::Top);
    const auto* length = now != nullptr ? std::get_if<Length>(now) : nullptr;
    if (length != nullptr && length->Unit == Platform::Ui::LengthUnit::Px && length->Value == top) return;
    element.Style().SetTop(Length::Px(top));
}

bool Finite(float v)
{
    return std::isfinite(v);
}

} // namespace

CrashPlotOverlay::CrashPlotOverlay(Element* root)
{
    if (root == nullptr) throw Platform::ArgumentException("The plot needs the screen root.", "root");
    _root = root->Self();
    _burstScatter = std::make_unique<Platform::Random>();
    // Looked up once: the axis and the target line are laid out on every tick.
    const auto find = [root](std::string_view name) {
        Element* e = root->Q(name);
        return e != nullptr ? e->weak_from_this() : std::weak_ptr<Element>{};
    };
    _plotArea = find("plot");
    _planeHost = find("plane-host");
    _targetLayer = find("target-layer");
    _targetLine = find("target-line");
    _targetRow = find("target-row");
    _targetCaption = find("target-caption");
    _markers = find("markers");
}

CrashPlotOverlay::~CrashPlotOverlay()
{
    if (_pump) _pump->Cancel();
}

void CrashPlotOverlay::SetMotion(std::shared_ptr<const Client::Feel::MotionTokens> motion,
                                 std::shared_ptr<const Client::Feel::CelebrationLadder> ladder)
{
    _motion = std::move(motion);
    _ladder = std::move(ladder);
}

void CrashPlotOverlay::BuildScene()
{
    if (_sceneBuilt) return;
    _sceneBuilt = true;
    if (Element* cabinet = _root->Q("cabinet")) {
        _bezel = std::make_shared<CrashCabinetElement>();
        _bezel->AddClass(kBezelClass);
        _bezel->AddClass(kLowHeat);
        cabinet->Insert(0, _bezel);
        _cabinetGlow = Client::Feel::GlowLayer::For(cabinet, Client::Feel::GlowHue::Accent,
                                                    Client::Feel::GlowReach::Large);
        _cabinetGlow->AddClass(kGlowClass);
        _cabinetGlow->SetHidden(true);
    }
    if (Element* host = _root->Q("sky-host")) {
        _sky = std::make_shared<CrashSkyElement>();
        _sky->AddClass(kSkyClass);
        _sky->AddClass(kLowHeat);
        host->Add(_sky);
    }
    if (Element* host = _root->Q("parallax-host")) {
        _parallax = std::make_shared<Client::Feel::ParallaxField>();
        _parallax->AddClass(kParallaxClass);
        _parallax->SetDrifting(true);
        host->Add(_parallax);
    }
    if (Element* host = _root->Q("plane-host")) {
        _plane = std::make_shared<CrashPlaneElement>();
        _plane->AddClass(kPlaneClass);
        _plane->AddClass(kRiderClass);
        host->Add(_plane);
    }
    if (Element* host = _root->Q("stamp-host")) {
        _stamp = std::make_shared<Client::Feel::StampElement>();
        host->Add(_stamp);
    }
}

void CrashPlotOverlay::BuildCurve()
{
    if (_curve) return;
    _curve = std::make_shared<CrashCurveElement>();
    _curve->AddClass(kCurveClass);
    _curve->AddClass(kLowHeat);
    if (Element* host = _root->Q("curve-host")) host->Add(_curve);
}

void CrashPlotOverlay::BuildGrid()
{
    if (_gridBuilt) return;
    _gridBuilt = true;
    Element* grid = _root->Q("grid");
    if (grid == nullptr) return;
    for (int i = 0; i < GridLineCount; ++i) {
        auto line = std::make_shared<Element>();
        Classify(*line, kGridLineClasses);
        line->SetPickingMode(PickingMode::Ignore);
        auto label = std::make_shared<Platform::Ui::Label>();
        Classify(*label, kAxisLabelClasses);
        label->SetPickingMode(PickingMode::Ignore);
        grid->Add(line);
        grid->Add(label);
        _gridLines.push_back(std::move(line));
        _gridLabels.push_back(std::move(label));
    }
}

void CrashPlotOverlay::OnRootGeometryChanged(float width)
{
    _root->EnableClass(WideClass, width >= WideMinWidth);
}

void CrashPlotOverlay::DressControls()
{
    for (Element* stepper : _root->QueryByClass(kStepperClass))
        Face(stepper, kWellRamp);
}

void CrashPlotOverlay::Face(Element* host, std::string_view rampClass)
{
    if (host == nullptr || host->HasClass(FaceMarker)) return;
    host->AddClass(FaceMarker);
    const auto face = Client::Feel::GradientFill::In(host, Client::Feel::GradientRamp::Surface,
                                                     Client::Feel::GradientShape::Vertical);
    face->AddClass(rampClass);
}

void CrashPlotOverlay::SetReducedMotion(bool on)
{
    _root->EnableClass(ReduceMotionClass, on);
    if (_parallax) _parallax->SetDrifting(!on);
    if (_plane) _plane->SetWake(!on);
}

void CrashPlotOverlay::SetMachineHeat(HeatTier tier)
{
    if (_bezel) {
        _bezel->RemoveClass(BustedClass);
        MultiplierHeat::ApplyTier(_bezel.get(), tier);
        _bezel->MarkDirtyRepaint();
    }
    if (_cabinetGlow) {
        _cabinetGlow->SetHidden(tier == HeatTier::Low || tier == HeatTier::Mid);
        _cabinetGlow->SetLit(tier == HeatTier::Max);
    }
}

void CrashPlotOverlay::MachineBusted()
{
    if (_bezel) {
        _bezel->AddClass(BustedClass);
        _bezel->MarkDirtyRepaint();
    }
    if (_cabinetGlow) {
        _cabinetGlow->SetLit(false);
        _cabinetGlow->SetHidden(true);
    }
}

void CrashPlotOverlay::ApplyHeat(HeatTier tier)
{
    MultiplierHeat::ApplyTier(_curve.get(), tier);
    MultiplierHeat::ApplyTier(_sky.get(), tier);
    MultiplierHeat::ApplyTier(_plane.get(), tier);
    SetMachineHeat(tier);
    if (_parallax) _parallax->SetSpeed(static_cast<float>(static_cast<int32_t>(tier) + 1));
}

void CrashPlotOverlay::PumpRepaint()
{
    const float slow = _motion ? _motion->SlowMs() : 0.0f;
    const float normal = _motion ? _motion->NormalMs() : 0.0f;
    const int64_t lengthMs = std::max<int64_t>({WholeMs(slow), WholeMs(normal), 1});
    if (_pump) _pump->Cancel();
    // The pump stops itself: the time since its start is in every run's state.
    _pump = _root->Schedule()
                .Execute([this, lengthMs](const Platform::Ui::TimerState& state) {
                    if (_curve) _curve->MarkDirtyRepaint();
                    if (_sky) _sky->MarkDirtyRepaint();
                    if (_bezel) _bezel->MarkDirtyRepaint();
                    if (state.NowMs - state.StartMs >= lengthMs && _pump) _pump->Cancel();
                })
                .Every(PumpPeriodMs);
}

bool CrashPlotOverlay::IsPumping() const
{
    return _pump && _pump->IsActive();
}

float CrashPlotOverlay::PlaneHalf() const
{
    return _plane ? CrashArt::Size(_plane->Resolved().BorderTopLeftRadius()) : 0.0f;
}

Vec2 CrashPlotOverlay::CurveToPlaneHost(Vec2 point) const
{
    const auto box = _curve->ContentRect();
    const Vec2 local{box.X + point.X, box.Y + point.Y};
    const Element* host = _plane ? _plane->Parent() : nullptr;
    if (host == nullptr || _curve->Parent() == nullptr) return local;
    return _curve->ChangeCoordinatesTo(*host, local);
}

float CrashPlotOverlay::CurveYIn(const Element& host, float y) const
{
    // The layout may inset the curve inside the plot; lines drawn in another host still meet it.
    if (!_curve || _curve->Parent() == nullptr) return y;
    const auto box = _curve->ContentRect();
    const float mapped = _curve->ChangeCoordinatesTo(host, Vec2{box.X, box.Y + y}).Y;
    return Finite(mapped) ? mapped : y;
}

void CrashPlotOverlay::PosePlane(Vec2 position, float headingDeg)
{
    _planeAt = position;
    // The glyph sits at the centre of its own box; the box is carried to the point.
    const auto layout = _plane->Layout();
    const auto box = _plane->ContentRect();
    const Vec2 centre{box.Width * 0.5f, box.Height * 0.5f};
    const Vec2 target = CurveToPlaneHost(position);
    const float dx = Finite(layout.X) ? target.X - layout.X - box.X - centre.X : 0.0f;
    const float dy = Finite(layout.Y) ? target.Y - layout.Y - box.Y - centre.Y : 0.0f;
    _plane->Style().SetTranslate(Length::Px(dx), Length::Px(dy));
    _plane->SetPose(centre, headingDeg);
}

void CrashPlotOverlay::ParkPlane()
{
    if (!_plane) return;
    const auto box = _curve ? _curve->ContentRect() : Platform::Ui::Rect{};
    const float half = PlaneHalf();
    if (_curve && box.Width > 0 && box.Height > 0 && half > 0) {
        ForgetPlaneHead();
        const Vec2 rest{half, box.Height - half};
        const float ex = _planeAt.X - rest.X;
        const float ey = _planeAt.Y - rest.Y;
        if (_plane->Flying() && ex * ex + ey * ey <= PadEpsilonSq) return;
        PosePlane(rest, 0.0f);
        _plane->Show();
        return;
    }
    _plane->Hide();
}

void CrashPlotOverlay::ForgetPlaneHead()
{
    _hasLastHead = false;
    _planeHeading = 0;
}

std::optional<float> CrashPlotOverlay::ContinuousHeading() const
{
    const auto box = _curve->ContentRect();
    const double t = _curve->HeadMs();
    const double from = std::max(0.0, t - kHeadingSpanMs);
    if (!(t > from) || !(box.Width > 0) || !(box.Height > 0)) return std::nullopt;
    const float dx = _curve->ProjectX(static_cast<float>(t), box.Width) -
                     _curve->ProjectX(static_cast<float>(from), box.Width);
    const float dy = _curve->ProjectY(CrashCurve::ContinuousMultiplierAt(t), box.Height) -
                     _curve->ProjectY(CrashCurve::ContinuousMultiplierAt(from), box.Height);
    if (dx * dx + dy * dy <= kHeadMovedSq) return std::nullopt;
    return std::atan2(dy, dx) * kDegreesPerRadian;
}

void CrashPlotOverlay::RidePlane()
{
    if (!_plane || !_curve) return;
    if (!_curve->HasHead()) {
        ParkPlane();
        return;
    }
    const Vec2 head = _curve->HeadPosition();
    const float mx = head.X - _lastHead.X;
    const float my = head.Y - _lastHead.Y;
    const bool moved = _hasLastHead && mx * mx + my * my > kHeadMovedSq;
    // Without a previous head the tangent is known already: the first ride is not drawn level.
    if (moved || !_hasLastHead) {
        if (const auto heading = ContinuousHeading()) _planeHeading = *heading;
    }
    PosePlane(head, _planeHeading);
    _plane->Show();
    _lastHead = head;
    _hasLastHead = true;
}

void CrashPlotOverlay::BurstAtPlane(float originX, float originY, HeatTier tier)
{
    const auto hostHeld = _planeHost.lock();
    Element* host = hostHeld.get();
    if (host == nullptr || !_plane || !_motion || !Client::Feel::IsHeatTier(tier)) return;
    const float hold = _ladder ? _ladder->HoldMs(tier) : _motion->NormalMs();
    if (!(hold > 0)) return;
    const float reach = kSparkReachHalves * PlaneHalf();
    if (!(reach > 0)) return;
    const int32_t n = BustSparkCount[static_cast<std::size_t>(tier)];
    if (n < 1) return;

    const std::string tierClass = tier == HeatTier::Low
                                      ? std::string{}
                                      : std::string(kBustTierPrefix) + std::string(HeatTierName(tier));
    const int64_t lifeMs = WholeMs(hold) + WholeMs(_motion->NormalMs());
    const double step = 2.0 * std::numbers::pi / n;
    const double jitter = std::numbers::pi / n;
    for (int32_t i = 0; i < n; ++i) {
        auto spark = std::make_shared<Element>();
        spark->AddClass(kSparkClass);
        spark->AddClass(kBustSparkClass);
        if (!tierClass.empty()) spark->AddClass(tierClass);
        spark->SetPickingMode(PickingMode::Ignore);
        spark->Style().SetLeft(Length::Px(originX));
        spark->Style().SetTop(Length::Px(originY));
        host->Add(spark);

        const double r1 = _burstScatter->NextDouble();
        const double r2 = _burstScatter->NextDouble();
        const double angle = i * step + jitter * (r1 - kHalf);
        const double distance = reach * (kSparkFarShare * r2 + kSparkNearShare);
        const auto dx = static_cast<float>(std::cos(angle) * distance);
        const auto dy = static_cast<float>(std::sin(angle) * distance);
        // A burst comes from a feed event, between updates, and an update runs its due items
        // before it styles: the spark must be styled once where it starts before it is sent on
        // its way, or it lands spent with no flight at all. Hence one update's wait, then the move.
        Element* flying = spark.get();
        flying->Schedule().Execute([flying, dx, dy] {
            flying->Schedule().Execute([flying, dx, dy] {
                flying->Style().SetTranslate(Length::Px(dx), Length::Px(dy));
                flying->AddClass(SpentClass);
            });
        });
        // The host removes the spark, so the removal never runs inside the spark's own item.
        host->Schedule()
            .Execute([host, weak = std::weak_ptr<Element>(spark)] {
                if (const auto done = weak.lock(); done && done->Parent() == host) host->Remove(*done);
            })
            .StartingIn(lifeMs);
    }
}

void CrashPlotOverlay::BustPlane(HeatTier tier)
{
    if (!_plane || !_curve || !_plane->Flying()) return;
    const Vec2 at = CurveToPlaneHost(_curve->HeadPosition());
    _plane->Hide();
    BurstAtPlane(at.X, at.Y, tier);
}

double CrashPlotOverlay::AxisTickValue(int index, double top, std::optional<double> landed)
{
    if (landed && index == kTopLine) return *landed;
    return std::pow(top, static_cast<double>(index + 1) / kAxisSteps);
}

std::array<bool, CrashPlotOverlay::GridLineCount>
CrashPlotOverlay::SelectAxisTicks(const std::array<float, GridLineCount>& ys, float pitch,
                                  std::optional<int> landedIndex)
{
    std::array<bool, GridLineCount> shown{};
    if (landedIndex && *landedIndex >= 0 && *landedIndex < GridLineCount) shown[*landedIndex] = true;
    for (int i = 0; i < GridLineCount; ++i) {
        if (shown[i]) continue;
        bool crowded = false;
        for (int j = 0; j < GridLineCount; ++j)
            crowded = crowded || (shown[j] && std::abs(ys[j] - ys[i]) < pitch);
        shown[i] = !crowded;
    }
    return shown;
}

float CrashPlotOverlay::LabelTop(float lineY, float labelHeight, float parentHeight)
{
    float top = lineY;
    if (parentHeight > 0 && parentHeight < labelHeight + lineY) top = lineY - labelHeight;
    return std::max(0.0f, top);
}

float CrashPlotOverlay::AxisLabelPitch() const
{
    for (const auto& label : _gridLabels) {
        const auto style = label->Resolved();
        const float height = style.Height();
        if (!(Finite(height) && height > 0)) continue;
        const float margin = style.MarginBottom();
        return height + (Finite(margin) && margin >= 0 ? margin : 0.0f);
    }
    if (!_gridLabels.empty()) {
        const float font = _gridLabels.front()->Resolved().FontSize();
        if (Finite(font) && font > 0) return font;
    }
    return 0.0f;
}

void CrashPlotOverlay::UpdateGrid(std::optional<Decimal> landed)
{
    if (_gridLines.empty() || _plotArea.expired() || !_curve) return;
    const double top = _curve->TopMultiple();
    const std::optional<int> landedIndex = landed ? std::optional<int>(kTopLine) : std::nullopt;
    const std::optional<double> landedValue =
        landed ? std::optional<double>(landed->ToDouble()) : std::nullopt;
    for (int i = 0; i < GridLineCount; ++i) {
        const double value = AxisTickValue(i, top, landedValue);
        _gridY[i] = _curve->ProjectY(value);
        const Decimal shown = landed && i == kTopLine ? *landed : Decimal::FromDouble(value);
        _gridLabels[i]->SetText(Client::Feel::Money::ToMultiplier(shown) + "x");
    }
    _gridShown = SelectAxisTicks(_gridY, AxisLabelPitch(), landedIndex);
    for (int i = 0; i < GridLineCount; ++i) {
        Element& line = *_gridLines[i];
        Platform::Ui::Label& label = *_gridLabels[i];
        SetShown(line, _gridShown[i]);
        SetShown(label, _gridShown[i]);
        if (!_gridShown[i]) continue;
        const Element* grid = line.Parent();
        const float y = grid != nullptr ? CurveYIn(*grid, _gridY[i]) : _gridY[i];
        SetTopPx(line, y);
        const float labelHeight = label.Resolved().Height();
        const float gridHeight = grid != nullptr ? grid->ContentRect().Height : 0.0f;
        SetTopPx(label, LabelTop(y, Finite(labelHeight) ? labelHeight : 0.0f,
                                 Finite(gridHeight) ? gridHeight : 0.0f));
    }
    SyncTargetMarker(_target, _targetInPlay);
}

void CrashPlotOverlay::SyncTargetMarker(const std::optional<Decimal>& target, bool inPlay)
{
    _target = target;
    _targetInPlay = inPlay;
    const auto layer = _targetLayer.lock();
    const auto line = _targetLine.lock();
    const auto row = _targetRow.lock();
    if (!layer || !line || !row) return;
    if (!target) {
        layer->RemoveClass(ShownClass);
        return;
    }
    layer->EnableClass(ShownClass, inPlay);
    if (!inPlay) return;
    const float y = _curve ? CurveYIn(*layer, _curve->ProjectY(target->ToDouble())) : 0.0f;
    SetTopPx(*line, y);
    SetTopPx(*row, y);
    if (auto* caption = dynamic_cast<Platform::Ui::Label*>(_targetCaption.lock().get()))
        caption->SetText("OUT AT " + Client::Feel::Money::ToMultiplier(*target) + "x");
}

void CrashPlotOverlay::HideTargetMarker()
{
    _targetInPlay = false;
    if (const auto layer = _targetLayer.lock()) layer->RemoveClass(ShownClass);
}

void CrashPlotOverlay::PlaceMarker(const Decimal& multiplier)
{
    const auto markers = _markers.lock();
    if (!markers) return;
    const float y = _curve ? CurveYIn(*markers, _curve->ProjectY(multiplier.ToDouble())) : 0.0f;
    auto line = std::make_shared<Element>();
    Classify(*line, kMarkerClasses);
    line->SetPickingMode(PickingMode::Ignore);
    line->Style().SetTop(Length::Px(y));
    auto row = std::make_shared<Element>();
    row->AddClass(kMarkerRowClass);
    row->SetPickingMode(PickingMode::Ignore);
    row->Style().SetTop(Length::Px(y));
    auto label = std::make_shared<Platform::Ui::Label>();
    label->AddClass(kMarkerLabelClass);
    label->SetPickingMode(PickingMode::Ignore);
    label->SetText("you " + Client::Feel::Money::ToMultiplier(multiplier) + "x");
    row->Add(label);
    markers->Add(line);
    markers->Add(row);
}

void CrashPlotOverlay::ClearMarkers()
{
    if (const auto markers = _markers.lock()) markers->Clear();
}

void CrashPlotOverlay::SeedScatterForTests(uint64_t seed)
{
    _burstScatter = std::make_unique<Platform::Random>(seed);
}

} // namespace Casino::Games::Crash
