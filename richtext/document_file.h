// Reading and writing files: whole-file reads, writes that never leave a
// half-written file, and RTF documents on disk.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "richtext/richtext.h"

namespace pexira {

// The outcome of a file operation; `error` says what failed, for the user.
struct FileResult {
    bool ok = true;
    std::string error;
    // The write was stopped before it changed anything (WriteControl::cancelled).
    bool cancelled = false;

    static FileResult failure(std::string message) { return {false, std::move(message)}; }
};

FileResult readWholeFile(const std::filesystem::path& path, std::string& bytes);

// How a write can be stopped, and where a caller (or a test) can look in.
struct WriteControl {
    // Asked after each chunk and last just before the new file takes the old
    // one's place: true stops the write, which then changes nothing.
    std::function<bool()> cancelled;
    // Called as the write passes its steps: "written" after each chunk,
    // "linked" when the complete file has its temporary name, "renamed" once
    // it has replaced the old file (for a device or a pipe: once written).
    std::function<void(std::string_view step)> step;
    // Use a named temporary file even where an unnamed one is possible.
    bool namedTemporary = false;
};

// Replaces a regular file (or creates a new one) atomically: the bytes go to
// a temporary file in the same folder, which is renamed over `path` once
// complete, so a crash or a full disk never leaves a truncated file. Where
// the system allows it the temporary file has no name until it is complete,
// so even a killed process leaves nothing behind; a named one is removed on
// every error and on a cancel. Permissions are kept, links written through.
// Anything that is not a regular file (a device, a pipe, a terminal) is
// written directly, never replaced. Errors carry the system's reason.
FileResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               const WriteControl& control = {});

// Loads an RTF document; a file that does not start with "{\rtf" is refused.
FileResult loadRtfFile(const std::filesystem::path& path, const CharFormat& defaultFormat, RichText& document);
FileResult saveRtfFile(const std::filesystem::path& path, const RichText& document);

}  // namespace pexira
