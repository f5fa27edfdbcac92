/*
 * Serializes one FlatClass into a byte vector. Write first checks member count, duplicate names
 * and arrays, then appends the records in stream order through a ByteSink, which refuses bad text
 * and characters as it meets them. The sink is local, so a caller gets the complete stream or an
 * exception, not a partial result. Members are walked twice for their values: the class record
 * holds primitives in place and a numbered reference for each array, and the arrays follow under
 * the same numbers.
 */
#include "engine/nrbf/Writer.h"

#include "engine/core/Utf8.h"

#include <bit>
#include <stdexcept>
#include <unordered_set>

namespace nrbf {
namespace {

// The ids the reference serializer hands out for this shape: the root first, then its library,
// then each array as the class record refers to it.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
// Write counts up from here twice, once for the references and once for the arrays themselves.
constexpr std::int32_t kFirstArrayId = 3;

class ByteSink {
public:
    void U8(std::uint8_t b) { bytes_.push_back(b); }
    void Record(RecordType type) { U8(static_cast<std::uint8_t>(type)); }

    void Unsigned(std::uint64_t value, std::size_t size) {
        // Low byte first: 0x0102 with size 2 is written as 02 01.
        for (std::size_t i = 0; i < size; ++i, value >>= 8)
            U8(static_cast<std::uint8_t>(value & 0xFF));
    }

    void I32(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }

    void String(const std::string& text) {
        if (!engine::IsValidUtf8(text))
            throw std::invalid_argument("a name that is not UTF-8");
        // The longest length that the five-byte prefix accepted by ReadString can express.
        if (text.size() > 0x7FFFFFFF)
            throw std::invalid_argument("a name longer than 2^31 - 1 bytes");
        std::size_t length = text.size();
        // Seven bits at a time, low group first, with the high bit set while more follow: 300
        // becomes AC 02. The test comes last so that an empty string still writes its single 0
        // byte.
        do {
            std::uint8_t group = length & 0x7F;
            length >>= 7;
            U8(length ? group | 0x80 : group);
        } while (length);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    void PrimitiveValue(const Primitive& value) {
        // Overload resolution on the held type chooses the encoding, so the value needs no
        // separate type code here.
        std::visit([this](auto v) { Put(v); }, value);
    }

    // Moves the buffer out, so this has to be the last call on the sink.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    void Put(bool v) { U8(v ? 1 : 0); }
    void Put(char32_t v) {
        // Checked before encoding, so nothing is appended for a refused character.
        if (!engine::IsUnicodeScalar(v))
            throw std::invalid_argument("a Char that is not a Unicode scalar value");
        std::string encoded;
        engine::AppendUtf8(encoded, v);
        bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
    }
    void Put(float v) { Unsigned(std::bit_cast<std::uint32_t>(v), 4); }
    void Put(double v) { Unsigned(std::bit_cast<std::uint64_t>(v), 8); }
    // Serves the integer types; bool, char32_t, float and double prefer their exact overloads
    // above. The type's own size is its size in the stream, so an Int16 of -2 becomes FE FF.
    template <class Integer> void Put(Integer v) {
        Unsigned(static_cast<std::make_unsigned_t<Integer>>(v), sizeof(Integer));
    }

    std::vector<std::uint8_t> bytes_;
};

void CheckArray(const PrimitiveArray& array) {
    if (!IsSupported(array.elementType))
        throw std::invalid_argument("an array of an unsupported primitive type");
    if (array.elements.size() > 0x7FFFFFFF)
        throw std::invalid_argument("an array longer than 2^31 - 1 elements");
    // The stream names the element type once for the whole array, so a stray element would be
    // decoded as the wrong type and could shift what follows.
    for (const auto& element : array.elements) {
        if (TypeOf(element) != array.elementType)
            throw std::invalid_argument("an array element of another type than the array's");
    }
}

// All kinds come first, then all details, the order ReadMemberTypes expects: an Int32 and a Byte
// array give 0, 7 and then 8, 2.
void WriteMemberTypes(ByteSink& out, const std::vector<FlatMember>& members) {
    for (const auto& member : members) {
        bool isArray = std::holds_alternative<PrimitiveArray>(member.value);
        out.U8(static_cast<std::uint8_t>(isArray ? BinaryType::PrimitiveArray : BinaryType::Primitive));
    }
    for (const auto& member : members) {
        const auto* array = std::get_if<PrimitiveArray>(&member.value);
        PrimitiveType type = array ? array->elementType : TypeOf(std::get<Primitive>(member.value));
        out.U8(static_cast<std::uint8_t>(type));
    }
}

} // namespace

std::vector<std::uint8_t> Write(const FlatClass& object) {
    // The count is written as a signed 32-bit number, so a larger one would not survive the cast.
    if (object.members.size() > 0x7FFFFFFF)
        throw std::invalid_argument("more than 2^31 - 1 members");
    std::unordered_set<std::string> names;
    for (const auto& member : object.members) {
        if (!names.insert(member.name).second)
            throw std::invalid_argument("member \"" + member.name + "\" appears twice");
        if (const auto* array = std::get_if<PrimitiveArray>(&member.value))
            CheckArray(*array);
    }

    ByteSink out;
    out.Record(RecordType::SerializedStreamHeader);
    // The class record below must carry this same id, or the header would name a root that does
    // not exist.
    out.I32(kRootId);
    out.I32(-1); // header id
    out.I32(1);  // major version
    out.I32(0);  // minor version

    out.Record(RecordType::BinaryLibrary);
    out.I32(kLibraryId);
    out.String(object.libraryName);

    out.Record(RecordType::ClassWithMembersAndTypes);
    out.I32(kRootId);
    out.String(object.className);
    out.I32(static_cast<std::int32_t>(object.members.size()));
    for (const auto& member : object.members)
        out.String(member.name);
    WriteMemberTypes(out, object.members);
    out.I32(kLibraryId);

    std::int32_t nextArrayId = kFirstArrayId;
    for (const auto& member : object.members) {
        if (const auto* primitive = std::get_if<Primitive>(&member.value)) {
            // No record code goes in front: the member types already say how to read these bytes.
            out.PrimitiveValue(*primitive);
        } else {
            out.Record(RecordType::MemberReference);
            // If the second and fourth members are arrays, they are given ids 3 and 4.
            out.I32(nextArrayId++);
        }
    }

    // Starts again from the same id and must visit the arrays in the same order as the loop above;
    // otherwise the references would point at the wrong arrays.
    std::int32_t arrayId = kFirstArrayId;
    for (const auto& member : object.members) {
        const auto* array = std::get_if<PrimitiveArray>(&member.value);
        if (!array)
            continue;
        out.Record(RecordType::ArraySinglePrimitive);
        out.I32(arrayId++);
        // The length goes before the element type, as ReadArray reads them. An empty array still
        // gets its record, since a reference to it has been written.
        out.I32(static_cast<std::int32_t>(array->elements.size()));
        out.U8(static_cast<std::uint8_t>(array->elementType));
        for (const auto& element : array->elements)
            out.PrimitiveValue(element);
    }

    out.Record(RecordType::MessageEnd);
    return out.Take();
}

} // namespace nrbf
