// SPDX-License-Identifier: MIT
// The MS-NRBF reader: one pass over the records with an explicit stack of objects
// whose values are still to come, then a check of the references. What it reads goes
// into the graph's flat arrays, texts stay views into the bytes, and a failure's reason
// is put into words only when it happens.
#include "persistence/NrbfReader.h"

#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/CitedInput.h"

namespace sg::nrbf {

namespace {

// Turns the bytes of one serialized message into a Graph, or into a Failure whose text names a
// byte offset and a reason. Parser does the work in a fixed order: header, records up to
// MessageEnd, then the references, which may point forward and so can be judged only at the end. A
// loop serves the innermost unfinished object first. Reading a value may push another object,
// whose values are then read before its owner's next one. The parsing methods share the read
// offset, the stack, the graph under construction and the budget of values. A step that returns
// false has already recorded its reason, so callers just pass the false on.
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
// Objects written inside objects: the save records nest five deep; far deeper is hostile.
constexpr std::size_t kMaxNesting = 100;
// Up to this many members a class's names are checked for doubles pair by pair.
constexpr std::size_t kFewMembers = 32;

std::string Quote(std::string_view text) { return "\"" + CiteInput(text) + "\""; }

// Covers the enumerators of PrimitiveType, so the cast in ReadPrimitiveType yields a named one.
// Null (17) and String (18) pass here; IsRawPrimitive turns them away where a raw value is needed.
bool IsKnownPrimitive(std::uint8_t code) { return code >= 1 && code <= 18 && code != 4; }

// Primitive types that can be written raw, as a member value or an array element.
bool IsRawPrimitive(PrimitiveType type) { return type != PrimitiveType::Null && type != PrimitiveType::String; }

// The records that create an object with an id of its own. Two things depend on this list:
// ReadObjectRecord needs a case for each type accepted here, and ReadValueRecord reads the four
// bytes after the type as the object's id.
bool IsObjectRecord(RecordType type) {
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

// Good for one message: the offset, budget and error are not reset, and Run moves the graph out.
// Texts in that graph point into the bytes given here, so the caller has to keep those bytes alive
// as long as the graph.
class Parser {
public:
    // The budget of values starts at the size of the message: 200 bytes allow at most 200 values
    // over all objects together.
    Parser(std::span<const std::uint8_t> bytes, std::span<const UntypedPrimitive> untypedPrimitives)
        : bytes_(bytes), untypedPrimitives_(untypedPrimitives), slotBudget_(bytes.size()) {}

    Expected<Graph> Run() {
        // The order matters. ReadHeader supplies the root id that CheckReferences looks up, and
        // the objects must all be in the index before a reference can be called missing.
        if (!ReadHeader() || !ReadRecords() || !CheckReferences()) return Failure{error_};
        return std::move(graph_);
    }

private:
    // An object whose member values or array elements are still to be read.
    struct Frame {
        // An index and not a pointer, because graph_.objects may reallocate when a nested object
        // is added while this frame waits.
        std::size_t objectIndex = 0;
        std::size_t next = 0;           // the next value to read, counted within the object
        bool isArray = false;
        MemberType elementType;         // for arrays
        bool hasElementType = false;    // false: every element is a record
    };

    // --- Bytes ---

    [[nodiscard]] std::size_t Left() const noexcept { return bytes_.size() - offset_; }

    // Returns false so that a check can end with "return Fail(...)". The first reason is kept, and
    // it is placed at failOffset_, which the caller must have set before the call.
    bool Fail(const std::string& reason) {
        if (error_.empty()) error_ = "at byte " + std::to_string(failOffset_) + ": " + reason;
        return false;
    }
    bool Need(std::size_t count, const char* what) {
        // Set even when the bytes suffice, so a later Fail about the value just read points to
        // where that field began and not behind it.
        failOffset_ = offset_;
        // Comparing with what is left, instead of adding count to the offset, cannot overflow.
        // Since the offset moves only after this check, Left() does not wrap below zero either.
        if (count <= Left()) return true;
        return Fail(std::string(what) + " needs " + std::to_string(count) + " bytes, " + std::to_string(Left()) + " left");
    }
    bool ReadByte(std::uint8_t& out, const char* what) {
        if (!Need(1, what)) return false;
        out = bytes_[offset_++];
        return true;
    }
    bool ReadUnsigned(std::uint64_t& out, std::size_t size, const char* what) {
        if (!Need(size, what)) return false;
        out = 0;
        // Little-endian, put together by shifts so that the host's byte order plays no part: 2C 01
        // 00 00 gives 0x2C | 0x01 << 8 = 300. The size may be at most eight.
        for (std::size_t i = 0; i < size; ++i) out |= static_cast<std::uint64_t>(bytes_[offset_ + i]) << (8 * i);
        offset_ += size;
        return true;
    }
    bool ReadInt32(std::int32_t& out, const char* what) {
        std::uint64_t raw = 0;
        if (!ReadUnsigned(raw, 4, what)) return false;
        // Narrowed to 32 bits first so that the sign comes out right: FF FF FF FF is read as
        // 4294967295 and becomes -1.
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
        return true;
    }
    // A count that passes is zero or more, so callers can cast it to an unsigned size without a
    // negative number turning huge. Whether zero is allowed, and what the upper limit is, they
    // check themselves.
    bool ReadCount(std::int32_t& out, const char* what) {
        std::size_t at = offset_;
        if (!ReadInt32(out, what)) return false;
        failOffset_ = at;
        if (out < 0) return Fail(std::string(what) + " is negative (" + std::to_string(out) + ")");
        return true;
    }
    // A length-prefixed UTF-8 string: a 7-bit encoded length of at most five bytes.
    bool ReadString(std::string_view& out, const char* what) {
        // Remembered because each ReadByte moves failOffset_ to its own byte, while the errors
        // below should point to the start of the length.
        std::size_t at = offset_;
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t byte = 0;
            if (!ReadByte(byte, what)) return false;
            // The fifth byte supplies bits 28 to 30, so only its low three bits may be set. The
            // mask also covers the continuation bit, which ends the loop here at the latest and
            // keeps the shift below 32.
            if (shift == 28 && (byte & 0xF8) != 0) {
                failOffset_ = at;
                return Fail(std::string("the length of ") + what + " is not a 31-bit number");
            }
            // The low seven bits come first: AC 02 gives 0x2C | 2 << 7 = 44 + 256 = 300. The high
            // bit says that another byte follows.
            length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) break;
        }
        if (length > Left()) {
            failOffset_ = at;
            return Fail(std::string(what) + " of " + std::to_string(length) + " bytes runs past the end (" +
                        std::to_string(Left()) + " left)");
        }
        out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
        offset_ += length;
        return true;
    }
    bool ReadPrimitiveType(PrimitiveType& out, const char* what) {
        std::uint8_t code = 0;
        if (!ReadByte(code, what)) return false;
        if (!IsKnownPrimitive(code)) return Fail(std::string("unknown primitive type ") + std::to_string(code) + " in " + what);
        out = static_cast<PrimitiveType>(code);
        return true;
    }
    // Puts each type into the one 64-bit integer of Value and moves past exactly the bytes that
    // the type takes; a wrong width would shift everything after it. Callers pass a fresh Value,
    // so a type that stores no number leaves integer at 0.
    bool ReadRawPrimitive(PrimitiveType type, Value& out) {
        out.kind = Value::Kind::Primitive;
        out.primitive = type;
        std::uint64_t raw = 0;
        switch (type) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
                if (!ReadUnsigned(raw, 1, "a primitive value")) return false;
                // Any byte other than 0 counts as true and is stored as 1, so users of the graph
                // meet just 0 and 1.
                out.integer = type == PrimitiveType::Boolean ? (raw != 0 ? 1 : 0) : static_cast<std::int64_t>(raw);
                return true;
            case PrimitiveType::SByte:
                if (!ReadUnsigned(raw, 1, "a primitive value")) return false;
                // The cast to the signed type of the same width extends the sign: 0xFF is read as
                // 255 and stored as -1. Int16 below does likewise.
                out.integer = static_cast<std::int8_t>(raw);
                return true;
            case PrimitiveType::Int16:
                if (!ReadUnsigned(raw, 2, "a primitive value")) return false;
                out.integer = static_cast<std::int16_t>(raw);
                return true;
            case PrimitiveType::UInt16:
                if (!ReadUnsigned(raw, 2, "a primitive value")) return false;
                out.integer = static_cast<std::int64_t>(raw);
                return true;
            case PrimitiveType::Int32:
                if (!ReadUnsigned(raw, 4, "a primitive value")) return false;
                out.integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
                return true;
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                if (!ReadUnsigned(raw, 4, "a primitive value")) return false;
                // For UInt32 this is the number itself. For Single it is the bit pattern, not the
                // numeric value: 1.0 is stored as 0x3F800000, which is 1065353216.
                out.integer = static_cast<std::int64_t>(raw);
                return true;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                if (!ReadUnsigned(raw, 8, "a primitive value")) return false;
                // The eight bytes are kept as they are. A Double is its bit pattern, and a UInt64
                // above the signed range appears negative, its largest value as -1.
                out.integer = static_cast<std::int64_t>(raw);
                return true;
            case PrimitiveType::Char: return ReadChar(out);
            case PrimitiveType::Decimal: {
                std::string_view text;
                // A decimal is written as text. It is read to get past it, and the text is not
                // kept in the graph.
                return ReadString(text, "a decimal");
            }
            case PrimitiveType::Null:
            case PrimitiveType::String: break;
        }
        // Types read from the message are filtered by IsRawPrimitive beforehand. Those in the
        // caller's UntypedPrimitive list are not, so a Null or String entry there ends up here.
        return Fail("primitive type " + std::to_string(static_cast<int>(type)) + " cannot be written raw");
    }
    // One UTF-8 encoded character.
    bool ReadChar(Value& out) {
        std::uint8_t lead = 0;
        if (!ReadByte(lead, "a char")) return false;
        // The lead byte tells how many bytes follow, none to three; 4 marks a byte that cannot
        // start a character, such as a continuation byte.
        std::size_t more = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 4;
        if (more == 4) return Fail("a char does not start with a UTF-8 lead byte");
        // The mask removes the length bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three more bytes. For C3 A9 that leaves 3, and the loop makes 3 << 6 | 0x29 = 233, the
        // code point of é.
        std::uint32_t code = more == 0 ? lead : lead & (0x3F >> more);
        for (std::size_t i = 0; i < more; ++i) {
            std::uint8_t next = 0;
            if (!ReadByte(next, "a char")) return false;
            if ((next & 0xC0) != 0x80) return Fail("a char is not valid UTF-8");
            code = (code << 6) | (next & 0x3F);
        }
        out.integer = code;
        return true;
    }

