/*
 * Turns a byte stream into a Document in one forward pass, then checks the links between its
 * objects. Parser::Run dispatches top-level records, which fill three tables: objects, libraries
 * and class metadata. Later records look libraries and classes up in those tables, so both must be
 * declared before they are used. References may point forward, so they are queued with the
 * declared member type and checked only after the end record. Refusals travel as FormatError,
 * which Read turns into text, so its caller gets a fully checked document or a reason.
 */
#include "engine/nrbf/Reader.h"

#include "engine/core/Utf8.h"
#include "engine/nrbf/ByteCursor.h"

#include <bit>
#include <unordered_set>
#include <utility>

namespace nrbf {
namespace {

// Bytes one element takes in the stream; for Char the shortest UTF-8 form.
std::size_t MinimumSize(PrimitiveType type) {
    // ReadArray divides the bytes left by this, so it must not be 0. The default serves the
    // one-byte types as well as Char.
    switch (type) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
        return 8;
    default:
        return 1;
    }
}

// Only the kind of object is compared. The class name declared for a member is not kept, so a
// member declared as one class accepts an instance of another; code that needs a particular class
// has to compare Name().
bool Matches(const MemberType& expected, const Object& object) {
    switch (expected.binary) {
    case BinaryType::String:
        return std::holds_alternative<std::string>(object);
    case BinaryType::Class:
    case BinaryType::SystemClass:
        return std::holds_alternative<ClassObject>(object);
    case BinaryType::PrimitiveArray: {
        const auto* array = std::get_if<PrimitiveArray>(&object);
        // The element type must be the same, not just as wide: a member declared as an Int32 array
        // refuses a UInt32 array.
        return array && array->elementType == expected.primitive;
    }
    case BinaryType::Object:
        return true;
    default: // object and string arrays are never read, so nothing can be one
        return false;
    }
}

// One pass over the records, in a loop: member values are read inside their class record, and an
// object nested inline in another is refused, so the input cannot drive any recursion.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : in_(bytes), valueBudget_(bytes.size()) {}

    Document Run() {
        ReadHeader();
        // Bytes after the end record are ignored, as the reference deserializer does: the stream is
        // self-delimiting and everything before the end has been checked in full.
        for (bool ended = false; !ended;) {
            // The enum has a fixed one-byte underlying type, so casting an unknown byte is well
            // defined and it lands in the default case. Records that only make sense as a member's
            // value, such as MemberReference, end there too.
            auto record = static_cast<RecordType>(in_.U8());
            switch (record) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                break;
            case RecordType::ClassWithMembersAndTypes:
                ReadClass(true);
                break;
            case RecordType::SystemClassWithMembersAndTypes:
                ReadClass(false);
                break;
            case RecordType::ClassWithId:
                ReadClassWithId();
                break;
            case RecordType::ArraySinglePrimitive:
                ReadArray();
                break;
            case RecordType::BinaryObjectString:
                ReadStringObject();
                break;
            case RecordType::MessageEnd:
                ended = true;
                break;
            default:
                Fail("record type " + std::to_string(static_cast<int>(record)) + " is not read");
            }
        }
        // Must wait for the end record: a class record may refer to arrays or strings that follow
        // it, and the root itself can come late.
        CheckReferences();
        if (!doc_.Root())
            Fail("the root object " + std::to_string(doc_.rootId) + " is not a class instance");
        // A member is not moved from implicitly on return, so without std::move the whole document
        // would be copied. The parser is spent afterwards.
        return std::move(doc_);
    }

