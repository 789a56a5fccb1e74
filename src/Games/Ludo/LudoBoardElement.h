#pragma once

#include "Feel/Motion/MotionTokens.h"
#include "Games/Ludo/LudoRecords.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::Ludo {

// The Ludo board as vector art: rail and ground, the four yards, the track with its start and safe
// squares, the home columns, the centre, the player's legal moves and every token, placed from the
// server's positions. A new table slides the tokens from where they are drawn to their new places.
// It takes no input. Every colour comes from the style sheets through hidden ink probes.
//
// It draws in two child layers over its whole box: the board itself (ground, yards, track, home
// columns, centre), which is drawn again only when what it shows changes (size, inks, seats,
// colours, start or safe squares), and the pieces (moves, tokens) over it, which a slide frame
// draws again alone. Its timer runs on its own scheduler, so nothing runs once it has gone.
class LudoBoardElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BoardClass = "ludo__board";
    static constexpr std::string_view InkClass = "ludo__ink";
    static constexpr std::string_view GroundClass = "ludo__board-ground";
    static constexpr std::string_view PiecesClass = "ludo__board-pieces";
    static constexpr int64_t SlideTickMs = 16;

    // One hidden probe child whose text colour the sheets set.
    class Ink
    {
    public:
        Ink(Platform::Ui::Element& owner, std::string_view inkClass);
        // Read whenever the board paints.
        [[nodiscard]] Platform::Ui::Color Colour() const;
        [[nodiscard]] Platform::Ui::Element& Probe() const { return *_probe; }

    private:
        std::shared_ptr<Platform::Ui::Element> _probe;
    };

    LudoBoardElement();
    ~LudoBoardElement() override;
    [[nodiscard]] std::string_view TypeName() const override { return "LudoBoardElement"; }

    // No table changes nothing; the first one places every token at once, later ones slide.
    void SetBoard(std::shared_ptr<const LudoTable> table);
    void SetTurnSeat(int32_t seat);
    void SetMySeat(int32_t seat);
    void SetMoves(std::vector<LudoMove> moves);

    // The pixel point of the token's drawn place; the board centre's when it is not drawn.
    [[nodiscard]] Platform::Ui::Vec2 TokenCenterPx(int32_t seat, int32_t token);
    // The pixel point where the token comes to rest: the end of its slide while it slides, else
    // its drawn place. What a pick is laid over, so that it does not stay where a slide was.
    [[nodiscard]] Platform::Ui::Vec2 TokenRestPx(int32_t seat, int32_t token);
    // From grid cells to pixels with the last measured layout.
    [[nodiscard]] Platform::Ui::Vec2 ToPixels(Platform::Ui::Vec2 grid) const;
    // Where a token at that position is drawn, in grid cells (LudoBoardTables::LocateProgress).
    [[nodiscard]] static Platform::Ui::Vec2 LocateProgress(const LudoTable* table, int32_t seat,
                                                           int32_t position, int32_t token);
    [[nodiscard]] static Platform::Ui::Vec2 Locate(const LudoTable* table, int32_t seat, int32_t token,
                                                   int32_t position);
    [[nodiscard]] static float EaseOutBack(float t);
    // A token's key in the drawn maps; distinct for up to 8 tokens a seat.
    [[nodiscard]] static int32_t Key(int32_t seat, int32_t token) { return token + seat * 8; }

    // --- what it holds (the screen and tests read it)
    [[nodiscard]] const std::shared_ptr<const LudoTable>& Table() const { return _table; }
    [[nodiscard]] int32_t MySeat() const { return _mySeat; }
    [[nodiscard]] int32_t TurnSeat() const { return _turnSeat; }
    [[nodiscard]] bool Sliding() const { return _animating; }
    // Where a token is drawn now, in grid cells; none when it is not drawn.
    [[nodiscard]] std::optional<Platform::Ui::Vec2> DrawnAt(int32_t seat, int32_t token) const;
    [[nodiscard]] float CellPx() const { return _cellPx; }
    [[nodiscard]] float OriginX() const { return _originX; }
    [[nodiscard]] float OriginY() const { return _originY; }
    [[nodiscard]] float RailPx() const { return _railPx; }
    [[nodiscard]] Client::Feel::MotionTokens& Motion() const { return *_motion; }
    // The two layers it draws in (the board below, the pieces above).
    [[nodiscard]] Platform::Ui::Element& GroundLayer() const { return *_ground; }
    [[nodiscard]] Platform::Ui::Element& PiecesLayer() const { return *_pieces; }

    // Takes the laid-out size and works out the cell, origin and rail (NaN sizes count as 0).
    void Measure();

private:
    // The inks in the order they are made: the nine named ones, then each colour's body and subtle.
    struct SeatInks
    {
        Ink Colour;
        Ink Subtle;
    };
    struct Inks
    {
        explicit Inks(Platform::Ui::Element& owner);
        Ink Ground, Cell, Line, Muted, Accent, Danger, Dim, Rail, Gold;
        std::vector<SeatInks> Seat;
    };
    [[nodiscard]] const SeatInks& SeatInk(int32_t colour) const;
    // What the board layer draws from, so a table that changes none of it leaves its raster.
    struct GroundKey
    {
        bool HasTable = false;
        int32_t Seats = 0;
        std::vector<int32_t> Colours;
        std::vector<int32_t> YardTokens;
        std::vector<int32_t> Starts;
        std::vector<int32_t> SafeSquares;
        friend bool operator==(const GroundKey&, const GroundKey&) = default;
    };

    [[nodiscard]] static GroundKey GroundKeyOf(const LudoTable* table);
    [[nodiscard]] double NowSeconds() const;
    void Step();
    void ResolveMotion();
    void SnapAll();
    void StopSlide();
    void RepaintPieces();

    // LudoBoardPaint.cpp
    void PaintGround(Platform::Ui::Painter2D& painter);
    void PaintPieces(Platform::Ui::Painter2D& painter);
    void PaintRail(Platform::Ui::Painter2D& painter);
    void PaintYards(Platform::Ui::Painter2D& painter);
    void PaintTrack(Platform::Ui::Painter2D& painter);
    void PaintHomeColumns(Platform::Ui::Painter2D& painter);
    void PaintCentre(Platform::Ui::Painter2D& painter);
    void PaintMoveMarks(Platform::Ui::Painter2D& painter);
    void PaintRestTokens(Platform::Ui::Painter2D& painter);
    void PaintTokens(Platform::Ui::Painter2D& painter);
    void PaintStar(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius,
                   Platform::Ui::Color colour) const;
    // The number of seats the layers draw for: 4 without a table.
    [[nodiscard]] int32_t SeatsShown() const;

    std::unique_ptr<Inks> _inks;
    std::shared_ptr<Platform::Ui::Element> _ground;
    std::shared_ptr<Platform::Ui::Element> _pieces;
    std::shared_ptr<const LudoTable> _table;
    GroundKey _groundKey;
    int32_t _mySeat = -1;
    int32_t _turnSeat = -1;
    std::vector<LudoMove> _moves;
    std::map<int32_t, Platform::Ui::Vec2> _drawn;
    std::map<int32_t, Platform::Ui::Vec2> _from;
    std::map<int32_t, Platform::Ui::Vec2> _to;
    double _animStart = 0;
    float _animMs = 0;
    bool _animating = false;
    std::optional<Platform::Ui::ScheduledItem> _tick;
    float _cellPx = 0;
    float _originX = 0;
    float _originY = 0;
    float _railPx = 0;
    std::unique_ptr<Client::Feel::MotionTokens> _motion;
};

} // namespace Casino::Games::Ludo
