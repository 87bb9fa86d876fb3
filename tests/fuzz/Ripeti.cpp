// Runs the fuzz target once over every file named or found in the folders
// named: the seeds and every input that once found a fault.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Dati, std::size_t Misura);

int main(int argc, char* argv[]) {
    int Casi = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& Voce : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (!Voce.is_regular_file()) {
                continue;
            }
            std::ifstream File(Voce.path(), std::ios::binary);
            const std::vector<std::uint8_t> Dati((std::istreambuf_iterator<char>(File)),
                                                 std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(Dati.data(), Dati.size());
            ++Casi;
        }
    }
    std::cout << Casi << " inputs replayed\n";
    return Casi > 0 ? 0 : 1;
}
