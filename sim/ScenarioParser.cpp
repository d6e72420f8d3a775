/*
 * Turns a scenario line into a ScenarioCommand by following a table of command shapes. A Cursor
 * hands out words from the left: the first picks the Shape, whose parameters are then met in
 * order, each deciding whether the next piece is checked and stored, peeked at as an option, or
 * taken up to the end of the line. The same table feeds the usage lines, so a new command needs
 * one row here and a Verb. The number and hex readers are public because callers convert the
 * stored words again with the same rules. No state passes from one line to the next.
 */
#include "sim/ScenarioParser.h"

#include "engine/JsonDepth.h"
#include "sim/NearestName.h"
#include "sim/ScenarioError.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The kind of a parameter settles both how much of the line it takes and how it is checked. Kinds
// from Int32 to OptionalWord take one word, Words takes all that remain, and the Rest kinds take
// the raw text.
enum class Kind {
    Int32,
    Int64,
    Number,
    Word,
    Value,
    Hex,
    OptionalWord,
    Option,  // the parameter's name itself, written or left out
    Words,
    RestJson,
    RestWebAnswer,
    RestText,
};

// The name is a view, so it must point at text that outlives the table, as the string literals
// below do. It appears in usage lines and error messages, and for an Option it is also the word
// looked for.
struct Param {
    std::string_view name;
    Kind kind;
};

struct Shape {
    std::string_view name;
    Verb verb;
    std::vector<Param> params;
};

// Parameters are listed in the order they are written. A Words or Rest parameter has to come last,
// since it uses up the line, and an Option has to come before an OptionalWord, which would
// otherwise take the option word as its own value.
const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> table = {
        {"call", Verb::Call, {{"ENTRY", Kind::Word}, {"ARG", Kind::Words}}},
        {"open", Verb::Open, {{"CLASSNAME", Kind::Word}, {"ARG", Kind::Words}}},
        {"reply", Verb::Reply, {{"CMD", Kind::Int32}, {"MESSAGE", Kind::Word}, {"JSON", Kind::RestJson}}},
        {"reply-error",
         Verb::ReplyError,
         {{"CMD", Kind::Int32}, {"CODE", Kind::Int32}, {"MESSAGE", Kind::Word}, {"JSON", Kind::RestJson}}},
        {"reply-raw", Verb::ReplyRaw, {{"CMD", Kind::Int32}, {"HEX", Kind::Hex}}},
        {"serve", Verb::Serve, {{"CMD", Kind::Int32}, {"MESSAGE", Kind::Word}, {"JSON", Kind::RestJson}}},
        {"request", Verb::Request, {{"CMD", Kind::Int32}, {"MESSAGE", Kind::Word}}},
        {"web", Verb::Web, {{"PATH", Kind::Word}, {"STATUS", Kind::Int32}, {"JSON|@FILE", Kind::RestWebAnswer}}},
        {"hold", Verb::Hold, {{"PATH", Kind::Word}}},
        {"release", Verb::Release, {{"PATH", Kind::Word}, {"N", Kind::OptionalWord}}},
        {"host", Verb::HostSetting, {{"NAME", Kind::Word}, {"VALUE", Kind::Word}}},
        {"reddot", Verb::RedDotFlag, {{"INDEX", Kind::Int32}, {"VALUE", Kind::Word}}},
        {"field", Verb::Field, {{"SLOT", Kind::Int32}, {"VALUE", Kind::Value}}},
        {"item", Verb::Item, {{"ID", Kind::Int64}, {"ATTR", Kind::Int32}, {"VALUE", Kind::Value}}},
        {"broken", Verb::Broken, {}},
        {"tick", Verb::Tick, {{"SECONDS", Kind::Number}}},
        {"tap", Verb::Tap, {{"NAME", Kind::Word}}},
        {"tap-at", Verb::TapAt, {{"X", Kind::Number}, {"Y", Kind::Number}}},
        {"drag", Verb::Drag, {{"NAME", Kind::Word}, {"DX", Kind::Number}, {"DY", Kind::Number}}},
        {"type", Verb::Type, {{"NAME", Kind::Word}, {"TEXT", Kind::Word}}},
        {"tree", Verb::Tree, {{"--bounds", Kind::Option}, {"NAME", Kind::OptionalWord}}},
        {"seed", Verb::Seed, {{"NUMBER", Kind::Int64}}},
        {"snapshot", Verb::Snapshot, {{"FILE.svg", Kind::Word}}},
        {"expect", Verb::Expect, {{"TEXT", Kind::RestText}}},
        {"expect-none", Verb::ExpectNone, {{"TEXT", Kind::RestText}}},
        {"help", Verb::Help, {}},
        {"quit", Verb::Quit, {}},
    };
    return table;
}

