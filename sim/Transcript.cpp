/*
 * Writes lines to the output stream and gathers the checked ones in a string for later matching;
 * the public calls other than post first drain what other threads queued, so the mutex guards that
 * queue alone.
 */
#include "sim/Transcript.h"

#include <utility>

void Transcript::print(std::string_view line)
{
    drainPosted();
    emit(line);
}

void Transcript::print(std::string_view checked, std::string_view scripted)
{
    drainPosted();
    emit(checked, scripted);
}

void Transcript::note(std::string_view line)
{
    drainPosted();
    out_ << line << '\n';
}

void Transcript::flush()
{
    drainPosted();
    out_.flush();
}

void Transcript::drainPosted()
{
    // Swapped out under the lock and printed after it, so a posting thread does not wait for
    // stream output.
    std::vector<std::string> posted;
    {
        std::lock_guard lock(postedMutex_);
        posted.swap(posted_);
    }
    for (const auto& line : posted) emit(line);
}

std::string Transcript::takeChecked()
{
    drainPosted();
    return std::exchange(checked_, {});
}

const std::string& Transcript::checkedSoFar()
{
    drainPosted();
    return checked_;
}

void Transcript::post(std::string line)
{
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(line));
}

void Transcript::emit(std::string_view line, std::string_view scripted)
{
    out_ << line << scripted << '\n';
    checked_ += line;
    checked_ += '\n';
}
