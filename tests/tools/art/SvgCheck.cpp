/*
 * Walks once through the text with a single position, handing each '<' to Markup and other
 * characters to CharacterData. A stack of open element names proves the nesting, and the first
 * error stops the walk. The report is built up on the way, with attributes kept for the root
 * element alone.
 */
#include "SvgCheck.h"

#include <cctype>
#include <set>
#include <vector>

namespace art {

namespace {

// The cast matters because isalnum is undefined for negative values, which a plain char can hold
// for non-ASCII bytes.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ':' || c == '.';
}

class Reader {
public:
    // Keeps a reference, so the text must outlive the Reader; CheckSvg finishes within one
    // expression.
    explicit Reader(const std::string& text) : text_(text) {}

    SvgReport Run() {
        // Each pass must either move pos_ forward or set an error, or this loop would not end.
        while (pos_ < text_.size() && report_.error.empty()) {
            if (text_[pos_] == '<')
                Markup();
            else
                CharacterData();
        }
        if (report_.error.empty() && !open_.empty())
            Fail("<" + open_.back() + "> is never closed");
        if (report_.error.empty() && report_.rootName.empty())
            Fail("no root element");
        return report_;
    }

private:
    // Keeps the first error, the one nearest the cause. It returns void so that callers can report
    // and leave in one statement.
    void Fail(const std::string& why) {
        if (report_.error.empty())
            report_.error = why + " (at offset " + std::to_string(pos_) + ")";
    }

    bool StartsWith(const char* s) const {
        // Near the end of the text compare sees a shorter piece, which does not match, so no
        // length check is needed. It does require pos_ to be at most the text's size.
        return text_.compare(pos_, std::char_traits<char>::length(s), s) == 0;
    }

    void SkipPast(const char* end, const char* what) {
        const auto found = text_.find(end, pos_);
        if (found == std::string::npos)
            return Fail(std::string("unclosed ") + what);
        pos_ = found + std::char_traits<char>::length(end);
    }

    void CharacterData() {
        const char c = text_[pos_];
        if (c == '&')
            return Entity();
        if (open_.empty() && !std::isspace(static_cast<unsigned char>(c)))
            return Fail("text outside the root element");
        ++pos_;
    }

    void Entity() {
        const auto end = text_.find(';', pos_);
        // The distance limit keeps a stray '&' from pairing with a semicolon far away. For "&amp;"
        // the distance is 4.
        if (end == std::string::npos || end - pos_ > 10)
            return Fail("unterminated entity reference");
        pos_ = end + 1;
    }

    void Markup() {
        // Comments must be tested before the general "<!" case, which would also match them and
        // stop at the first '>' inside the comment.
        if (StartsWith("<!--"))
            return SkipPast("-->", "comment");
        if (StartsWith("<?"))
            return SkipPast("?>", "declaration");
        if (StartsWith("<!"))
            return SkipPast(">", "declaration");
        if (StartsWith("</"))
            return EndTag();
        StartTag();
    }

    // Returns an empty string and leaves pos_ alone when no name starts here; StartTag turns that
    // into an error.
    std::string Name() {
        const auto start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    void SkipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }

    void EndTag() {
        pos_ += 2;
        const auto name = Name();
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != '>')
            return Fail("malformed end tag </" + name + ">");
        ++pos_;
        // Only the innermost open element may close. In "<svg><g></svg>" the stack ends with g, so
        // the end tag svg is rejected.
        if (open_.empty() || open_.back() != name)
            return Fail("</" + name + "> does not close " +
                        (open_.empty() ? "anything" : "<" + open_.back() + ">"));
        open_.pop_back();
    }

    void StartTag() {
        ++pos_;
        const auto name = Name();
        if (name.empty())
            return Fail("'<' that starts no tag");
        // An empty stack with a root name already set means the first root has closed.
        if (open_.empty() && !report_.rootName.empty())
            return Fail("a second root element <" + name + ">");
        // Settled before the name is pushed, since open_ is no longer empty afterwards.
        const bool isRoot = open_.empty();
        if (isRoot)
            report_.rootName = name;
        std::set<std::string> seen;
        for (;;) {
            SkipSpace();
            if (pos_ >= text_.size())
                return Fail("unclosed tag <" + name + ">");
            // A self-closing element is not pushed, so no end tag is expected for it. A lone
            // "<svg/>" still passes because rootName is already set.
            if (StartsWith("/>")) {
                pos_ += 2;
                return;
            }
            if (text_[pos_] == '>') {
                ++pos_;
                open_.push_back(name);
                return;
            }
            const auto attribute = Name();
            if (attribute.empty())
                return Fail("unexpected character in <" + name + ">");
            if (!seen.insert(attribute).second)
                return Fail("attribute " + attribute + " given twice in <" + name + ">");
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != '=')
                return Fail("attribute " + attribute + " has no value");
            ++pos_;
            SkipSpace();
            if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\''))
                return Fail("value of " + attribute + " is not quoted");
            // The value ends at the same quote character that opened it, so the other kind may
            // appear inside.
            const char quote = text_[pos_++];
            const auto end = text_.find(quote, pos_);
            if (end == std::string::npos)
                return Fail("value of " + attribute + " is never closed");
            const auto value = text_.substr(pos_, end - pos_);
            if (value.find('<') != std::string::npos)
                return Fail("'<' inside the value of " + attribute);
            // Values are stored as written, with entity references left undecoded.
            if (isRoot)
                report_.rootAttributes[attribute] = value;
            pos_ = end + 1;
        }
    }

    const std::string& text_;
    std::size_t pos_ = 0;
    // Names of the elements still open, outermost first.
    std::vector<std::string> open_;
    SvgReport report_;
};

} // namespace

SvgReport CheckSvg(const std::string& text) {
    return Reader(text).Run();
}

} // namespace art
