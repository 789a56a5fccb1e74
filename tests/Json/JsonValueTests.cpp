/*
 * Exercises JsonValue as a handle onto shared nodes: navigation, enumeration, mutation, identity
 * and lifetime. The usual pattern is to parse a literal, read or change it through one handle, and
 * check the effect through another handle or through the written text. Lookups that find nothing
 * give null instead of failing, so indexers can be chained without checks in between. Because ==
 * compares nodes and not content, tests about content compare ToJson, RawText or AsString results.
 */
#include "Json/JsonValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Casino::Net::JsonKind;
using Casino::Net::JsonValue;

namespace {

// Copies the keys into owned strings in the order GetMembers yields them, so a comparison checks
// order as well as content.
std::vector<std::string> KeysOf(const JsonValue& object)
{
    std::vector<std::string> keys;
    for (const auto& member : object.GetMembers())
        keys.emplace_back(member.Key);
    return keys;
}

TEST(JsonValue, KindsAndCounts)
{
    const JsonValue doc = JsonValue::Parse(R"({"n":null,"b":true,"x":1.5,"s":"t","a":[1,2,3],"o":{"k":1}})");
    const std::pair<std::string_view, JsonKind> kinds[] = {
        {"n", JsonKind::Null},   {"b", JsonKind::Bool},  {"x", JsonKind::Number},
        {"s", JsonKind::String}, {"a", JsonKind::Array}, {"o", JsonKind::Object},
    };
    for (const auto& [key, kind] : kinds) {
        const JsonValue value = doc[key];
        EXPECT_EQ(value.Kind(), kind) << key;
        // Comparing every predicate with the expected kind also proves the negatives: for a
        // number, IsNumber must be true and the other five false.
        EXPECT_EQ(value.IsNull(), kind == JsonKind::Null);
        EXPECT_EQ(value.IsBool(), kind == JsonKind::Bool);
        EXPECT_EQ(value.IsNumber(), kind == JsonKind::Number);
        EXPECT_EQ(value.IsString(), kind == JsonKind::String);
        EXPECT_EQ(value.IsArray(), kind == JsonKind::Array);
        EXPECT_EQ(value.IsObject(), kind == JsonKind::Object);
    }
    EXPECT_EQ(doc.Count(), 6);
    EXPECT_EQ(doc["a"].Count(), 3);
    EXPECT_EQ(doc["o"].Count(), 1);
    // Count is about children, not text length: the one-character string "t" counts 0, as does
    // null.
    EXPECT_EQ(doc["s"].Count(), 0);
    EXPECT_EQ(doc["n"].Count(), 0);
    EXPECT_TRUE(doc.Has("n")) << "Has tells a JSON null from an absent member";
    EXPECT_FALSE(doc.Has("missing"));
    // Has looks up object members. The array has an element at index 0, yet it has no key "0".
    EXPECT_FALSE(doc["a"].Has("0"));
}

TEST(JsonValue, MissesAndChainedIndexersYieldTheSharedNull)
{
    const JsonValue doc = JsonValue::Parse(R"({"a":{"b":[10,{"c":"deep"}]},"s":"text"})");
    EXPECT_EQ(doc["a"]["b"][1]["c"].AsString("none"), "deep");
    // The rows fail at different points: an absent key, steps after a miss, index 2 in a
    // two-element array, a negative index, a key on an array, an index on an object, both on a
    // string, and lookups on null itself.
    const JsonValue misses[] = {
        doc["missing"],
        doc["missing"]["b"][0],
        doc["a"]["b"][2],
        doc["a"]["b"][-1],
        doc["a"]["b"]["c"],
        doc["a"][0],
        doc["s"]["x"],
        doc["s"][0],
        JsonValue::Null()["x"][0]["y"],
        JsonValue()[0],
    };
    for (const auto& miss : misses) {
        EXPECT_TRUE(miss.IsNull());
        // Since == is node identity, this asks for more than IsNull: a miss has to be the very
        // node that JsonValue::Null() returns.
        EXPECT_TRUE(miss == JsonValue::Null());
    }
}

TEST(JsonValue, ItemsMembersAndEnumeration)
{
    const JsonValue doc = JsonValue::Parse(R"({"z":[3,"x",null],"a":1,"m":{}})");
    // Members keep document order; sorted keys would start with "a".
    EXPECT_EQ(KeysOf(doc), (std::vector<std::string>{"z", "a", "m"}));
    std::vector<std::string> items;
    for (const JsonValue item : doc["z"])
        items.push_back(item.ToJson());
    EXPECT_EQ(items, (std::vector<std::string>{"3", "\"x\"", "null"}));

    // A null item would add 1 and another item 10, so even one visit of either sort makes the
    // total non-zero.
    int visited = 0;
    for (const JsonValue item : doc)
        visited += item.IsNull() ? 1 : 10;
    EXPECT_EQ(visited, 0) << "enumerating an Object yields nothing";
    EXPECT_TRUE(doc.GetItems().Empty());
    EXPECT_TRUE(doc["z"].GetMembers().Empty());
    EXPECT_TRUE(JsonValue::Null().GetItems().Empty());
    // At tolerates positions outside the three members, giving an empty key and a null value on
    // either side of the range.
    EXPECT_EQ(doc.GetMembers().At(7).Key, "");
    EXPECT_TRUE(doc.GetMembers().At(-1).Value.IsNull());
}

TEST(JsonValue, ViewsAreLive)
{
    JsonValue array = JsonValue::Parse("[1]");
    // Both views are taken while their containers hold one entry. A snapshot would still count 1
    // after the additions below.
    const auto items = array.GetItems();
    JsonValue object = JsonValue::Parse(R"({"a":1})");
    const auto members = object.GetMembers();
    array.Add(JsonValue::Num(2));
    object.Set("b", 2);
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(items[1].RawText(), "2");
    EXPECT_EQ(members.Count(), 2);
    EXPECT_EQ(members.At(1).Key, "b");
}

TEST(JsonValue, IdentityIsSharedNodes)
{
    const JsonValue doc = JsonValue::Parse(R"({"a":{"b":1}})");
    EXPECT_TRUE(doc["a"] == doc["a"]) << "two lookups reach the same node";
    const JsonValue copy = doc;
    EXPECT_TRUE(copy == doc);
    EXPECT_FALSE(JsonValue::Parse("1") == JsonValue::Parse("1")) << "no structural equality";
    // Scalars follow the same identity rule, so two separately made true values are unequal.
    EXPECT_FALSE(JsonValue::Bool(true) == JsonValue::Bool(true));
    EXPECT_FALSE(doc["a"] == doc);
}

TEST(JsonValue, MutationThroughAnyHandleIsSeenByAll)
{
    JsonValue doc = JsonValue::Parse(R"({"a":{}})");
    JsonValue first = doc["a"];
    JsonValue second = doc["a"];
    first.Set("z", 1);
    EXPECT_TRUE(second.Has("z"));
    EXPECT_EQ(doc.ToJson(), R"({"a":{"z":1}})");
}

TEST(JsonValue, MutatorsOnWrongKindsChangeNothingAndReturnTheTarget)
{
    const JsonValue other = JsonValue::Num(1);
    // One target for each kind that is not an object, so Set and SetIfPresent have nowhere to
    // store a member.
    std::vector<JsonValue> targets = {
        JsonValue(),           JsonValue::Parse("[1]"), JsonValue::Parse("\"s\""),
        JsonValue::Parse("5"), JsonValue::Bool(true),
    };
    for (JsonValue& target : targets) {
        const std::string before = target.ToJson();
        // Comparing addresses shows that the call returns the same handle and not a copy, so
        // chaining goes on with the original even when nothing was stored.
        EXPECT_EQ(&target.Set("k", other), &target);
        EXPECT_EQ(&target.Set("k", "text"), &target);
        EXPECT_EQ(&target.Set("k", 3), &target);
        EXPECT_EQ(&target.SetIfPresent("k", "text"), &target);
        EXPECT_EQ(target.ToJson(), before);
    }
    JsonValue object = JsonValue::Parse(R"({"a":1})");
    EXPECT_EQ(&object.Add(other), &object);
    EXPECT_EQ(object.ToJson(), R"({"a":1})");
    JsonValue null;
    // Both calls are ignored, but Add must still return the handle for Set to be reached.
    null.Add(other).Set("x", other);
    EXPECT_TRUE(null.IsNull());
    // Misses share this null node, so a mutator that wrote into it would change the result of
    // unrelated lookups.
    EXPECT_TRUE(JsonValue::Null().IsNull());
    EXPECT_EQ(JsonValue::Null().Count(), 0);
}

TEST(JsonValue, MutatingAParsedTreeThenWritingIt)
{
    JsonValue doc = JsonValue::Parse(R"({"a":1,"list":[1,2],"empty":[],"o":{}})");
    const JsonValue firstItem = doc["list"][0];
    doc.Set("a", 5).Set("new", "x");
    // The list starts as [1,2], and adding 3 to 20 brings it to twenty elements.
    for (int i = 3; i <= 20; ++i)
        doc["list"].Add(JsonValue::Num(i)); // grows past the parsed size
    doc["empty"].Add(JsonValue::Str("y"));
    doc["o"].Set("k", JsonValue::Bool(false));
    EXPECT_TRUE(firstItem == doc["list"][0]) << "handles to elements survive growth";
    std::string list = "[";
    for (int i = 1; i <= 20; ++i)
        list += (i > 1 ? "," : "") + std::to_string(i);
    list += "]";
    // Replacing "a" keeps it first, while the unknown key "new" goes last, behind "o".
    EXPECT_EQ(doc.ToJson(), R"({"a":5,"list":)" + list + R"(,"empty":["y"],"o":{"k":false},"new":"x"})");
}

TEST(JsonValue, LargeObjectsFindEveryKeyAfterMutation)
{
    std::string text = "{";
    for (int i = 0; i < 100; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    JsonValue doc = JsonValue::Parse(text);
    JsonValue built = JsonValue::Object();
    for (int i = 0; i < 100; ++i)
        built.Set("k" + std::to_string(i), i);
    // The same steps run on a parsed and on a built object, so both origins must keep lookups
    // right as they grow.
    for (JsonValue* object : {&doc, &built}) {
        for (int i = 100; i < 300; ++i)
            object->Set("k" + std::to_string(i), i);
        object->Set("k7", "seven");
        // The 100 original keys plus k100 to k299 make 300; setting k7 again replaces its value
        // and adds no member.
        ASSERT_EQ(object->Count(), 300);
        for (int i = 0; i < 300; ++i)
            EXPECT_EQ((*object)["k" + std::to_string(i)].AsString(""), i == 7 ? "seven" : std::to_string(i));
        EXPECT_FALSE(object->Has("k300"));
        EXPECT_EQ(object->GetMembers().At(7).Key, "k7");
    }
}

TEST(JsonValue, SubTreeOutlivesItsDocument)
{
    // Declared outside the block so that these handles outlive the document they are taken from.
    JsonValue kept;
    JsonValue::Member member;
    {
        const JsonValue doc =
            JsonValue::Parse(R"({"round":{"id":"r-1","bets":[{"amount":"1.5000"}],"esc":"a\nb"}})");
        kept = doc["round"];
        member = kept.GetMembers().At(0);
    }
    EXPECT_EQ(kept["id"].AsString(""), "r-1");
    // The raw literal holds a backslash and an n, which read as a real line feed. ToJson below
    // turns it back into the escape.
    EXPECT_EQ(kept["esc"].AsString(""), "a\nb");
    EXPECT_EQ(kept["bets"][0]["amount"].RawText(), "1.5000");
    EXPECT_EQ(member.Value.AsString(""), "r-1");
    EXPECT_EQ(kept.ToJson(), R"({"id":"r-1","bets":[{"amount":"1.5000"}],"esc":"a\nb"})");
}

TEST(JsonValue, AddingAValueFromAnotherDocumentKeepsItAlive)
{
    JsonValue target = JsonValue::Parse(R"({"list":[]})");
    JsonValue built = JsonValue::Object();
    {
        const JsonValue other = JsonValue::Parse(R"({"x":{"deep":"kept"},"n":7})");
        // The handles share nodes owned by the other document, so those nodes must survive the end
        // of this block.
        target["list"].Add(other["x"]);
        target.Set("n", other["n"]);
        built.Set("payload", other["x"]);
    }
    EXPECT_EQ(target.ToJson(), R"({"list":[{"deep":"kept"}],"n":7})");
    EXPECT_EQ(target["list"][0]["deep"].AsString(""), "kept");
    EXPECT_EQ(built.ToJson(), R"({"payload":{"deep":"kept"}})");

    // A handle taken before its slot is overwritten still owns what it points to.
    const JsonValue held = target["n"];
    target.Set("n", 8);
    EXPECT_EQ(held.RawText(), "7");
    EXPECT_EQ(target["n"].RawText(), "8");
}

TEST(JsonValue, BuiltContainersShareLaterChanges)
{
    JsonValue inner = JsonValue::Array();
    JsonValue outer = JsonValue::Object();
    outer.Set("inner", inner);
    // The array was empty when it was stored. These additions show up in outer because Set kept
    // the node and not a copy of its content.
    inner.Add(JsonValue::Num(1)).Add(JsonValue::Str("two"));
    EXPECT_EQ(outer.ToJson(), R"({"inner":[1,"two"]})");
    JsonValue parsed = JsonValue::Parse("[]");
    parsed.Add(outer);
    outer.Set("more", 1);
    EXPECT_EQ(parsed.ToJson(), R"([{"inner":[1,"two"],"more":1}])");
}

} // namespace
