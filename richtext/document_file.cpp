#include "richtext/document_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#ifdef __unix__
#include <unistd.h>
#endif

#include "richtext/rtf.h"

namespace pexira {
namespace {

std::string describe(const std::filesystem::path& path, const char* what) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

std::filesystem::path temporarySibling(const std::filesystem::path& path) {
    std::random_device random;
    const unsigned long long tag = (std::uint64_t(random()) << 32) ^ random();
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", tag);
    std::filesystem::path tmp = path;
    tmp += suffix;
    return tmp;
}

}  // namespace

FileResult readWholeFile(const std::filesystem::path& path, std::string& bytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return FileResult::failure("Cannot read " + path.string() + ": it is a folder");
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return FileResult::failure(describe(path, "Cannot open"));
    bytes.clear();
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    const bool failed = std::ferror(f);
    std::fclose(f);
    if (failed) return FileResult::failure(describe(path, "Cannot read"));
    return {};
}

FileResult writeFileAtomically(const std::filesystem::path& given, std::string_view bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A link is written through: the file it names is replaced, not the link.
    fs::path path = given;
    for (int hops = 0; hops < 16 && fs::is_symlink(path, ec); ++hops) {
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    const fs::file_status existing = fs::status(path, ec);
    const fs::path tmp = temporarySibling(path);
    std::FILE* f = std::fopen(tmp.c_str(), "wbx");
    if (!f) return FileResult::failure(describe(path, "Cannot write"));
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
#ifdef __unix__
    ok = ok && ::fsync(fileno(f)) == 0;
#endif
    ok = std::fclose(f) == 0 && ok;
    const std::string error = ok ? std::string() : describe(path, "Cannot write");
    // The new file keeps the permissions of the one it replaces.
    if (ok && fs::exists(existing)) fs::permissions(tmp, existing.permissions(), ec);
    ec.clear();
    if (ok) fs::rename(tmp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        return FileResult::failure(!error.empty() ? error
                                                  : "Cannot write " + path.string() + ": " + ec.message());
    }
    return {};
}

FileResult loadRtfFile(const std::filesystem::path& path, const CharFormat& defaultFormat, RichText& document) {
    std::string bytes;
    FileResult read = readWholeFile(path, bytes);
    if (!read.ok) return read;
    if (!looksLikeRtf(bytes)) return FileResult::failure(path.string() + " is not an RTF document");
    document = readRtf(bytes, defaultFormat);
    return {};
}

FileResult saveRtfFile(const std::filesystem::path& path, const RichText& document) {
    return writeFileAtomically(path, writeRtf(document));
}

}  // namespace pexira
