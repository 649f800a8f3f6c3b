#pragma once
// A scene played in a child process of its own, where it may drop root or mount a file system
// in a mount namespace of its own without touching the test or the machine: what it found
// wrong comes back as words (none when all was well), or why it could not be played.
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace kw::test {

struct SceneOutcome {
    bool played = true;
    std::string words;  // played: what was wrong, empty when nothing; else why it could not be played
};

inline SceneOutcome NotPlayed(std::string why) { return {false, std::move(why)}; }

inline SceneOutcome PlayApart(const std::function<SceneOutcome()>& scene) {
    int pipe[2];
    if (::pipe(pipe) != 0) return NotPlayed("no pipe");
    const pid_t child = ::fork();
    if (child < 0) return NotPlayed("no fork");
    if (child == 0) {
        ::close(pipe[0]);
        SceneOutcome outcome;
        try {
            outcome = scene();
        } catch (const std::exception& e) {
            outcome = {true, std::string("the scene threw: ") + e.what()};
        }
        const std::string message = (outcome.played ? "P" : "N") + outcome.words;
        for (std::size_t sent = 0; sent < message.size();) {
            const ssize_t n = ::write(pipe[1], message.data() + sent, message.size() - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string message;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (message.empty() || !WIFEXITED(status)) return {true, "the scene ended without an outcome"};
    return {message[0] == 'P', message.substr(1)};
}

}  // namespace kw::test
