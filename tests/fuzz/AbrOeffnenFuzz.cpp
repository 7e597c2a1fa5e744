// "Öffnen" in the payslip window on any file: the file read by AbrOeffnen, with
// its size limit and its choice of encoding. The lines it shows, saved as
// "Speichern" saves them and opened again, are the same lines.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "abrechnung/AbrDatei.h"

namespace {

// One file for the whole run, removed at its end.
const std::filesystem::path& datei()
{
    static const std::filesystem::path pfad = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove(datei(), ec);
        });
        return std::filesystem::temp_directory_path() / ("lx-fuzz-abr-oeffnen-" + std::to_string(::getpid()) + ".txt");
    }();
    return pfad;
}

void schreibe(std::string_view bytes)
{
    std::ofstream(datei(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input = lx::fuzz::text(data, size);
    schreibe(input);
    std::vector<std::string> zeilen;
    try {
        zeilen = lx::AbrOeffnen(datei());
    } catch (const lx::AbrDateiFehler&) {
        lx::fuzz::fuzzCheck(size > lx::kAbrDateiMaxBytes || !lx::AbrOeffnenZeilen(input),
                            "refused only when too large or no text");
        return 0;
    }
    lx::fuzz::fuzzCheck(size <= lx::kAbrDateiMaxBytes && lx::AbrOeffnenZeilen(input) == zeilen,
                        "the file opens as its bytes read");
    schreibe(lx::AbrSpeicherBytes(zeilen));
    try {
        lx::fuzz::fuzzCheck(lx::AbrOeffnen(datei()) == zeilen, "saved lines open as they were");
    } catch (const lx::AbrDateiFehler&) {
        lx::fuzz::fuzzCheck(false, "saved lines open");
    }
    return 0;
}
