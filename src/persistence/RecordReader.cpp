// SPDX-License-Identifier: MIT
// From the object graph to the records. Every step follows a reference of a known
// member one level down, so the walk is as deep as the records and no deeper. The
// exact layout that the game writes is read first without a graph (LayoutReader);
// anything else comes here. Names are compared as views and the reason of a failure
// is put into words only when it fails.
#include "persistence/RecordReader.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "persistence/LayoutReader.h"
#include "persistence/NrbfReader.h"
#include "platform/CitedInput.h"

namespace sg::save {

namespace {

using nrbf::Graph;
using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::Value;

using nrbf::UntypedPrimitive;

// The primitive members of each file's classes, for records written without types.
constexpr UntypedPrimitive kGamePrimitives[] = {
    {"isVersion", PrimitiveType::Int32}, {"maxLevel", PrimitiveType::Int32},
    {"okLevel", PrimitiveType::Int32},   {"isRemoveAds", PrimitiveType::Boolean},
    {"highestFinishedLevel", PrimitiveType::Int32}, {"starCount", PrimitiveType::Int32},
    {"Version", PrimitiveType::Int32},   {"HashSize", PrimitiveType::Int32},
    {"key", PrimitiveType::Int32},
};
// The two tables differ because the pairs do: here "value" is the count itself and "key" refers to
// a string object, while in the game's pairs "key" is the Int32 and "value" refers to a LevelInfo.
// One shared table would take a reference for a number.
constexpr UntypedPrimitive kAdsPrimitives[] = {
    {"Version", PrimitiveType::Int32},
    {"HashSize", PrimitiveType::Int32},
    {"value", PrimitiveType::Int32},
};

constexpr const char* kGameMembers[] = {"isVersion", "maxLevel", "okLevel", "isRemoveAds", "highestFinishedLevel", "dicLevelInfo"};
constexpr const char* kAdsMembers[] = {"dicAds"};

std::string Quote(std::string_view text) { return "\"" + CiteInput(text) + "\""; }
std::string KeyText(std::int32_t key) { return std::to_string(key); }
std::string KeyText(const std::string& key) { return Quote(key); }

// One mapper serves one graph and one call of a Map method. The helpers report failure by false,
// nullptr or nullopt and leave the reason in error_; the Map methods turn that into a Failure, so
// a helper that fails must go through Fail first.
class RecordMapper {
public:
    explicit RecordMapper(const Graph& graph) : graph_(graph) {}

    Expected<GameData> MapGameData() {
        const Object* root = Root();
        if (!root) return Failure{error_};
        // A record that lacks a member reads with that member absent, as a reader
        // tolerant of versions reads it; only the other file's record is refused.
        if (!HasAnyMember(*root, kGameMembers) && HasAnyMember(*root, kAdsMembers))
            return Failure{"the root object is the record of ads.dat (it has \"dicAds\" and none of the members of GameData)"};
        GameData record;
        if (!ReadInt32(*root, "isVersion", record.isVersion) || !ReadInt32(*root, "maxLevel", record.maxLevel) ||
            !ReadInt32(*root, "okLevel", record.okLevel) || !ReadBoolean(*root, "isRemoveAds", record.isRemoveAds) ||
            !ReadInt32(*root, "highestFinishedLevel", record.highestFinishedLevel))
            return Failure{error_};
        auto levels = ReadDictionary<std::int32_t, LevelInfo>(*root, "dicLevelInfo", &RecordMapper::ReadLevelPair);
        if (!levels) return Failure{error_};
        record.dicLevelInfo = std::move(*levels);
        return record;
    }

    Expected<AdsData> MapAdsData() {
        const Object* root = Root();
        if (!root) return Failure{error_};
        // Both tests are needed: a root with none of the known members of either file is not
        // refused and gives an empty dicAds, and one that has members of both is read as ads.
        if (!HasAnyMember(*root, kAdsMembers) && HasAnyMember(*root, kGameMembers))
            return Failure{"the root object is the record of gm.dat (it has members of GameData and no \"dicAds\")"};
        auto counters = ReadDictionary<std::string, std::int32_t>(*root, "dicAds", &RecordMapper::ReadCounterPair);
        if (!counters) return Failure{error_};
        AdsData record;
        record.dicAds = std::move(*counters);
        return record;
    }

private:
    // The first reason wins, as the innermost step that failed knows most. Returning false lets a
    // caller fail and leave in one statement.
    bool Fail(std::string reason) {
        if (error_.empty()) error_ = std::move(reason);
        return false;
    }

