// SPDX-License-Identifier: MIT
// Hand-built MS-NRBF messages for the tests, written record by record from the
// format's layouts, independently of the game's writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sg::test {

// A member of a class record with types: its name, its binary type and the
// additional information of that type.
struct TypedMember {
    std::string name;
    std::uint8_t binaryType = 0;   // 0 Primitive, 1 String, 2 Object, 3 SystemClass, 4 Class, ...
    // Written only when binaryType is 0 or 7; for the other types it is ignored.
    std::uint8_t primitive = 8;    // for Primitive: 1 Boolean, 8 Int32, ...
    std::string className = {};    // for SystemClass and Class
    std::int32_t libraryId = 0;    // for Class

    static TypedMember Int32(std::string name) { return {std::move(name), 0, 8}; }
    static TypedMember Boolean(std::string name) { return {std::move(name), 0, 1}; }
    static TypedMember String(std::string name) { return {std::move(name), 1, 0}; }
    static TypedMember Object(std::string name) { return {std::move(name), 2, 0}; }
    static TypedMember System(std::string name, std::string className) { return {std::move(name), 3, 0, std::move(className)}; }
    static TypedMember Class(std::string name, std::string className, std::int32_t library) {
        return {std::move(name), 4, 0, std::move(className), library};
    }
};

