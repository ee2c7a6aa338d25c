// SPDX-License-Identifier: MIT
// The object graph of one MS-NRBF message as the reader finds it: objects by id,
// each with its record kind, class name and member values. Nothing here is typed
// by a class name; the record mapping decides what an object is.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "persistence/IdTable.h"

namespace sg::nrbf {

// RecordTypeEnumeration.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// BinaryTypeEnumeration: the kind of a member or an array element.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// PrimitiveTypeEnumeration (4 is unused by the format).
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// BinaryArrayTypeEnumeration.
enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// A member value or an array element.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::Null;  // for Primitive
    std::int64_t integer = 0;  // integral primitives (Boolean 0 or 1, Char as its code point); a reference's object id
};

// The declared type of a member or of the elements of an array.
struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // for Primitive and PrimitiveArray
};

// What a class record says about its class; shared by the objects of ClassWithId records.
struct ClassInfo {
    std::string_view name;
    std::uint32_t firstMember = 0;  // into Graph::memberNames and Graph::memberTypes
    std::uint32_t memberCount = 0;
    bool isSystemClass = false;
    std::int32_t libraryId = 0;  // for classes of a library
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    RecordType record = RecordType::ClassWithMembersAndTypes;  // the record that made it
    std::int32_t id = 0;
    std::uint32_t classIndex = 0;  // into Graph::classes, for Class
    std::string_view text;         // for String
    std::uint32_t firstValue = 0;  // into Graph::values: members in the record's order, or array elements
    std::uint32_t valueCount = 0;
};

// Flat arrays, one of each kind for the whole message. The texts are views into the
// message's bytes, which must outlive the graph.
struct Graph {
    std::int32_t rootId = 0;
    std::vector<ClassInfo> classes;
    std::vector<std::string_view> memberNames;  // every class's, one class after another
    std::vector<MemberType> memberTypes;        // for records without types, as the reader was told
    std::vector<Object> objects;                // in the order of reading
    std::vector<Value> values;
    IdTable objectIndex;                        // id -> place in objects
    IdTable libraryIndex;                       // id -> place in libraryNames
    std::vector<std::string_view> libraryNames;

    [[nodiscard]] const Object* FindObject(std::int32_t id) const {
        const std::uint32_t place = objectIndex.Find(id);
        return place == IdTable::kAbsent ? nullptr : &objects[place];
    }
    [[nodiscard]] const ClassInfo& ClassOf(const Object& object) const { return classes[object.classIndex]; }
    [[nodiscard]] std::span<const Value> ValuesOf(const Object& object) const {
        return {values.data() + object.firstValue, object.valueCount};
    }
    [[nodiscard]] std::span<const std::string_view> MemberNamesOf(const ClassInfo& info) const {
        return {memberNames.data() + info.firstMember, info.memberCount};
    }
    [[nodiscard]] std::span<const MemberType> MemberTypesOf(const ClassInfo& info) const {
        return {memberTypes.data() + info.firstMember, info.memberCount};
    }
};

}  // namespace sg::nrbf
