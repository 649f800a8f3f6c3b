#pragma once
// A command line as the program gets it, from its words after the program's name.
#include <string>
#include <vector>

#include "app/command_line.h"

inline CommandLine Parse(std::vector<std::string> words) {
    words.insert(words.begin(), "kwendo");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return ParseCommandLine(static_cast<int>(words.size()), argv.data());
}
