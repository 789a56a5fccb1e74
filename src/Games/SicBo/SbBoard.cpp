/*
 * Builds the fixed bet list in board order and reads a drawn round's dice from JSON. All hands out
 * one shared list, and FromJson fills an outcome field by field, falling back to zero or false.
 */
#include "Games/SicBo/SbBoard.h"

#include "Json/JsonValue.h"

namespace Casino::Games::SicBo {

namespace {

constexpr int kLowestTotal = 4;
constexpr int kHighestTotal = 17;
constexpr int kFaces = 6;

// The groups add up to kBetCount: 5 main, 14 totals, 6 triples, 6 doubles, 15 combos and 6 faces
// make 52.
std::vector<SbBet> Build()
{
    std::vector<SbBet> all;
    all.reserve(SbBoard::kBetCount);
    for (const char* key : {"small", "any_triple", "big", "odd", "even"})
        all.push_back({key, SbGroup::Main});
    for (int total = kLowestTotal; total <= kHighestTotal; ++total)
        all.push_back({"total_" + std::to_string(total), SbGroup::Totals});
    for (int face = 1; face <= kFaces; ++face)
        all.push_back({"triple_" + std::to_string(face), SbGroup::Triples});
    for (int face = 1; face <= kFaces; ++face)
        all.push_back({"double_" + std::to_string(face), SbGroup::Pairs});
    // high starts above low, so each pair appears once: combo_2_5 exists, combo_5_2 does not.
    for (int low = 1; low <= kFaces; ++low)
        for (int high = low + 1; high <= kFaces; ++high)
            all.push_back({"combo_" + std::to_string(low) + "_" + std::to_string(high), SbGroup::Combos});
    for (int face = 1; face <= kFaces; ++face)
        all.push_back({"face_" + std::to_string(face), SbGroup::Faces});
    return all;
}

} // namespace

const std::vector<SbBet>& SbBoard::All()
{
    // Built on the first call and kept for the program's life, so references into it stay valid.
    static const std::vector<SbBet> all = Build();
    return all;
}

SbOutcome SbOutcome::FromJson(const Net::JsonValue& json)
{
    SbOutcome outcome;
    if (json.IsNull()) return outcome;
    const Net::JsonValue dice = json["dice"];
    // A short list leaves the remaining dice at 0, and IsPresent then reports no roll.
    const int count = dice.Count();
    outcome.First = count >= 1 ? dice[0].AsInt(0) : 0;
    outcome.Second = count >= 2 ? dice[1].AsInt(0) : 0;
    outcome.Third = count >= 3 ? dice[2].AsInt(0) : 0;
    outcome.Total = json["total"].AsInt(0);
    outcome.IsTriple = json["triple"].AsBool(false);
    return outcome;
}

} // namespace Casino::Games::SicBo
