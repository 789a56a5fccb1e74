/*
 * Describes the five slot machines as data: names, skin, reel strip, symbols, group and, for one
 * of them, a bonus. A builder fills in each machine once, on first request, and the accessors hand
 * out the same constant object from then on. The lookups at the top answer questions about a
 * machine from its strip and symbol list, which are tied together only by their string keys, so a
 * key must be spelled the same everywhere.
 */
#include "Games/SlotsBatch/SlotsMachines.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::SlotsBatch {

using M = SlotsBatchMark;

int32_t SlotsMachine::CountOn(std::string_view key) const
{
    // Counts how many stops of the strip carry the key, for example 4 for FUSE and 1 for VOLT on
    // Volt 77. An unknown key gives 0.
    return static_cast<int32_t>(std::count(Strip.begin(), Strip.end(), key));
}

// Returns a pointer into this machine's own list, or null for a key without an entry, which
// includes the bonus cracker. The pointer lasts as long as the machine and its list are unchanged.
const SlotsSymbol* SlotsMachine::SymbolOf(std::string_view key) const
{
    for (const SlotsSymbol& symbol : Symbols)
        if (symbol.Key == key) return &symbol;
    return nullptr;
}

SlotsBatchMark SlotsMachine::MarkOf(std::string_view key) const
{
    // An empty key means no mark, while a key nobody knows gets the visible Unknown mark. The
    // bonus is tried after the symbols, so CRACKER gives the cracker on Diwali Rockets and Unknown
    // on the other four.
    if (key.empty()) return M::None;
    if (const SlotsSymbol* symbol = SymbolOf(key)) return symbol->Mark;
    if (Bonus && Bonus->Symbol == key) return M::Cracker;
    return M::Unknown;
}

std::string SlotsMachine::LabelOf(std::string_view key) const
{
    // Most labels equal their key, but BATTERY on Volt 77 gives "CELL". A key without an entry is
    // returned as it is, so the caller still has something to show.
    if (const SlotsSymbol* symbol = SymbolOf(key)) return symbol->Label;
    return std::string(key);
}

bool SlotsMachine::IsGroup(std::string_view key) const
{
    return std::find(GroupSymbols.begin(), GroupSymbols.end(), key) != GroupSymbols.end();
}

const std::string& SlotsMachine::KeyAt(int64_t stop) const
{
    // In C++ the remainder of a negative number is negative, so the length is added and the
    // remainder taken again. For a length of 20, stop -1 becomes 19, the last key, and stop 20
    // becomes 0. The result is a reference into the strip, not a copy.
    const int64_t wrapped = ((stop % StripLength) + StripLength) % StripLength;
    return Strip[static_cast<std::size_t>(wrapped)];
}