    // --- Records ---

    bool ReadHeader() {
        std::uint8_t type = 0;
        if (!ReadByte(type, "the header")) return false;
        if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            return Fail("the message does not start with a header record (record type " + std::to_string(type) + ")");
        std::int32_t headerId = 0, major = 0, minor = 0;
        // The root id is only stored here, since its object comes later; CheckReferences looks for
        // it. The header id is read for its four bytes and not used.
        if (!ReadInt32(graph_.rootId, "the root id") || !ReadInt32(headerId, "the header id") ||
            !ReadInt32(major, "the major version") || !ReadInt32(minor, "the minor version"))
            return false;
        if (major != kMajorVersion || minor != kMinorVersion)
            return Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + ", expected 1.0");
        return true;
    }

    bool ReadRecords() {
        for (;;) {
            // Values of an open object come before anything else. MessageEnd and the top-level
            // records are therefore recognised only when no object is waiting; a MessageEnd in the
            // middle of an object fails in ReadValueRecord.
            if (!stack_.empty()) {
                if (!ReadNextValue()) return false;
                continue;
            }
            failOffset_ = offset_;
            std::uint8_t code = 0;
            if (!ReadByte(code, "a record (the message has no MessageEnd)")) return false;
            auto type = static_cast<RecordType>(code);
            if (type == RecordType::MessageEnd) return true;
            if (type == RecordType::BinaryLibrary) {
                if (!ReadLibrary()) return false;
                continue;
            }
            if (!IsObjectRecord(type)) return Fail("record type " + std::to_string(code) + " cannot stand at the top level");
            if (!ReadObjectRecord(type)) return false;
        }
    }

    bool ReadLibrary() {
        std::size_t at = offset_;
        std::int32_t id = 0;
        std::string_view name;
        if (!ReadInt32(id, "a library id") || !ReadString(name, "a library name")) return false;
        failOffset_ = at;
        // Libraries have an index apart from that of the objects, so a library and an object may
        // carry the same number; two libraries may not.
        if (!graph_.libraryIndex.Insert(id, static_cast<std::uint32_t>(graph_.libraryNames.size())))
            return Fail("duplicate library id " + std::to_string(id));
        graph_.libraryNames.push_back(name);
        return true;
    }
    // Unlike an object reference, which may point forward, a library must already have been read
    // when a class names it.
    bool CheckLibrary(std::int32_t id) {
        if (graph_.libraryIndex.Contains(id)) return true;
        return Fail("library id " + std::to_string(id) + " is not defined before its use");
    }

    // Reads the next value of the object on top of the stack, or pops it when done.
    bool ReadNextValue() {
        // Both references hold only until something is pushed: a nested object can make stack_ and
        // graph_.objects reallocate. ReadValueRecord therefore gets the index by value and fetches
        // the frame anew.
        Frame& frame = stack_.back();
        const Object& object = graph_.objects[frame.objectIndex];
        // The end is noticed on the turn after the last value. An object with two single values is
        // on top for three turns: two that read and one that pops it. Its owner's position has
        // moved on already, so nothing more is to be done there.
        if (frame.next == object.valueCount) {
            stack_.pop_back();
            return true;
        }
        MemberType type{};
        bool hasType = false;
        if (frame.isArray) {
            hasType = frame.hasElementType;
            type = frame.elementType;
        } else {
            hasType = true;
            // Types of all classes lie in one array, so the class's start is added: with
            // firstMember 5 and next 2 this is memberTypes[7].
            type = graph_.memberTypes[graph_.classes[object.classIndex].firstMember + frame.next];
        }
        // A declared primitive stands as bare bytes with no record type before it. For the other
        // kinds the next byte is a record type, and that record decides what the value is; the
        // declared kind is not compared with it.
        if (hasType && type.type == BinaryType::Primitive) {
            Value value;
            if (!ReadRawPrimitive(type.primitive, value)) return false;
            SetSlot(frame.objectIndex, value);
            return true;
        }
        return ReadValueRecord(frame.objectIndex, frame.isArray);
    }

    // A value that is a record: a reference, a null (or a run of nulls in an array), a
    // typed primitive, or an object written in place, whose own values come next.
    bool ReadValueRecord(std::size_t ownerIndex, bool inArray) {
        // Goes round again only after a library record, which fills no slot; the other cases
        // return.
        for (;;) {
            failOffset_ = offset_;
            std::uint8_t code = 0;
            if (!ReadByte(code, "a member value")) return false;
            auto type = static_cast<RecordType>(code);
            std::size_t slot = stack_.back().next;
            std::size_t slots = graph_.objects[ownerIndex].valueCount;
            switch (type) {
                case RecordType::BinaryLibrary:
                    if (!ReadLibrary()) return false;
                    continue;  // a library may precede the value that needs it
                case RecordType::MemberReference: {
                    std::int32_t id = 0;
                    if (!ReadInt32(id, "a reference")) return false;
                    SetSlot(ownerIndex, Value{Value::Kind::Reference, PrimitiveType::Null, id});
                    return true;
                }
                case RecordType::ObjectNull:
                    SetSlot(ownerIndex, Value{});
                    return true;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // A class names each of its members, so a run that skips several is accepted
                    // for array elements only.
                    if (!inArray) return Fail("a run of nulls outside an array");
                    std::int32_t count = 0;
                    if (type == RecordType::ObjectNullMultiple256) {
                        std::uint8_t small = 0;
                        if (!ReadByte(small, "a null count")) return false;
                        count = small;
                    } else if (!ReadCount(count, "a null count")) {
                        return false;
                    }
                    // At least one slot is open here, because ReadNextValue pops a finished object
                    // first, so the subtraction cannot wrap. With five elements and next at 2, a
                    // run of 3 fits and a run of 4 is refused. A run of 0 would fill nothing.
                    if (count == 0 || static_cast<std::size_t>(count) > slots - slot)
                        return Fail("a run of " + std::to_string(count) + " nulls where " + std::to_string(slots - slot) +
                                    " elements are left");
                    stack_.back().next += static_cast<std::size_t>(count);  // the elements are null already
                    return true;
                }
                case RecordType::MemberPrimitiveTyped: {
                    PrimitiveType primitive{};
                    if (!ReadPrimitiveType(primitive, "a typed primitive")) return false;
                    if (!IsRawPrimitive(primitive)) return Fail("a typed primitive of type Null or String");
                    Value value;
                    if (!ReadRawPrimitive(primitive, value)) return false;
                    SetSlot(ownerIndex, value);
                    return true;
                }
                default:
                    break;
            }
            if (!IsObjectRecord(type)) return Fail("record type " + std::to_string(code) + " cannot stand as a value");
            // The object's id is its first field in every object record.
            std::size_t at = offset_;
            std::int32_t id = 0;
            if (!ReadInt32(id, "an object id")) return false;
            // The id was only looked at. Going back lets the record's own reader take it again as
            // its first field.
            offset_ = at;
            // Has to come before ReadObjectRecord. That call may push the new object's frame, and
            // SetSlot writes through the top frame, which would then be the child's. The owner
            // thus refers to the child before the child is in the index; CheckReferences looks at
            // it later.
            SetSlot(ownerIndex, Value{Value::Kind::Reference, PrimitiveType::Null, id});
            return ReadObjectRecord(type);  // may push a frame for the new object
        }
    }
    void SetSlot(std::size_t ownerIndex, Value value) {
        Frame& frame = stack_.back();
        // The owner must be the object of the top frame. With firstValue 10 and next 2 the value
        // goes to values[12], and next becomes 3.
        graph_.values[graph_.objects[ownerIndex].firstValue + frame.next++] = value;
    }

    // Each reader called here starts just behind the record type byte, at the object's id.
    bool ReadObjectRecord(RecordType type) {
        switch (type) {
            case RecordType::ClassWithId: return ReadClassWithId();
            case RecordType::SystemClassWithMembers: return ReadClass(type, true, false);
            case RecordType::ClassWithMembers: return ReadClass(type, false, false);
            case RecordType::SystemClassWithMembersAndTypes: return ReadClass(type, true, true);
            case RecordType::ClassWithMembersAndTypes: return ReadClass(type, false, true);
            case RecordType::BinaryObjectString: return ReadObjectString();
            case RecordType::BinaryArray: return ReadBinaryArray();
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return ReadSingleArray(type);
            default: return Fail("record type " + std::to_string(static_cast<int>(type)) + " is not an object");
        }
    }

    // Adds an object with `slots` values still to come and pushes it when it has any.
    bool AddObject(Object object, std::size_t slots, Frame frame) {
        if (object.id == 0) return Fail("object id 0");
        // Every value costs at least a byte of the file, except runs of nulls; the budget
        // keeps the values of all objects together within the size of the file.
        if (slots > slotBudget_)
            return Fail("object " + std::to_string(object.id) + " claims " + std::to_string(slots) +
                        " values, more than the file can hold");
        // Taken off for good, not given back when the object is finished. In a message of 200
        // bytes, after an object with 150 values, one that claims 60 is refused because 50 are
        // left.
        slotBudget_ -= slots;
        // The place is the current size, so it is right only if the push_back below follows with
        // no other object between. The object is findable before its values are read, which lets a
        // nested ClassWithId take its class from an owner that is still open.
        if (!graph_.objectIndex.Insert(object.id, static_cast<std::uint32_t>(graph_.objects.size())))
            return Fail("duplicate object id " + std::to_string(object.id));
        object.firstValue = static_cast<std::uint32_t>(graph_.values.size());
        object.valueCount = static_cast<std::uint32_t>(slots);
        // All slots are made at once and start as nulls, so an object's values stay together even
        // when others are nested in it. An outer object with three values takes places 0 to 2, and
        // a nested one with two takes 3 and 4.
        graph_.values.resize(graph_.values.size() + slots);
        frame.objectIndex = graph_.objects.size();
        graph_.objects.push_back(object);
        if (slots == 0) return true;
        // Counts open objects only: strings, empty arrays and classes without members returned
        // above. A hundred may be open at once; the next one fails.
        if (stack_.size() == kMaxNesting) return Fail("objects nested deeper than " + std::to_string(kMaxNesting));
        stack_.push_back(frame);
        return true;
    }

    bool ReadClassWithId() {
        failOffset_ = offset_;
        Object object;
        object.record = RecordType::ClassWithId;
        std::int32_t metadataId = 0;
        if (!ReadInt32(object.id, "an object id") || !ReadInt32(metadataId, "a metadata id")) return false;
        const Object* metadata = graph_.FindObject(metadataId);
        if (!metadata || metadata->kind != Object::Kind::Class)
            return Fail("object " + std::to_string(object.id) + " takes its class from " + std::to_string(metadataId) +
                        ", which is no class read before it");
        // Copies the index, so the source may itself be a ClassWithId object and all of them share
        // one ClassInfo. The pointer must not be used after AddObject, which can reallocate the
        // objects.
        object.classIndex = metadata->classIndex;
        std::size_t slots = graph_.classes[object.classIndex].memberCount;
        return AddObject(object, slots, Frame{});
    }

    bool ReadClass(RecordType type, bool isSystem, bool hasTypes) {
        failOffset_ = offset_;
        Object object;
        object.record = type;
        ClassInfo info;
        info.isSystemClass = isSystem;
        std::int32_t count = 0;
        if (!ReadInt32(object.id, "an object id") || !ReadString(info.name, "a class name") ||
            !ReadCount(count, "a member count"))
            return false;
        // Each member name takes at least its one length byte, so a larger count cannot be true.
        // Checked before the resize below, so that a false count does not allocate memory.
        if (static_cast<std::size_t>(count) > Left())
            return Fail("class " + Quote(info.name) + " claims " + std::to_string(count) + " members, " +
                        std::to_string(Left()) + " bytes left");
        info.firstMember = static_cast<std::uint32_t>(graph_.memberNames.size());
        info.memberCount = static_cast<std::uint32_t>(count);
        graph_.memberNames.resize(graph_.memberNames.size() + info.memberCount);
        // Kept as long as memberNames, so that one firstMember serves both arrays.
        graph_.memberTypes.resize(graph_.memberNames.size());
        // The span points into memberNames and stays valid because that array does not grow again
        // until this class is complete; nested objects are read only after ReadClass returns.
        const std::span<std::string_view> names(graph_.memberNames.data() + info.firstMember, info.memberCount);
        seen_.clear();
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::size_t at = offset_;
            if (!ReadString(names[i], "a member name")) return false;
            failOffset_ = at;
            if (IsSeenBefore(names, i)) return Fail("member " + Quote(names[i]) + " twice in class " + Quote(info.name));
        }
        if (hasTypes) {
            if (!ReadMemberTypes(info)) return false;
        } else {
            AssumeMemberTypes(info);
        }
        if (!isSystem) {
            // The library id stands after the types, and system classes have none, so reading it
            // for them would eat the first member value.
            if (!ReadInt32(info.libraryId, "a library id") || !CheckLibrary(info.libraryId)) return false;
        }
        object.classIndex = static_cast<std::uint32_t>(graph_.classes.size());
        graph_.classes.push_back(info);
        return AddObject(object, static_cast<std::size_t>(count), Frame{});
    }
    // Whether names[i] came before it in its class; a class of many members keeps a set.
    bool IsSeenBefore(std::span<const std::string_view> names, std::size_t i) {
        // For 32 names this is at most 32 * 31 / 2 = 496 comparisons and no allocation. Beyond
        // that the set keeps the work from growing with the square of the count.
        if (names.size() <= kFewMembers) {
            for (std::size_t j = 0; j < i; ++j)
                if (names[j] == names[i]) return true;
            return false;
        }
        return !seen_.insert(names[i]).second;
    }

    bool ReadMemberTypes(const ClassInfo& info) {
        const std::span<MemberType> types(graph_.memberTypes.data() + info.firstMember, info.memberCount);
        // Two passes because the format lists the type bytes of all members first and their
        // details after. For an Int32, a String and a Boolean that is 00 01 00 and then 08 01; a
        // single loop would take the second type byte for the first member's detail.
        for (MemberType& member : types)
            if (!ReadBinaryType(member.type)) return false;
        for (MemberType& member : types)
            if (!ReadAdditionalInfo(member)) return false;
        return true;
    }
    void AssumeMemberTypes(const ClassInfo& info) {
        for (std::uint32_t i = 0; i < info.memberCount; ++i) {
            MemberType& member = graph_.memberTypes[info.firstMember + i];
            member = MemberType{};
            // The record gives no types, so the caller's list decides by member name alone,
            // whatever the class; of two entries for one name the later wins. A member not listed
            // is read as a record, so a primitive missing from the list would have its first byte
            // taken for a record type.
            for (const UntypedPrimitive& known : untypedPrimitives_)
                if (known.member == graph_.memberNames[info.firstMember + i]) member = {BinaryType::Primitive, known.type};
        }
    }
    bool ReadBinaryType(BinaryType& out) {
        std::uint8_t code = 0;
        if (!ReadByte(code, "a member type")) return false;
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) return Fail("unknown member type " + std::to_string(code));
        out = static_cast<BinaryType>(code);
        return true;
    }
    // What follows depends on the kind: a primitive code, a class name, or a class name with its
    // library. The names are read to get past them and then dropped. The kinds under default have
    // no detail in the message.
    bool ReadAdditionalInfo(MemberType& member) {
        switch (member.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!ReadPrimitiveType(member.primitive, "a member type")) return false;
                if (!IsRawPrimitive(member.primitive)) return Fail("a primitive member of type Null or String");
                return true;
            case BinaryType::SystemClass: {
                std::string_view name;
                return ReadString(name, "a class name");
            }
            case BinaryType::Class: {
                std::string_view name;
                std::int32_t library = 0;
                return ReadString(name, "a class name") && ReadInt32(library, "a library id") && CheckLibrary(library);
            }
            default: return true;
        }
    }

    bool ReadObjectString() {
        failOffset_ = offset_;
        Object object;
        object.kind = Object::Kind::String;
        object.record = RecordType::BinaryObjectString;
        if (!ReadInt32(object.id, "an object id") || !ReadString(object.text, "a string")) return false;
        // The text lives in the object itself, so there are no values to wait for and no frame is
        // pushed.
        return AddObject(object, 0, Frame{});
    }

    bool ReadBinaryArray() {
        failOffset_ = offset_;
        Object object;
        object.kind = Object::Kind::Array;
        object.record = RecordType::BinaryArray;
        std::uint8_t arrayType = 0;
        std::int32_t rank = 0;
        if (!ReadInt32(object.id, "an object id") || !ReadByte(arrayType, "an array type") || !ReadCount(rank, "an array rank"))
            return false;
        if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
            return Fail("unknown array type " + std::to_string(arrayType));
        auto kind = static_cast<BinaryArrayType>(arrayType);
        // A jagged array counts as single because its elements are arrays in their own right; it
        // has one dimension itself. Only the rectangular kinds may have a higher rank.
        bool isSingle = kind == BinaryArrayType::Single || kind == BinaryArrayType::SingleOffset ||
                        kind == BinaryArrayType::Jagged || kind == BinaryArrayType::JaggedOffset;
        if (rank == 0 || (isSingle && rank != 1)) return Fail("array rank " + std::to_string(rank));
        // Each dimension has a length of four bytes. This bounds the loops below, and dividing
        // what is left avoids a multiplication.
        if (static_cast<std::size_t>(rank) > Left() / 4) return Fail("array rank " + std::to_string(rank) + " runs past the end");
        std::uint64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            std::int32_t length = 0;
            if (!ReadCount(length, "an array length")) return false;
            // The elements of all dimensions are laid out in one row, so 2 by 3 takes six slots;
            // the graph does not keep the single lengths. In a message of 1000 bytes, 100 by 100
            // is cut to 1001, which is still more than the budget allows. A later length of 0
            // rightly makes the total 0.
            total *= static_cast<std::uint64_t>(length);
            if (total > bytes_.size()) total = bytes_.size() + 1;  // too large already; keeps it from overflowing
        }
        bool hasOffsets = kind == BinaryArrayType::SingleOffset || kind == BinaryArrayType::JaggedOffset ||
                          kind == BinaryArrayType::RectangularOffset;
        for (std::int32_t i = 0; hasOffsets && i < rank; ++i) {
            std::int32_t lowerBound = 0;
            // Lower bounds are read to reach the element type behind them and are not kept.
            if (!ReadInt32(lowerBound, "an array lower bound")) return false;
        }
        Frame frame;
        frame.isArray = true;
        if (!ReadBinaryType(frame.elementType.type) || !ReadAdditionalInfo(frame.elementType)) return false;
        frame.hasElementType = true;
        return AddArray(object, total, frame);
    }

    bool ReadSingleArray(RecordType type) {
        failOffset_ = offset_;
        Object object;
        object.kind = Object::Kind::Array;
        object.record = type;
        std::int32_t length = 0;
        if (!ReadInt32(object.id, "an object id") || !ReadCount(length, "an array length")) return false;
        Frame frame;
        frame.isArray = true;
        // Only this record names its element type. For the object and string arrays hasElementType
        // stays false, and ReadNextValue reads each element as a record.
        if (type == RecordType::ArraySinglePrimitive) {
            frame.hasElementType = true;
            frame.elementType.type = BinaryType::Primitive;
            if (!ReadPrimitiveType(frame.elementType.primitive, "an array element type")) return false;
            if (!IsRawPrimitive(frame.elementType.primitive)) return Fail("a primitive array of type Null or String");
        }
        return AddArray(object, static_cast<std::uint64_t>(length), frame);
    }

    bool AddArray(Object object, std::uint64_t length, Frame frame) {
        // Raw elements take at least a byte each; other elements are bounded by the budget.
        bool rawElements = frame.hasElementType && frame.elementType.type == BinaryType::Primitive;
        // Stricter than the budget, which starts from the whole message: raw elements must fit in
        // the bytes still ahead. With 40 bytes left, a raw array of 50 is refused even if the
        // budget would allow it.
        if (rawElements && length > Left())
            return Fail("array " + std::to_string(object.id) + " claims " + std::to_string(length) + " elements, " +
                        std::to_string(Left()) + " bytes left");
        return AddObject(object, static_cast<std::size_t>(length), frame);
    }

    // --- After the last record ---

    bool CheckReferences() {
        failOffset_ = offset_;
        for (const Object& object : graph_.objects)
            for (const Value& value : graph_.ValuesOf(object))
                if (value.kind == Value::Kind::Reference && !graph_.objectIndex.Contains(static_cast<std::int32_t>(value.integer)))
                    return Fail("object " + std::to_string(object.id) + " refers to object " + std::to_string(value.integer) +
                                ", which the message does not hold");
        if (!graph_.objectIndex.Contains(graph_.rootId))
            return Fail("the root object " + std::to_string(graph_.rootId) + " is missing");
        // Must come last: the walk uses the places from Find without testing for an absent id,
        // which the checks above have ruled out.
        return CheckCycles();
    }

    // An iterative depth-first walk from the root: a reference back to an object still
    // on the walk's path is a cycle, which no record of ours can contain.
    bool CheckCycles() {
        // OnPath and Done keep a shared object apart from a cycle. If A refers to B and C, and B
        // to C as well, C is Done when A reaches it and is passed over. If B refers back to A, A
        // is still OnPath and the walk fails. No object is walked twice.
        enum class Mark : std::uint8_t { New, OnPath, Done };
        std::vector<Mark> marks(graph_.objects.size(), Mark::New);
        struct Step {
            std::size_t objectIndex = 0;
            std::size_t nextValue;
        };
        // Kept on the heap because a chain of references can be far longer than kMaxNesting, which
        // limits only objects written inside one another.
        std::vector<Step> path;
        std::size_t root = graph_.objectIndex.Find(graph_.rootId);
        marks[root] = Mark::OnPath;
        path.push_back({root, 0});
        while (!path.empty()) {
            Step& step = path.back();
            const Object& object = graph_.objects[step.objectIndex];
            if (step.nextValue == object.valueCount) {
                marks[step.objectIndex] = Mark::Done;
                path.pop_back();
                continue;
            }
            // The position moves on before anything is pushed, since the push below may reallocate
            // path and leave step dangling. On return to this object the walk goes on with the
            // following value.
            const Value& value = graph_.values[object.firstValue + step.nextValue++];
            if (value.kind != Value::Kind::Reference) continue;
            std::size_t target = graph_.objectIndex.Find(static_cast<std::int32_t>(value.integer));
            if (marks[target] == Mark::OnPath)
                return Fail("a cycle of references runs through object " + std::to_string(graph_.objects[target].id));
            if (marks[target] == Mark::New) {
                marks[target] = Mark::OnPath;
                path.push_back({target, 0});
            }
        }
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::span<const UntypedPrimitive> untypedPrimitives_;
    std::size_t offset_ = 0;
    std::size_t failOffset_ = 0;  // where the record or field being read began
    // Values that objects still to be read may claim; AddObject is the one place that lowers it.
    std::size_t slotBudget_;
    // Empty as long as nothing has failed; Fail relies on that to keep the first reason.
    std::string error_;
    Graph graph_;
    // The innermost open object is last. A frame's object has at least one value when it is
    // pushed.
    std::vector<Frame> stack_;
    std::unordered_set<std::string_view> seen_;  // the names of a class of many members
};

}  // namespace

Expected<Graph> NrbfReader::Read(std::span<const std::uint8_t> bytes, std::span<const UntypedPrimitive> untypedPrimitives) {
    // The parser lives for this call only. The caller's list of primitives is not needed
    // afterwards, because its types are copied into the graph, but the bytes are, because the
    // graph's texts point into them.
    return Parser(bytes, untypedPrimitives).Run();
}

}  // namespace sg::nrbf