std::string usageOf(const Shape& shape)
{
    std::string usage(shape.name);
    for (const auto& param : shape.params) {
        usage += ' ';
        if (param.kind == Kind::OptionalWord || param.kind == Kind::Option) {
            usage += "[" + std::string(param.name) + "]";
        } else if (param.kind == Kind::Words) {
            usage += "[" + std::string(param.name) + " ...]";
        } else {
            usage += param.name;
        }
    }
    return usage;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isRest(Kind kind) { return kind == Kind::RestJson || kind == Kind::RestWebAnswer || kind == Kind::RestText; }

// Reads the words of one line, left to right.
class Cursor {
public:
    // Only a view is kept, so the line must outlive the cursor. Copying a cursor is cheap and
    // gives an independent position, which parse() uses to look ahead.
    explicit Cursor(std::string_view line) : line_(line) {}

    // The next argument; std::nullopt at the end of the line or at a comment.
    std::optional<Argument> next()
    {
        skipBlanks();
        // A # counts as a comment only where an argument would start; "a#b" is read as one word.
        if (pos_ == line_.size() || line_[pos_] == '#') return std::nullopt;
        if (line_[pos_] == '"') return quoted();
        auto start = pos_;
        while (pos_ < line_.size() && !isBlank(line_[pos_])) ++pos_;
        return Argument{std::string(line_.substr(start, pos_ - start)), false};
    }

    // The rest of the line as written, without the blanks around it.
    std::string_view rest()
    {
        // Does not go through next(), so quotes, backslashes and # stay in the text untouched.
        // Afterwards the position is at the end, and a following next() finds nothing.
        skipBlanks();
        auto rest = line_.substr(pos_);
        while (!rest.empty() && isBlank(rest.back())) rest.remove_suffix(1);
        pos_ = line_.size();
        return rest;
    }

private:
    void skipBlanks()
    {
        while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
    }

    Argument quoted()
    {
        // Starts out marked as quoted, so that "12" in quotes is not taken for a number and an
        // empty pair of quotes still counts as an argument.
        Argument argument{{}, true};
        for (++pos_; pos_ < line_.size(); ++pos_) {
            char c = line_[pos_];
            if (c == '"') {
                ++pos_;
                if (pos_ < line_.size() && !isBlank(line_[pos_])) {
                    throw ScenarioError("a blank must follow the closing quote");
                }
                return argument;
            }
            // A backslash is dropped only before a quote or another backslash. Before any other
            // character it stays, so \n in an argument remains two characters.
            const bool escaped =
                c == '\\' && pos_ + 1 < line_.size() && (line_[pos_ + 1] == '"' || line_[pos_ + 1] == '\\');
            if (escaped) c = line_[++pos_];
            argument.text += c;
        }
        throw ScenarioError("a quoted argument is not closed");
    }

    std::string_view line_;
    std::size_t pos_ = 0;
};

// Never returns, which lets callers use a value right after testing it without an else branch.
[[noreturn]] void fail(const Shape& shape, const std::string& what)
{
    throw ScenarioError(std::string(shape.name) + ": " + what + " (" + usageOf(shape) + ")");
}

std::string quotedForMessage(std::string_view text) { return "\"" + std::string(text) + "\""; }

void checkKind(const Shape& shape, const Param& param, const Argument& argument)
{
    auto complain = [&](std::string_view what) {
        fail(shape,
             std::string(param.name) + " must be " + std::string(what) + ", not " + quotedForMessage(argument.text));
    };
    switch (param.kind) {
    case Kind::Int32: {
        auto n = argument.quoted ? std::nullopt : ScenarioParser::wholeNumber(argument.text);
        // wholeNumber() accepts 64 bits, so the int range is tested apart: 2147483648 is a whole
        // number but is refused here. Code that runs the command relies on this when it casts
        // these arguments to int.
        if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
            complain("a whole number");
        }
        break;
    }
    case Kind::Int64:
        if (argument.quoted || !ScenarioParser::wholeNumber(argument.text)) complain("a whole number");
        break;
    case Kind::Number:
        if (argument.quoted || !ScenarioParser::realNumber(argument.text)) complain("a number");
        break;
    case Kind::Hex:
        if (!ScenarioParser::hexBytes(argument.text)) complain("hex digits in pairs (\"\" for no bytes)");
        break;
    // Word, OptionalWord and Value take any text. A command that needs more, such as a path or
    // true/false, has to check it when it runs.
    default: break;
    }
}

nlohmann::json parseJson(const Shape& shape, const Param& param, std::string_view text)
{
    // The depth is measured on the raw text before any JSON tree is built from it.
    if (!engine::isJsonDepthWithinLimit(text, param.name)) {
        fail(shape, std::string(param.name) + " is nested deeper than " + std::to_string(engine::kMaxJsonDepth) +
                        " levels");
    }
    // The false argument turns exceptions off; bad text then gives a discarded value, which is
    // reported as a ScenarioError with the usage.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) fail(shape, std::string(param.name) + " is not valid JSON: " + std::string(text));
    return json;
}