namespace {

constexpr std::string_view kTagline = "THREE REELS · FIVE LINES";

// A machine whose symbols are labelled by their keys.
std::vector<SlotsSymbol> Plain(std::initializer_list<std::pair<const char*, SlotsBatchMark>> rows)
{
    std::vector<SlotsSymbol> symbols;
    for (const auto& [key, mark] : rows)
        symbols.push_back({key, key, mark});
    return symbols;
}

SlotsMachine MakeVolt77()
{
    SlotsMachine m;
    m.Slug = "slots_volt77";
    // ApplyResult compares this id with the one in the server's reply and refuses a mismatch, so
    // it has to stay the server's spelling whatever the title says.
    m.MachineId = "volt77";
    m.Title = "VOLT 77";
    m.Tagline = kTagline;
    m.SkinClass = "sb--volt77";
    m.World = SlotsWorld::Volt77;
    // Position matters as well as number: KeyAt reads the strip by stop, so swapping two keys
    // changes what a stop shows even though CountOn gives the same counts.
    m.Strip = {"FUSE",  "SPARK",   "SEVEN",   "BATTERY", "FUSE", "COIL",  "SEVEN77",
               "SPARK", "BATTERY", "SEVEN",   "FUSE",    "COIL", "SPARK", "VOLT",
               "FUSE",  "SEVEN",   "BATTERY", "SEVEN77", "COIL", "SPARK"};
    m.Wild = "VOLT";
    // These are keys, while the label below uses the shown names, which is why BATTERY here
    // appears there as CELL.
    m.GroupSymbols = {"COIL", "BATTERY", "SPARK"};
    m.GroupLabel = "ANY THREE OF COIL·CELL·SPARK";
    m.ScatterLine =
        "A volt bolt visible on all three reels pays on top of every line. It needs no alignment.";
    // Written out in full because some labels differ from their keys, which Plain cannot express.
    m.Symbols = {{"VOLT", "VOLT BOLT", M::Bolt},  {"SEVEN77", "DOUBLE 77", M::DoubleSeven},
                 {"SEVEN", "SEVEN", M::Seven},    {"COIL", "COIL", M::Coil},
                 {"BATTERY", "CELL", M::Battery}, {"SPARK", "SPARK", M::Spark},
                 {"FUSE", "FUSE", M::Fuse}};
    return m;
}

SlotsMachine MakeFruitBazaar()
{
    SlotsMachine m;
    m.Slug = "slots_fruit_bazaar";
    m.MachineId = "fruit_bazaar";
    m.Title = "FRUIT BAZAAR";
    m.Tagline = kTagline;
    m.SkinClass = "sb--fruit";
    m.World = SlotsWorld::FruitBazaar;
    // Twenty stops: MANGO 5, BANANA 4, ORANGE and GUAVA 3 each, POMEGRANATE and MELON 2 each, and
    // the wild RUPEE once.
    m.Strip = {"MANGO",  "BANANA", "ORANGE", "MANGO",  "GUAVA",  "BANANA",     "POMEGRANATE",
               "MANGO",  "ORANGE", "MELON",  "BANANA", "GUAVA",  "MANGO",      "RUPEE",
               "BANANA", "MELON",  "MANGO",  "GUAVA",  "ORANGE", "POMEGRANATE"};
    m.Wild = "RUPEE";
    m.GroupSymbols = {"MANGO", "BANANA", "GUAVA"};
    m.GroupLabel = "ANY THREE OF MANGO·BANANA·GUAVA";
    m.ScatterLine = "A rupee visible on all three reels pays on top of every line. It needs no alignment.";
    m.Symbols = Plain({{"RUPEE", M::Rupee},
                       {"MELON", M::Melon},
                       {"POMEGRANATE", M::Pomegranate},
                       {"ORANGE", M::Orange},
                       {"GUAVA", M::Guava},
                       {"BANANA", M::Banana},
                       {"MANGO", M::Mango}});
    return m;
}

SlotsMachine MakeRanisJewels()
{
    SlotsMachine m;
    m.Slug = "slots_gems";
    // The slug, id and skin class all say gems, while the title and the world use the jewel name;
    // only the title is text for the player.
    m.MachineId = "gems";
    m.Title = "RANI'S JEWELS";
    m.Tagline = kTagline;
    m.SkinClass = "sb--gems";
    m.World = SlotsWorld::RanisJewels;
    m.Strip = {"AMBER",    "SAPPHIRE", "EMERALD", "PEARL",    "RUBY",  "SAPPHIRE", "AMBER",
               "DIAMOND",  "PEARL",    "EMERALD", "SAPPHIRE", "AMBER", "PEARL",    "CROWN",
               "SAPPHIRE", "RUBY",     "AMBER",   "EMERALD",  "PEARL", "DIAMOND"};
    m.Wild = "CROWN";
    m.GroupSymbols = {"SAPPHIRE", "PEARL", "AMBER"};
    m.GroupLabel = "ANY THREE OF SAPPHIRE·PEARL·AMBER";
    m.ScatterLine = "The crown visible on all three reels pays on top of every line. It needs no alignment.";
    m.Symbols = Plain({{"CROWN", M::Crown},
                       {"RUBY", M::Ruby},
                       {"DIAMOND", M::Diamond},
                       {"EMERALD", M::Emerald},
                       {"SAPPHIRE", M::Sapphire},
                       {"PEARL", M::Pearl},
                       {"AMBER", M::Amber}});
    return m;
}

SlotsMachine MakeSuperOverSpins()
{
    SlotsMachine m;
    m.Slug = "slots_cricket";
    m.MachineId = "cricket";
    m.Title = "SUPER OVER SPINS";
    m.Tagline = kTagline;
    m.SkinClass = "sb--cricket";
    m.World = SlotsWorld::SuperOver;
    // The wild TROPHY sits on the strip once, at index 13, as the wild does on the other four
    // machines. The keys of the group below fill 3, 4 and 4 of the twenty stops.
    m.Strip = {"GLOVES", "STUMPS", "BAT",  "BALL",   "HELMET", "GLOVES", "SIXER",
               "STUMPS", "BAT",    "BALL", "GLOVES", "HELMET", "STUMPS", "TROPHY",
               "GLOVES", "SIXER",  "BAT",  "BALL",   "HELMET", "STUMPS"};
    m.Wild = "TROPHY";
    m.GroupSymbols = {"BALL", "STUMPS", "GLOVES"};
    m.GroupLabel = "ANY THREE OF BALL·STUMPS·GLOVES";
    m.ScatterLine = "The trophy visible on all three reels pays on top of every line. It needs no alignment.";
    m.Symbols = Plain({{"TROPHY", M::Trophy},
                       {"SIXER", M::Sixer},
                       {"BAT", M::Bat},
                       {"HELMET", M::Helmet},
                       {"BALL", M::Ball},
                       {"STUMPS", M::Stumps},
                       {"GLOVES", M::Gloves}});
    return m;
}

SlotsMachine MakeDiwaliRockets()
{
    SlotsMachine m;
    m.Slug = "slots_diwali";
    m.MachineId = "diwali";
    m.Title = "DIWALI ROCKETS";
    m.Tagline = "THREE REELS · FIVE LINES · FREE-SPIN CRACKERS";
    m.SkinClass = "sb--diwali";
    m.World = SlotsWorld::DiwaliRockets;
    // CRACKER takes four of the twenty stops although it is missing from the symbol list below, so
    // SymbolOf answers null for those stops and MarkOf finds them through the bonus.
    m.Strip = {"DIYA",    "LADDU",     "PHULJHARI", "CRACKER",   "DIYA",    "LADDU",   "ANAR",
               "CRACKER", "PHULJHARI", "DIYA",      "LADDU",     "CHAKRA",  "CRACKER", "ROCKET",
               "LADDU",   "DIYA",      "ANAR",      "PHULJHARI", "CRACKER", "CHAKRA"};
    m.Wild = "ROCKET";
    m.GroupSymbols = {"PHULJHARI", "LADDU", "DIYA"};
    m.GroupLabel = "ANY THREE OF PHULJHARI·LADDU·DIYA";
    m.ScatterLine = "The rocket visible on all three reels pays on top of every line, in the base game only.";
    // The cracker starts the bonus and pays nothing on a line, so it has no symbol entry.
    m.Symbols = Plain({{"ROCKET", M::Rocket},
                       {"ANAR", M::Anar},
                       {"CHAKRA", M::Chakra},
                       {"PHULJHARI", M::Phuljhari},
                       {"LADDU", M::Laddu},
                       {"DIYA", M::Diya}});
    // Only this machine sets a bonus, so code reading the field must first test that it is there,
    // as MarkOf does. The outer two of the three entries ask for kRowOne and the middle one takes
    // kAny.
    m.Bonus = SlotsBonusShape{"CRACKER",
                              {std::string(SlotsBonusShape::kRowOne), std::string(SlotsBonusShape::kAny),
                               std::string(SlotsBonusShape::kRowOne)},
                              5,
                              5};
    return m;
}

} // namespace

