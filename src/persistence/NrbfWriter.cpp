// SPDX-License-Identifier: MIT
// MS-NRBF record layouts, little-endian.
#include "persistence/NrbfWriter.h"

#include <cassert>
#include <utility>

namespace sg::nrbf {

namespace {
// Encodes records by appending bytes to one buffer in the order of the calls, without going back
// to patch earlier ones. A record method writes its type byte first, then its fields. The class
// and array methods write only the description: the caller must follow them with the member values
// in declared order, or with the announced number of elements, and finish with WriteMessageEnd.
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
}  // namespace

void NrbfWriter::WriteHeader(std::int32_t rootId) {
    WriteRecordType(RecordType::SerializedStreamHeader);
    WriteInt32(rootId);
    WriteInt32(kHeaderId);
    WriteInt32(kMajorVersion);
    WriteInt32(kMinorVersion);
}

void NrbfWriter::WriteLibrary(std::int32_t libraryId, std::string_view name) {
    WriteRecordType(RecordType::BinaryLibrary);
    WriteInt32(libraryId);
    WriteString(name);
}

// The library id comes last, after the type information, and must be one given to WriteLibrary.
void NrbfWriter::WriteClassWithMembersAndTypes(std::int32_t objectId, std::string_view name,
                                               std::span<const MemberDeclaration> members, std::int32_t libraryId) {
    WriteRecordType(RecordType::ClassWithMembersAndTypes);
    WriteClassInfo(objectId, name, members);
    WriteMemberTypeInfo(members);
    WriteInt32(libraryId);
}

void NrbfWriter::WriteSystemClassWithMembersAndTypes(std::int32_t objectId, std::string_view name,
                                                     std::span<const MemberDeclaration> members) {
    WriteRecordType(RecordType::SystemClassWithMembersAndTypes);
    WriteClassInfo(objectId, name, members);
    WriteMemberTypeInfo(members);
}

// Reuses the names and types of the class record whose object id is metadataId, so only the values
// follow, in that record's member order.
void NrbfWriter::WriteClassWithId(std::int32_t objectId, std::int32_t metadataId) {
    WriteRecordType(RecordType::ClassWithId);
    WriteInt32(objectId);
    WriteInt32(metadataId);
}

void NrbfWriter::WriteObjectString(std::int32_t objectId, std::string_view text) {
    WriteRecordType(RecordType::BinaryObjectString);
    WriteInt32(objectId);
    WriteString(text);
}

void NrbfWriter::WriteSystemClassArray(std::int32_t objectId, std::int32_t length, std::string_view elementClassName) {
    WriteRecordType(RecordType::BinaryArray);
    WriteInt32(objectId);
    WriteByte(static_cast<std::uint8_t>(BinaryArrayType::Single));
    WriteInt32(1);  // rank
    WriteInt32(length);
    WriteByte(static_cast<std::uint8_t>(BinaryType::SystemClass));
    WriteString(elementClassName);
}

void NrbfWriter::WriteMemberReference(std::int32_t objectId) {
    WriteRecordType(RecordType::MemberReference);
    WriteInt32(objectId);
}

void NrbfWriter::WriteMessageEnd() { WriteRecordType(RecordType::MessageEnd); }

// Shifting the unsigned bits gives the same low-first bytes on any host: 300 becomes 2C 01 00 00,
// and -1 becomes four FF bytes.
void NrbfWriter::WriteInt32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) WriteByte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void NrbfWriter::WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }

void NrbfWriter::WriteRecordType(RecordType type) { WriteByte(static_cast<std::uint8_t>(type)); }

void NrbfWriter::WriteString(std::string_view text) {
    assert(text.size() <= 0x7FFFFFFF && "a string of the format is shorter than 2^31 bytes");
    auto length = static_cast<std::uint32_t>(text.size());
    // The length in bytes goes out in groups of seven bits, lowest first, with the high bit set
    // while more follow: 300 gives AC 02. Testing at the end lets an empty string still write its
    // single 0 byte.
    do {
        auto low = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        WriteByte(length != 0 ? static_cast<std::uint8_t>(low | 0x80) : low);
    } while (length != 0);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void NrbfWriter::WriteClassInfo(std::int32_t objectId, std::string_view name, std::span<const MemberDeclaration> members) {
    WriteInt32(objectId);
    WriteString(name);
    WriteInt32(static_cast<std::int32_t>(members.size()));
    for (const MemberDeclaration& member : members) WriteString(member.name);
}

// Takes two passes because all the type bytes come before any additional information: an Int32
// member and a system class member give two type bytes, then the primitive code, then the class
// name.
void NrbfWriter::WriteMemberTypeInfo(std::span<const MemberDeclaration> members) {
    for (const MemberDeclaration& member : members) WriteByte(static_cast<std::uint8_t>(member.type));
    for (const MemberDeclaration& member : members) {
        switch (member.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                WriteByte(static_cast<std::uint8_t>(member.primitive));
                break;
            case BinaryType::SystemClass:
                WriteString(member.className);
                break;
            case BinaryType::Class:
                WriteString(member.className);
                WriteInt32(member.libraryId);
                break;
            // The other kinds, such as String, are complete with their type byte.
            default:
                break;
        }
    }
}

}  // namespace sg::nrbf