// Appends to one byte vector; each method returns the builder, so a message reads as a chain of
// records. Nothing is checked, neither ids nor counts nor order, which lets the tests build broken
// messages with the same calls. A class or array record writes just its description: the caller
// must append the member values or elements right after it, in the declared order, and finish with
// End().
class NrbfBytes {
public:
    NrbfBytes& Byte(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    NrbfBytes& Int32(std::int32_t value) {
        // Low byte first. The cast to unsigned makes the shift of a negative number yield its
        // two's complement bytes: -2 becomes FE FF FF FF.
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    NrbfBytes& Bool(bool value) { return Byte(value ? 1 : 0); }
    // Length-prefixed: 7 bits of the length per byte, low bits first.
    NrbfBytes& String(std::string_view text) {
        std::uint32_t length = static_cast<std::uint32_t>(text.size());
        // A length of 300 (0x12C) gives AC, its low seven bits with the continuation bit set, then
        // 300 >> 7 = 2, so the prefix is AC 02. An empty text gives the single byte 00.
        while (length >= 0x80) {
            Byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<std::uint8_t>(length));
        for (char c : text) Byte(static_cast<std::uint8_t>(c));
        return *this;
    }
    NrbfBytes& Append(const std::vector<std::uint8_t>& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }

    // --- Records ---
    NrbfBytes& Header(std::int32_t rootId = 1, std::int32_t headerId = -1) {
        // One type byte and four Int32, 17 bytes in all: the format's major version starts at
        // offset 9, and the first record after the header at offset 17. Tests that patch single
        // bytes count on these offsets.
        return Byte(0).Int32(rootId).Int32(headerId).Int32(1).Int32(0);
    }
    NrbfBytes& Library(std::int32_t id, std::string_view name) { return Byte(12).Int32(id).String(name); }
    // The library id comes last, after the member types, and the values follow it.
    NrbfBytes& ClassTyped(std::int32_t id, std::string_view name, const std::vector<TypedMember>& members, std::int32_t library) {
        Byte(5);
        ClassInfoAndTypes(id, name, members);
        return Int32(library);
    }
    NrbfBytes& SystemClassTyped(std::int32_t id, std::string_view name, const std::vector<TypedMember>& members) {
        Byte(4);
        return ClassInfoAndTypes(id, name, members);
    }
    // No types are written, so a reader has to know from the member names how many bytes each
    // value takes.
    NrbfBytes& ClassUntyped(std::int32_t id, std::string_view name, const std::vector<std::string>& members, std::int32_t library) {
        Byte(3);
        ClassInfo(id, name, members);
        return Int32(library);
    }
    NrbfBytes& SystemClassUntyped(std::int32_t id, std::string_view name, const std::vector<std::string>& members) {
        Byte(2);
        return ClassInfo(id, name, members);
    }
    // Takes over names, types and order of the members from the class record of object metadataId;
    // only the values follow.
    NrbfBytes& ClassWithId(std::int32_t id, std::int32_t metadataId) { return Byte(1).Int32(id).Int32(metadataId); }
    NrbfBytes& ObjectString(std::int32_t id, std::string_view text) { return Byte(6).Int32(id).String(text); }
    // BinaryArray, Single, rank 1, elements of a system class.
    NrbfBytes& SystemClassArray(std::int32_t id, std::int32_t length, std::string_view className) {
        return Byte(7).Int32(id).Byte(0).Int32(1).Int32(length).Byte(3).String(className);
    }
    NrbfBytes& ArraySingleObject(std::int32_t id, std::int32_t length) { return Byte(16).Int32(id).Int32(length); }
    NrbfBytes& Ref(std::int32_t id) { return Byte(9).Int32(id); }
    NrbfBytes& Null() { return Byte(10); }
    // One record that fills count elements of the array around it.
    NrbfBytes& NullMultiple(std::int32_t count) { return Byte(14).Int32(count); }
    // The first 8 is the record type, the second the primitive type Int32; TypedBoolean differs in
    // the second.
    NrbfBytes& TypedInt32(std::int32_t value) { return Byte(8).Byte(8).Int32(value); }
    NrbfBytes& TypedBoolean(bool value) { return Byte(8).Byte(1).Bool(value); }
    NrbfBytes& End() { return Byte(11); }

    std::vector<std::uint8_t> bytes;

private:
    NrbfBytes& ClassInfo(std::int32_t id, std::string_view name, const std::vector<std::string>& members) {
        Int32(id).String(name).Int32(static_cast<std::int32_t>(members.size()));
        for (const std::string& member : members) String(member);
        return *this;
    }
    // The format groups this by kind, not by member: all names, then all type bytes, then the
    // additional information, hence the separate passes. String and Object members add nothing in
    // the last pass, so a record of just those ends with its type bytes.
    NrbfBytes& ClassInfoAndTypes(std::int32_t id, std::string_view name, const std::vector<TypedMember>& members) {
        std::vector<std::string> names;
        for (const TypedMember& member : members) names.push_back(member.name);
        ClassInfo(id, name, names);
        for (const TypedMember& member : members) Byte(member.binaryType);
        for (const TypedMember& member : members) {
            if (member.binaryType == 0 || member.binaryType == 7) Byte(member.primitive);
            if (member.binaryType == 3) String(member.className);
            if (member.binaryType == 4) String(member.className).Int32(member.libraryId);
        }
        return *this;
    }
};

// The texts the game writes, spelled out here once more so that a change of the
// writer's texts shows in the tests.
inline const std::string kMscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline const std::string kLibraryText = "Shroomguard, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// Built from the constants above it, so the order of these definitions matters.
inline const std::string kInt32Arg = "[System.Int32, " + kMscorlib + "]";
inline const std::string kStringArg = "[System.String, " + kMscorlib + "]";
inline const std::string kLevelInfoArg = "[LevelInfo, " + kLibraryText + "]";
inline const std::string kLevelDictionaryText = "System.Collections.Generic.Dictionary`2[" + kInt32Arg + "," + kLevelInfoArg + "]";
inline const std::string kLevelComparerText = "System.Collections.Generic.GenericEqualityComparer`1[" + kInt32Arg + "]";
inline const std::string kLevelPairText = "System.Collections.Generic.KeyValuePair`2[" + kInt32Arg + "," + kLevelInfoArg + "]";
inline const std::string kCounterDictionaryText = "System.Collections.Generic.Dictionary`2[" + kStringArg + "," + kInt32Arg + "]";
inline const std::string kCounterComparerText = "System.Collections.Generic.GenericEqualityComparer`1[" + kStringArg + "]";
inline const std::string kCounterPairText = "System.Collections.Generic.KeyValuePair`2[" + kStringArg + "," + kInt32Arg + "]";

}  // namespace sg::test