private:
    // The offset is where the cursor stands now, which is after the value just read: a wrong first
    // byte is reported at byte 1.
    [[noreturn]] void Fail(const std::string& reason) const {
        throw FormatError("at byte " + std::to_string(in_.Offset()) + ": " + reason);
    }

    // Caps the values the document holds at one per input byte, so that records which stand for
    // many values at once (runs of nulls, class metadata reused by id) cannot multiply memory.
    void Spend(std::size_t values) {
        // Compared before subtracting, since the unsigned budget would otherwise wrap round to a
        // huge number. For example, an instance of a 200-member class can take 11 bytes (record
        // code, two ids, a two-byte run of 200 nulls), yet it spends 200.
        if (values > valueBudget_)
            Fail("more values than the data can hold");
        valueBudget_ -= values;
    }

    void ReadHeader() {
        if (in_.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            Fail("the stream does not start with a header record");
        doc_.rootId = in_.I32();
        in_.I32(); // header id: only meaningful for remoting messages
        std::int32_t major = in_.I32();
        std::int32_t minor = in_.I32();
        if (major != 1 || minor != 0)
            Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
        // ReadNewObjectId refuses id 0, so no object could ever match such a root.
        if (doc_.rootId == 0)
            Fail("the root id is 0");
    }

    void ReadLibrary() {
        std::int32_t id = in_.I32();
        std::string name = ReadString();
        // emplace leaves an existing entry alone and returns false, which is how a repeated id is
        // noticed. Library ids have their own table and are not compared with object ids.
        if (!libraries_.emplace(id, std::move(name)).second)
            Fail("library id " + std::to_string(id) + " is declared twice");
    }

    // Reads the id that opens an object's record and refuses a used one before the body is parsed.
    // It does not reserve the id; AddObject does that once the object is complete.
    std::int32_t ReadNewObjectId() {
        std::int32_t id = in_.I32();
        if (id == 0)
            Fail("object id 0");
        if (doc_.objects.contains(id))
            Fail("object id " + std::to_string(id) + " is used twice");
        return id;
    }

    void AddObject(std::int32_t id, Object object) {
        // The id was free when the record began, but strings inside a class record are added
        // before the class itself. A class with id 5 holding a string with id 5 is caught only
        // here.
        if (!doc_.objects.emplace(id, std::move(object)).second)
            Fail("object id " + std::to_string(id) + " is used twice");
    }

    // The fields must be read in stream order: id, class name, member count, names, types, library
    // id if there is one, then the values.
    void ReadClass(bool hasLibrary) {
        std::int32_t id = ReadNewObjectId();
        auto metadata = std::make_shared<ClassMetadata>();
        metadata->name = ReadString();
        std::int32_t count = in_.I32();
        // Each member needs at least a name length byte and a type byte.
        if (count < 0 || static_cast<std::size_t>(count) > in_.Remaining() / 2)
            Fail("member count " + std::to_string(count) + " does not fit the record");
        // The check above bounds this allocation: with 10 bytes left, at most 5 members pass.
        metadata->memberNames.reserve(count);
        // ClassObject::Member looks values up by name, so a repeated name would make the result
        // ambiguous.
        std::unordered_set<std::string> seen;
        for (std::int32_t i = 0; i < count; ++i) {
            metadata->memberNames.push_back(ReadString());
            if (!seen.insert(metadata->memberNames.back()).second)
                Fail("member \"" + metadata->memberNames.back() + "\" is declared twice");
        }
        ReadMemberTypes(*metadata);
        if (hasLibrary) {
            std::int32_t libraryId = in_.I32();
            auto library = libraries_.find(libraryId);
            if (library == libraries_.end())
                Fail("library id " + std::to_string(libraryId) + " was not declared before its use");
            metadata->libraryName = library->second;
        }
        // Stored under the id of this first instance, which is the id a later ClassWithId record
        // names. The pointer is copied here and moved on the next line, so the two cannot be
        // swapped.
        metadata_.emplace(id, metadata);
        ReadMembersOf(id, std::move(metadata));
    }

    // The record holds just two ids. Names and types come from the earlier class record, and both
    // instances share one ClassMetadata.
    void ReadClassWithId() {
        std::int32_t id = ReadNewObjectId();
        std::int32_t metadataId = in_.I32();
        auto metadata = metadata_.find(metadataId);
        if (metadata == metadata_.end())
            Fail("class metadata " + std::to_string(metadataId) + " is not an earlier class record");
        ReadMembersOf(id, metadata->second);
    }

    // The stream lists the type codes of all members first and their extra details afterwards,
    // hence two loops. An Int32, a string and a Byte array are stored as 0, 1, 7 and then 8, 2;
    // the string has no detail.
    void ReadMemberTypes(ClassMetadata& metadata) {
        metadata.memberTypes.resize(metadata.memberNames.size());
        for (MemberType& type : metadata.memberTypes) {
            std::uint8_t code = in_.U8();
            // The codes run from 0 to 7 without gaps, so one upper bound is enough. Object and
            // string arrays pass here, but such a member can only end up null, because Matches
            // accepts no target for it.
            if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
                Fail("unknown member type " + std::to_string(code));
            type.binary = static_cast<BinaryType>(code);
        }
        for (MemberType& type : metadata.memberTypes) {
            switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                // Read although the result is dropped: the cursor has to move past it to reach the
                // next member's detail.
                ReadString(); // the class name; the object it refers to carries its own
                break;
            case BinaryType::Class:
                ReadString();
                // Consumed without being looked up, so an undeclared library is no error here.
                in_.I32(); // library of the member's class
                break;
            default:
                break;
            }
        }
    }

    void ReadMembersOf(std::int32_t id, std::shared_ptr<const ClassMetadata> metadata) {
        const auto& types = metadata->memberTypes;
        // Spent before reserving, so reused metadata cannot cause a large allocation that the
        // budget would refuse.
        Spend(types.size());
        // `types` refers into the metadata. Moving the shared pointer into the object keeps that
        // metadata alive, so the reference stays valid through the loop.
        ClassObject object{std::move(metadata), {}};
        object.values.reserve(types.size());
        std::size_t nullsLeft = 0; // of a run of nulls that covers the following members
        for (std::size_t i = 0; i < types.size(); ++i) {
            const MemberType& type = types[i];
            if (nullsLeft > 0) {
                // A primitive is stored as raw bytes with no record in front, so it has no way to
                // be null.
                if (type.binary == BinaryType::Primitive)
                    Fail("a run of nulls covers a primitive member");
                // Nothing is read here: the record that began the run already stands for this
                // member.
                object.values.emplace_back(Null{});
                --nullsLeft;
            } else if (type.binary == BinaryType::Primitive) {
                object.values.emplace_back(ReadPrimitive(type.primitive));
            } else {
                // The count passed includes the current member, because a run of nulls starts with
                // it.
                object.values.push_back(ReadValueRecord(type, types.size() - i, nullsLeft));
            }
        }
        AddObject(id, std::move(object));
    }

    // The record holding one non-primitive member's value; a run of nulls sets `nullsLeft` to
    // the members it covers after this one.
    Value ReadValueRecord(const MemberType& type, std::size_t membersLeft, std::size_t& nullsLeft) {
        auto record = static_cast<RecordType>(in_.U8());
        switch (record) {
        case RecordType::MemberReference: {
            std::int32_t id = in_.I32();
            if (id <= 0)
                Fail("reference to id " + std::to_string(id));
            // The target may not have been read yet, so the declared type is kept for
            // CheckReferences to compare.
            references_.push_back({id, type});
            return Reference{id};
        }
        case RecordType::ObjectNull:
            return Null{};
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            // Both forms are widened to a signed 64-bit number, so a negative count fails the
            // first test instead of turning into a huge unsigned one.
            std::int64_t count = record == RecordType::ObjectNullMultiple256 ? in_.U8() : in_.I32();
            if (count < 1 || static_cast<std::uint64_t>(count) > membersLeft)
                Fail("a run of " + std::to_string(count) + " nulls does not fit the members left");
            // The returned Null is the first of the run. A count of 3 with 5 members left returns
            // one and leaves 2 for ReadMembersOf to fill in.
            nullsLeft = static_cast<std::size_t>(count) - 1;
            return Null{};
        }
        case RecordType::BinaryObjectString:
            if (type.binary != BinaryType::String && type.binary != BinaryType::Object)
                Fail("a string where the member's type cannot hold one");
            // The string becomes an object of the document like a top-level one, and the member
            // holds its id. It is not queued for checking, as its type was tested just above.
            return Reference{ReadStringObject()};
        case RecordType::MemberPrimitiveTyped:
            if (type.binary != BinaryType::Object)
                Fail("a boxed primitive where the member's type cannot hold one");
            // An Object member does not declare which primitive it holds, so the record carries
            // the type code before the value.
            return ReadPrimitive(ReadPrimitiveType());
        case RecordType::ClassWithId:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembers:
            Fail("an object nested inline in another: only flat records are read");
        default:
            Fail("record type " + std::to_string(static_cast<int>(record)) + " cannot hold a member value");
        }
    }

    std::int32_t ReadStringObject() {
        std::int32_t id = ReadNewObjectId();
        AddObject(id, ReadString());
        return id;
    }

    void ReadArray() {
        std::int32_t id = ReadNewObjectId();
        std::int32_t length = in_.I32();
        // The type code follows the length in the stream, so it is read here, before the bytes
        // left are measured.
        PrimitiveArray array{ReadPrimitiveType(), {}};
        // Dividing avoids the overflow that multiplying the length could cause. With 16 bytes
        // left, a Double array may have at most 2 elements.
        if (length < 0 || static_cast<std::size_t>(length) > in_.Remaining() / MinimumSize(array.elementType))
            Fail("array length " + std::to_string(length) + " does not fit the data");
        Spend(length);
        array.elements.reserve(length);
        for (std::int32_t i = 0; i < length; ++i)
            array.elements.push_back(ReadPrimitive(array.elementType));
        AddObject(id, std::move(array));
    }

    PrimitiveType ReadPrimitiveType() {
        std::uint8_t code = in_.U8();
        // Code 4 is a gap in the enumeration. Codes that are listed but not supported get their
        // own message below.
        if (code < 1 || code > static_cast<std::uint8_t>(PrimitiveType::UInt64) || code == 4)
            Fail("unknown primitive type " + std::to_string(code));
        auto type = static_cast<PrimitiveType>(code);
        if (!IsSupported(type))
            Fail("primitive type " + std::to_string(code) + " is not read");
        return type;
    }

    Primitive ReadPrimitive(PrimitiveType type) {
        // The exact type returned selects the variant's alternative, and that alternative is the
        // value's only type tag. Dropping a cast would store the value as another type.
        switch (type) {
        case PrimitiveType::Boolean: {
            std::uint8_t b = in_.U8();
            // Other non-zero bytes are refused, not taken as true.
            if (b > 1)
                Fail("a Boolean of " + std::to_string(b));
            return b == 1;
        }
        case PrimitiveType::Byte:
            return in_.U8();
        case PrimitiveType::SByte:
            return static_cast<std::int8_t>(in_.U8());
        case PrimitiveType::Char: {
            // The first byte tells how long the character is, so it is peeked at before taking.
            // When it cannot start a character the length is 0, and one byte is taken so that the
            // decoder still has something to reject.
            const std::size_t length = engine::Utf8SequenceLength(in_.Peek());
            const auto bytes = in_.Take(length == 0 ? 1 : length);
            const std::string_view sequence(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            char32_t c = 0;
            std::size_t decoded = 0;
            if (!engine::DecodeUtf8(sequence, 0, c, decoded) || decoded != sequence.size())
                Fail("a Char that is not one UTF-8 encoded character");
            return c;
        }
        case PrimitiveType::Int16:
            // The cast restores the sign: bytes FE FF give 0xFFFE, which is -2.
            return static_cast<std::int16_t>(in_.Unsigned(2));
        case PrimitiveType::UInt16:
            return static_cast<std::uint16_t>(in_.Unsigned(2));
        case PrimitiveType::Int32:
            return static_cast<std::int32_t>(in_.Unsigned(4));
        case PrimitiveType::UInt32:
            return static_cast<std::uint32_t>(in_.Unsigned(4));
        case PrimitiveType::Int64:
            return static_cast<std::int64_t>(in_.Unsigned(8));
        case PrimitiveType::UInt64:
            return in_.Unsigned(8);
        case PrimitiveType::Single:
            // Reinterprets the bits and does not convert the number: bytes 00 00 80 3F give 1.0.
            return std::bit_cast<float>(static_cast<std::uint32_t>(in_.Unsigned(4)));
        case PrimitiveType::Double:
            return std::bit_cast<double>(in_.Unsigned(8));
        default:
            Fail("primitive type " + std::to_string(static_cast<int>(type)) + " is not read");
        }
    }

    // A length in 7-bit groups, low group first, at most 5 bytes and at most 2^31 - 1, then UTF-8.
    std::string ReadString() {
        std::size_t length = 0;
        for (int group = 0;; ++group) {
            std::uint8_t b = in_.U8();
            // Four groups supply 28 bits, so the fifth may add only 3. The limit also rules out a
            // continuation bit there, which guarantees that the loop ends.
            if (group == 4 && b > 0x07)
                Fail("a string length prefix longer than 5 bytes or above 2^31 - 1");
            // Bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= static_cast<std::size_t>(b & 0x7F) << (7 * group);
            if ((b & 0x80) == 0)
                break;
        }
        // Tested before the text is copied, so a huge length costs no memory.
        if (length > in_.Remaining())
            Fail("a string of " + std::to_string(length) + " bytes runs past the end");
        auto bytes = in_.Take(length);
        std::string text(bytes.begin(), bytes.end());
        if (!engine::IsValidUtf8(text))
            Fail("a string that is not valid UTF-8");
        return text;
    }

    void CheckReferences() const {
        for (const auto& [id, expected] : references_) {
            const Object* target = doc_.Find(id);
            // Thrown directly, not through Fail, because the cursor is at the end of the records
            // by now and its offset would not point at the reference.
            if (!target)
                throw FormatError("reference to object " + std::to_string(id) + ", which is not in the data");
            if (!Matches(expected, *target))
                throw FormatError("reference to object " + std::to_string(id) +
                                  ", which is not of its member's type");
        }
    }

    struct PendingReference {
        std::int32_t id;
        MemberType expected;
    };

    ByteCursor in_;
    Document doc_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Keyed by the object id of the class record that declared the metadata.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassMetadata>> metadata_;
    std::vector<PendingReference> references_;
    std::size_t valueBudget_;
};

} // namespace

ReadResult Read(std::span<const std::uint8_t> bytes) {
    try {
        return {Parser(bytes).Run(), {}};
    } catch (const FormatError& error) {
        // The text is copied into the result's string, so it outlives the exception. Exceptions of
        // types not caught here pass through to the caller.
        return {std::nullopt, error.what()};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, "out of memory"};
    }
}

} // namespace nrbf