const SlotsMachine& SlotsMachines::Volt77()
{
    // A local static is built on the first call, under a lock the language provides, and lives
    // until the program ends. Callers may therefore keep the reference, and the other accessors
    // work the same way.
    static const SlotsMachine machine = MakeVolt77();
    return machine;
}

const SlotsMachine& SlotsMachines::FruitBazaar()
{
    static const SlotsMachine machine = MakeFruitBazaar();
    return machine;
}

const SlotsMachine& SlotsMachines::RanisJewels()
{
    static const SlotsMachine machine = MakeRanisJewels();
    return machine;
}

const SlotsMachine& SlotsMachines::SuperOverSpins()
{
    static const SlotsMachine machine = MakeSuperOverSpins();
    return machine;
}

const SlotsMachine& SlotsMachines::DiwaliRockets()
{
    static const SlotsMachine machine = MakeDiwaliRockets();
    return machine;
}

const std::array<const SlotsMachine*, 5>& SlotsMachines::All()
{
    // The first call builds all five machines. The pointers are to the same objects the accessors
    // return, so a machine can be recognised by its address, and none of them is null.
    static const std::array<const SlotsMachine*, 5> all{&Volt77(), &FruitBazaar(), &RanisJewels(),
                                                        &SuperOverSpins(), &DiwaliRockets()};
    return all;
}

} // namespace Casino::Games::SlotsBatch
