// SPDX-License-Identifier: MIT
// Writes MS-NRBF records into a byte buffer, one call per record or raw value. It
// knows the record layouts, not the classes: the record mapping decides what to write.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "persistence/NrbfGraph.h"

namespace sg::nrbf {

// A member of a class record, with the additional type information of its kind.
struct MemberDeclaration {
    std::string_view name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive
    std::string_view className = {};                 // for SystemClass and Class
    std::int32_t libraryId = 0;                      // for Class
};

class NrbfWriter {
public:
    void WriteHeader(std::int32_t rootId);  // header id -1, format version 1.0
    void WriteLibrary(std::int32_t libraryId, std::string_view name);
    void WriteClassWithMembersAndTypes(std::int32_t objectId, std::string_view name,
                                       std::span<const MemberDeclaration> members, std::int32_t libraryId);
    void WriteSystemClassWithMembersAndTypes(std::int32_t objectId, std::string_view name,
                                             std::span<const MemberDeclaration> members);
    void WriteClassWithId(std::int32_t objectId, std::int32_t metadataId);
    void WriteObjectString(std::int32_t objectId, std::string_view text);
    // A BinaryArray of type Single and rank 1 whose elements are of a system class.
    void WriteSystemClassArray(std::int32_t objectId, std::int32_t length, std::string_view elementClassName);
    void WriteMemberReference(std::int32_t objectId);
    void WriteMessageEnd();

    // Raw member values.
    void WriteInt32(std::int32_t value);
    void WriteBoolean(bool value);

    [[nodiscard]] std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

private:
    void WriteRecordType(RecordType type);
    void WriteByte(std::uint8_t value) { bytes_.push_back(value); }
    void WriteString(std::string_view text);  // length-prefixed
    void WriteClassInfo(std::int32_t objectId, std::string_view name, std::span<const MemberDeclaration> members);
    void WriteMemberTypeInfo(std::span<const MemberDeclaration> members);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace sg::nrbf
