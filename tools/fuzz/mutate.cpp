// Writes a damaged copy of one data file, the damage chosen by a seed, and says on one line what it did.
// Usage: calvorinth-mutate SEED IN OUT
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "fuzz/mutations.h"

int main(int argc, char** argv) {
    std::uint64_t seed = 0;
    const char* end = argc == 4 ? argv[1] + std::strlen(argv[1]) : nullptr;
    if (!end || std::from_chars(argv[1], end, seed).ptr != end) {
        std::cerr << "usage: calvorinth-mutate SEED IN OUT\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[2] << '\n';
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const mutate::Mutant mutant = mutate::Mutate(seed, text.str(), argv[2]);
    if (!mutate::Write(mutant, argv[3])) {
        std::cerr << "cannot write " << argv[3] << '\n';
        return 2;
    }
    std::cout << mutant.what << '\n';
}