    const Object* Root() {
        const Object* root = graph_.FindObject(graph_.rootId);
        if (root->kind != Object::Kind::Class || graph_.ClassOf(*root).isSystemClass) {
            Fail("the root object is not an object of a class of a library");
            return nullptr;
        }
        return root;
    }

    // Names belong to the class and values to the object, in the same order, so the index of the
    // name leads to the value: with firstValue 10 and the name at index 2, the result is
    // values[12]. The pointer points into the graph. Null means that the class has no such member,
    // which differs from a member whose value is null. The object must be of kind Class.
    [[nodiscard]] const Value* FindMember(const Object& object, std::string_view name) const {
        const std::span<const std::string_view> names = graph_.MemberNamesOf(graph_.ClassOf(object));
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return &graph_.values[object.firstValue + i];
        return nullptr;
    }
    [[nodiscard]] bool HasAnyMember(const Object& object, std::span<const char* const> names) const {
        for (const char* name : names)
            if (FindMember(object, name)) return true;
        return false;
    }
    [[nodiscard]] std::string Describe(const Object& object) const {
        const std::string name = object.kind == Object::Kind::Class ? CiteInput(graph_.ClassOf(object).name) : std::string("an array");
        return "object " + std::to_string(object.id) + " (" + name + ")";
    }

    // The object a value refers to; none for null. Anything else fails. `what` names the
    // value in the reason, and is asked only then.
    template <class What>
    bool Deref(const Value& value, const What& what, const Object*& out) {
        // Cleared first, so a null value and a failure both leave no object behind from an earlier
        // use. True with a null `out` therefore means a null reference, and callers that cannot
        // accept one must test for it.
        out = nullptr;
        if (value.kind == Value::Kind::Null) return true;
        if (value.kind != Value::Kind::Reference) return Fail(std::string(what()) + " is a primitive value, not an object");
        out = graph_.FindObject(static_cast<std::int32_t>(value.integer));
        return true;
    }
    template <class What>
    bool DerefClass(const Value& value, const What& what, const Object*& out) {
        // Stricter than Deref: after true, `out` is set and is a class object, so FindMember and
        // ClassOf may be used on it.
        if (!Deref(value, what, out)) return false;
        if (!out) return Fail(std::string(what()) + " is null");
        if (out->kind != Object::Kind::Class) return Fail(std::string(what()) + " is not an object of a class");
        return true;
    }

    // A member that the file lacks leaves the field zero.
    bool ReadInt32(const Object& object, std::string_view name, std::int32_t& out) {
        out = 0;
        const Value* value = FindMember(object, name);
        if (!value) return true;
        if (value->kind != Value::Kind::Primitive || value->primitive != PrimitiveType::Int32)
            return Fail("member " + Quote(name) + " of " + Describe(object) + " is not an Int32");
        out = static_cast<std::int32_t>(value->integer);
        return true;
    }
    bool ReadBoolean(const Object& object, std::string_view name, bool& out) {
        out = false;
        const Value* value = FindMember(object, name);
        if (!value) return true;
        if (value->kind != Value::Kind::Primitive || value->primitive != PrimitiveType::Boolean)
            return Fail("member " + Quote(name) + " of " + Describe(object) + " is not a Boolean");
        out = value->integer != 0;
        return true;
    }

    using LevelPair = std::pair<std::int32_t, LevelInfo>;
    using CounterPair = std::pair<std::string, std::int32_t>;

    bool ReadLevelPair(const Object& pair, LevelPair& out) {
        const Object* info = nullptr;
        // The lambda reads out.first when it is called, not here. The key must thus be read before
        // the value, or a failure would name level 0. The || below keeps that order.
        const auto what = [&] { return "the LevelInfo of level " + std::to_string(out.first); };
        // FindMember is dereferenced without a test because ReadPairs lets through only pairs that
        // have both "key" and "value"; another caller would have to check that too.
        if (!ReadInt32(pair, "key", out.first) || !DerefClass(*FindMember(pair, "value"), what, info)) return false;
        if (graph_.ClassOf(*info).isSystemClass)
            return Fail("the LevelInfo of level " + std::to_string(out.first) + " is of a system class");
        return ReadInt32(*info, "starCount", out.second.starCount);
    }
    bool ReadCounterPair(const Object& pair, CounterPair& out) {
        const Object* key = nullptr;
        if (!Deref(*FindMember(pair, "key"), [] { return "a key of dicAds"; }, key)) return false;
        if (!key) return Fail("a key of dicAds is null");
        if (key->kind != Object::Kind::String) return Fail("a key of dicAds is not a string");
        out.first = key->text;
        return ReadInt32(pair, "value", out.second);
    }

