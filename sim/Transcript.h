#pragma once

#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What the session prints, in order. Checked lines (host calls, web
// requests, replies, log lines, trees) are kept until the next `expect`
// takes them; notes (echoed commands, the simulator's own remarks) and what
// a line only repeats of the scenario's own text are only printed. Lines posted from other threads wait until the engine thread's
// next print, note or flush, and come out before it.
class Transcript {
public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    // Engine thread only.
    void print(std::string_view line);
    // A checked line followed by `scripted`, text that the scenario itself
    // wrote (a reply's body): shown, but never matched by `expect`.
    void print(std::string_view checked, std::string_view scripted);
    void note(std::string_view line);
    // Prints the posted lines and flushes the output stream.
    void flush();
    // The checked text printed since the previous call (lines joined by '\n').
    std::string takeChecked();
    // The same text, left for the next takeChecked.
    const std::string& checkedSoFar();

    // Any thread; printed as a checked line.
    void post(std::string line);

private:
    void drainPosted();
    void emit(std::string_view line, std::string_view scripted = {});

    std::ostream& out_;
    std::string checked_;
    std::mutex postedMutex_;
    std::vector<std::string> posted_;
};
