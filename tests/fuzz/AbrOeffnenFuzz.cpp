// "Öffnen" in the payslip window on any file: the file read by AbrOeffnen, with
// its size limit and its choice of encoding. The lines it shows, saved as
// "Speichern" saves them and opened again, are the same lines.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "abrechnung/AbrDatei.h"

namespace {

// The lines AbrOeffnen shows for a file of these bytes; nullopt when it refuses it.
std::optional<std::vector<std::string>> oeffnen(std::string_view bytes)
{
    static const auto datei = std::filesystem::temp_directory_path() / ("lx-fuzz-abr-" + std::to_string(::getpid()));
    std::ofstream(datei, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    std::optional<std::vector<std::string>> zeilen;
    try {
        zeilen = lx::AbrOeffnen(datei);
    } catch (const lx::AbrDateiFehler&) {
    }
    std::filesystem::remove(datei);
    return zeilen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input = lx::fuzz::text(data, size);
    const auto zeilen = oeffnen(input);
    lx::fuzz::fuzzCheck(zeilen == (size > lx::kAbrDateiMaxBytes ? std::nullopt : lx::AbrOeffnenZeilen(input)),
                        "the file opens as its bytes read, up to its size limit");
    if (zeilen) lx::fuzz::fuzzCheck(oeffnen(lx::AbrSpeicherBytes(*zeilen)) == zeilen, "saved lines open as they were");
    return 0;
}