void readRest(const Shape& shape, const Param& param, Cursor& cursor, ScenarioCommand& command)
{
    auto rest = cursor.rest();
    if (rest.empty()) fail(shape, "missing " + std::string(param.name));
    command.rest = std::string(rest);
    if (param.kind == Kind::RestJson) command.json = parseJson(shape, param, rest);
    if (param.kind == Kind::RestWebAnswer) {
        // What follows @ is a file name, so it is not parsed and command.json stays null. Whether
        // the file can be read is found out when the command runs.
        if (rest.front() == '@') {
            if (rest.size() == 1) fail(shape, "missing the file name after @");
        } else {
            command.json = parseJson(shape, param, rest);
        }
    }
}

const Shape* findShape(std::string_view name)
{
    for (const auto& shape : shapes()) {
        if (shape.name == name) return &shape;
    }
    return nullptr;
}

// The line without a byte-order mark before it or a carriage return after.
std::string_view withoutMarks(std::string_view line)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::optional<Verb> ScenarioParser::verbOf(std::string_view line)
{
    // The cursor throws on a badly quoted word, so the catch is what keeps this function from
    // throwing.
    try {
        const auto verb = Cursor(withoutMarks(line)).next();
        const Shape* shape = verb && !verb->quoted ? findShape(verb->text) : nullptr;
        if (!shape) return std::nullopt;
        return shape->verb;
    } catch (const ScenarioError&) {
        return std::nullopt;  // a quoted command word: no command
    }
}

std::optional<ScenarioCommand> ScenarioParser::parse(std::string_view line, int lineNumber)
{
    Cursor cursor(withoutMarks(line));
    auto verb = cursor.next();
    if (!verb) return std::nullopt;
    // A quoted command word is treated as unknown, even when its text names a command.
    const Shape* shape = verb->quoted ? nullptr : findShape(verb->text);
    if (!shape) {
        std::vector<std::string> names;
        for (const auto& known : shapes()) names.emplace_back(known.name);
        auto near = NearestName::nearest(verb->text, names);
        throw ScenarioError("unknown command " + quotedForMessage(verb->text) +
                            (near ? " (did you mean " + quotedForMessage(*near) + "?)" : "") +
                            ". `help` lists every command");
    }

    ScenarioCommand command;
    command.verb = shape->verb;
    command.line = lineNumber;
    for (const auto& param : shape->params) {
        if (isRest(param.kind)) {
            readRest(*shape, param, cursor, command);
            continue;
        }
        if (param.kind == Kind::Option) {
            // Looks ahead on a copy. The real cursor moves only when the option word is there, so
            // in "tree Shop" the word Shop is still left for NAME.
            auto ahead = cursor;
            auto word = ahead.next();
            command.option = word && !word->quoted && word->text == param.name;
            if (command.option) cursor = ahead;
            continue;
        }
        if (param.kind == Kind::Words) {
            while (auto argument = cursor.next()) command.args.push_back(std::move(*argument));
            continue;
        }
        auto argument = cursor.next();
        if (!argument) {
            // Leaves args one shorter instead of storing an empty text, so has() can tell whether
            // the word was given.
            if (param.kind == Kind::OptionalWord) continue;
            fail(*shape, "missing " + std::string(param.name));
        }
        checkKind(*shape, param, *argument);
        command.args.push_back(std::move(*argument));
    }
    // A trailing comment passes, as next() reports it as the end of the line.
    if (cursor.next()) fail(*shape, "too many arguments");
    return command;
}

std::vector<std::string> ScenarioParser::usage()
{
    std::vector<std::string> lines;
    for (const auto& shape : shapes()) lines.push_back(usageOf(shape));
    return lines;
}

std::optional<std::int64_t> ScenarioParser::wholeNumber(std::string_view word)
{
    std::int64_t n = 0;
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, n);
    // The whole word must be used up: "12x" stops at x and is refused. So are a leading + and a
    // value beyond 64 bits, which from_chars reports as an error.
    if (word.empty() || error != std::errc() || stop != end) return std::nullopt;
    return n;
}

std::optional<double> ScenarioParser::realNumber(std::string_view word)
{
    double x = 0;
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, x);
    // from_chars also reads "inf" and "nan", which would slip through later range checks or spoil
    // positions.
    if (word.empty() || error != std::errc() || stop != end || !std::isfinite(x)) return std::nullopt;
    return x;
}

std::optional<std::string> ScenarioParser::hexBytes(std::string_view word)
{
    if (word.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(word.size() / 2);
    for (std::size_t i = 0; i < word.size(); i += 2) {
        unsigned value = 0;
        // Each pair must be used up entirely: "0x" stops after the 0 and is refused. An empty word
        // skips the loop and gives no bytes, which differs from std::nullopt.
        auto [stop, error] = std::from_chars(word.data() + i, word.data() + i + 2, value, 16);
        if (error != std::errc() || stop != word.data() + i + 2) return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}
