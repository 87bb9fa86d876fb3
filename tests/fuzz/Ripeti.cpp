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

namespace {

void Ripeti(const std::filesystem::path& File) {
    std::ifstream Flusso(File, std::ios::binary);
    const std::vector<std::uint8_t> Dati((std::istreambuf_iterator<char>(Flusso)),
                                         std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(Dati.data(), Dati.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    int Casi = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path Nome(argv[i]);
        if (std::filesystem::is_regular_file(Nome)) {
            Ripeti(Nome);
            ++Casi;
            continue;
        }
        for (const auto& Voce : std::filesystem::recursive_directory_iterator(Nome)) {
            if (Voce.is_regular_file()) {
                Ripeti(Voce.path());
                ++Casi;
            }
        }
    }
    std::cout << Casi << " inputs replayed\n";
    return Casi > 0 ? 0 : 1;
}
