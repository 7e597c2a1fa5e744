/*
 * Stores the record folder under [StammPfad] Pfad in a settings file that is always saved as UTF-8
 * with a byte-order mark.
 */
#include "Settings.h"

#include "IniDocument.h"

namespace lx {

namespace {

constexpr std::string_view kSection = "StammPfad";
constexpr std::string_view kKey = "Pfad";

}  // namespace

// A file that is missing or unreadable, or whose value is missing or empty, all count as no stored
// folder.
std::optional<std::string> readStammPfad(const std::filesystem::path& settingsFile)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(settingsFile, ec)) return std::nullopt;
    try {
        auto value = IniDocument::load(settingsFile).value(kSection, kKey);
        if (!value || value->empty()) return std::nullopt;
        return value;
    } catch (const IniError&) {
        return std::nullopt;
    }
}

std::string stammPfadOr(const std::filesystem::path& settingsFile, std::string_view fallback)
{
    auto stored = readStammPfad(settingsFile);
    return stored ? *stored : std::string(fallback);
}

void writeStammPfad(const std::filesystem::path& settingsFile, std::string_view folder)
{
    std::error_code ec;
    bool exists = std::filesystem::exists(std::filesystem::symlink_status(settingsFile, ec));
    IniDocument doc = exists ? IniDocument::load(settingsFile) : IniDocument(IniDocument::Encoding::Utf8Bom);
    // An existing Windows-1252 file converts to UTF-8 without loss, so a folder with any character
    // can be written.
    doc.setEncoding(IniDocument::Encoding::Utf8Bom);
    doc.write(kSection, kKey, folder);
    doc.save(settingsFile);
}

std::filesystem::path chooseWritableFolder(std::span<const std::filesystem::path> candidates,
                                           const std::function<bool(const std::filesystem::path&)>& canWrite)
{
    for (const auto& folder : candidates) {
        if (canWrite(folder)) return folder;
    }
    // When no candidate is writable, the last one is returned anyway; an empty list gives an empty
    // path.
    return candidates.empty() ? std::filesystem::path() : candidates.back();
}

}  // namespace lx
