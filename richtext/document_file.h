// Reading and writing files: whole-file reads, writes that never leave a
// half-written file, and RTF documents on disk.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "richtext/richtext.h"

namespace pexira {

// The outcome of a file operation; `error` says what failed, for the user.
struct FileResult {
    bool ok = true;
    std::string error;

    static FileResult failure(std::string message) { return {false, std::move(message)}; }
};

FileResult readWholeFile(const std::filesystem::path& path, std::string& bytes);

// Writes to a new temporary file in the same folder and renames it over
// `path`, so a crash or a full disk never leaves a truncated file.
FileResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Loads an RTF document; a file that does not start with "{\rtf" is refused.
FileResult loadRtfFile(const std::filesystem::path& path, const CharFormat& defaultFormat, RichText& document);
FileResult saveRtfFile(const std::filesystem::path& path, const RichText& document);

}  // namespace pexira