    // A dictionary member: null or absent gives an empty dictionary; HashSize 0 means
    // it never held a pair; otherwise its pairs come from "KeyValuePairs".
    template <class K, class V, class PairReader>
    std::optional<OrderedDictionary<K, V>> ReadDictionary(const Object& owner, std::string_view name, PairReader readPair) {
        OrderedDictionary<K, V> dictionary;
        const Value* member = FindMember(owner, name);
        const Object* object = nullptr;
        if (!member) return dictionary;
        if (!Deref(*member, [&] { return Quote(name); }, object)) return std::nullopt;
        if (!object) return dictionary;
        // HashSize is the mark of a dictionary here, since class names are not consulted. The kind
        // is tested first, as FindMember needs a class object.
        if (object->kind != Object::Kind::Class || !FindMember(*object, "HashSize")) {
            Fail(Quote(name) + " is not a dictionary (it has no member \"HashSize\")");
            return std::nullopt;
        }
        std::int32_t version = 0, hashSize = 0;
        if (!ReadInt32(*object, "Version", version) || !ReadInt32(*object, "HashSize", hashSize)) return std::nullopt;
        if (hashSize < 0) {
            Fail("the HashSize of " + Quote(name) + " is negative (" + std::to_string(hashSize) + ")");
            return std::nullopt;
        }
        // HashSize decides only whether pairs are looked for; how many there are comes from the
        // array. A HashSize of 7 with an array of 3 pairs gives 3 entries, and with 0 the member
        // "KeyValuePairs" is not looked at.
        if (hashSize != 0 && !ReadPairs(*object, name, dictionary, readPair)) return std::nullopt;
        // Set after the pairs are in, so that the dictionary ends with the file's number whatever
        // adding them did to it.
        dictionary.RestoreVersion(version);
        return dictionary;
    }

    template <class K, class V, class PairReader>
    bool ReadPairs(const Object& object, std::string_view name, OrderedDictionary<K, V>& dictionary, PairReader readPair) {
        const Value* pairsMember = FindMember(object, "KeyValuePairs");
        if (!pairsMember) return Fail(Quote(name) + " has a HashSize but no member \"KeyValuePairs\"");
        const Object* pairs = nullptr;
        if (!Deref(*pairsMember, [&] { return "the KeyValuePairs of " + Quote(name); }, pairs)) return false;
        if (!pairs) return Fail("the KeyValuePairs of " + Quote(name) + " is null");
        if (pairs->kind != Object::Kind::Array) return Fail("the KeyValuePairs of " + Quote(name) + " is not an array");
        dictionary.Reserve(pairs->valueCount);
        for (const Value& element : graph_.ValuesOf(*pairs)) {
            const Object* pair = nullptr;
            if (!DerefClass(element, [&] { return "a pair of " + Quote(name); }, pair)) return false;
            // Without this test an absent key would read as zero through ReadInt32 and pass for
            // level 0.
            if (!FindMember(*pair, "key") || !FindMember(*pair, "value"))
                return Fail("a pair of " + Quote(name) + " lacks its \"key\" or \"value\"");
            std::pair<K, V> entry;
            if (!(this->*readPair)(*pair, entry)) return false;
            // Add refuses a key it already holds, and the whole record then fails rather than one
            // of the two values being picked. The key is passed without a move because the reason
            // may still need it.
            if (!dictionary.Add(entry.first, std::move(entry.second)))
                return Fail("key " + KeyText(entry.first) + " occurs twice in " + Quote(name));
        }
        return true;
    }

    // Not owned: the graph must outlive the mapper, as it does in ReadGameData and ReadAdsData,
    // where it is a local and the mapper a temporary.
    const Graph& graph_;
    std::string error_;
};

}  // namespace

Expected<GameData> ReadGameData(std::span<const std::uint8_t> bytes) {
    // Nothing from the layout reader is not yet an error: the same bytes are read again from the
    // start, and any reason the caller sees comes from the graph reader or the mapper.
    if (std::optional<GameData> record = ReadGameDataLayout(bytes)) return std::move(*record);
    auto graph = nrbf::NrbfReader::Read(bytes, kGamePrimitives);
    if (!graph) return Failure{graph.Error()};
    return RecordMapper(graph.Value()).MapGameData();
}

Expected<AdsData> ReadAdsData(std::span<const std::uint8_t> bytes) {
    if (std::optional<AdsData> record = ReadAdsDataLayout(bytes)) return std::move(*record);
    auto graph = nrbf::NrbfReader::Read(bytes, kAdsPrimitives);
    if (!graph) return Failure{graph.Error()};
    return RecordMapper(graph.Value()).MapAdsData();
}

}  // namespace sg::save
