/*
 * Runs schema text through protobuf's own tokenizer and parser to get a file descriptor, and logs
 * the problems they report together with their place in the text.
 */
#include "src/util/protobuf/ProtoSchemaParser.h"

#include "engine/Log.h"

#include <google/protobuf/compiler/parser.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <climits>

namespace {

namespace pb = google::protobuf;

class LoggingErrorCollector : public pb::io::ErrorCollector {
public:
    explicit LoggingErrorCollector(const std::string& fileName) : fileName_(fileName) {}

    void AddError(int line, pb::io::ColumnNumber column, const std::string& message) override
    {
        engine::logLine("protobuf: " + fileName_ + ":" + std::to_string(line + 1) + ":" + std::to_string(column + 1) +
                        ": " + message);
    }

private:
    // Only a reference: the name must outlive the collector, which parse() ensures by keeping it
    // as a local.
    const std::string& fileName_;
};

}  // namespace

std::optional<pb::FileDescriptorProto> ProtoSchemaParser::parse(std::string_view text,
                                                                const std::string& fileName) const
{
    // The input stream takes its size as an int, so a longer text would be cut or turn negative in
    // the cast below.
    if (text.size() > INT_MAX) {
        engine::logLine("protobuf: " + fileName + " is too large");
        return std::nullopt;
    }
    LoggingErrorCollector errors(fileName);
    pb::io::ArrayInputStream input(text.data(), static_cast<int>(text.size()));
    pb::io::Tokenizer tokenizer(&input, &errors);
    pb::compiler::Parser parser;
    // The tokenizer was given the collector when it was made; the parser reports its own errors
    // and needs it separately.
    parser.RecordErrorsTo(&errors);
    pb::FileDescriptorProto file;
    if (!parser.Parse(&tokenizer, &file)) return std::nullopt;
    // The parser does not know the file's name. It has to be set, since registration and imports
    // find files by it.
    file.set_name(fileName);
    return file;
}
