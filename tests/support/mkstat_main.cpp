// tarnwick-mkstat DESCRIPTION OUTPUT: writes the statistics file a text
// description gives (see --help, or stat_description.cpp).
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "stat_description.hpp"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << tarnwick::testing::stat_description_help;
        // Flushing here lets a failed write of the help text reach the exit status.
        return std::cout.flush() ? 0 : 2;
    }
    if (argc != 3) {
        std::cerr
            << "usage: tarnwick-mkstat DESCRIPTION OUTPUT (--help: the description language)\n";
        return 2;
    }
    std::ifstream description(argv[1]);
    if (!description) {
        std::cerr << "tarnwick-mkstat: cannot read " << argv[1] << "\n";
        return 2;
    }
    try {
        // The bytes are complete before the output is opened, which truncates it, so a description
        // that throws leaves an existing file as it was.
        const auto bytes = tarnwick::testing::stat_file_from_description(description, argv[1]);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, and flushing brings out
        // errors still waiting in the buffer, so this one test covers them all.
        if (out.flush()) return 0;
        std::cerr << "tarnwick-mkstat: cannot write " << argv[2] << "\n";
    } catch (const std::exception& error) {
        std::cerr << "tarnwick-mkstat: " << error.what() << "\n";
    }
    return 2;
}
