#include "richtext/document_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#ifdef __unix__
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "richtext/rtf.h"

namespace pexira {
namespace {

// Large writes go out in chunks so that a cancel is noticed between them.
constexpr std::size_t kChunk = std::size_t(4) << 20;

std::string describe(const std::filesystem::path& path, const char* what, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

FileResult cancelledResult() {
    FileResult result;
    result.ok = false;
    result.cancelled = true;
    return result;
}

bool isCancelled(const WriteControl& control) { return control.cancelled && control.cancelled(); }

void step(const WriteControl& control, std::string_view name) {
    if (control.step) control.step(name);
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

#ifdef __unix__
namespace {

// Writes all of `bytes` to `fd` in chunks; 0, an errno, or -1 when cancelled.
int writeAll(int fd, std::string_view bytes, const WriteControl& control) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t want = std::min(kChunk, bytes.size() - done);
        const ssize_t n = ::write(fd, bytes.data() + done, want);
        if (n < 0) {
            if (errno != EINTR) return errno;
        } else {
            done += std::size_t(n);
            step(control, "written");
        }
        if (isCancelled(control)) return -1;
    }
    return 0;
}

// A device, a pipe or a terminal: opened and written as it is.
FileResult writeDirectly(const std::filesystem::path& path, std::string_view bytes, const WriteControl& control) {
    int fd;
    // Opening a pipe waits for its reader; a cancel can end the wait.
    while ((fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC)) < 0 && errno == EINTR) {
        if (isCancelled(control)) return cancelledResult();
    }
    if (fd < 0) return FileResult::failure(describe(path, "Cannot write", errno));
    const int error = writeAll(fd, bytes, control);
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (error < 0) return cancelledResult();
    if (error != 0 || closed != 0) return FileResult::failure(describe(path, "Cannot write", error ? error : closed));
    step(control, "renamed");
    return {};
}

// Follows the links of `path` to the file they name (which may not exist
// yet); `error` is set when that cannot be done (a loop, say).
std::filesystem::path followLinks(const std::filesystem::path& given, int& error) {
    std::filesystem::path path = given;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) {
            error = errno;
            return path;
        }
        target.resize(std::size_t(n));
        const std::filesystem::path next(target);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    error = ELOOP;
    return path;
}

// Gives the complete unnamed file `fd` a temporary name beside `path`.
int linkTemporary(int fd, const std::filesystem::path& path, std::filesystem::path& tmp) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 8; ++attempt) {
        tmp = temporarySibling(path);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
#ifdef AT_EMPTY_PATH
        // Without /proc: the direct form (needs the right to look up any file).
        if (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, tmp.c_str(), AT_EMPTY_PATH) == 0) return 0;
#endif
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

}  // namespace

FileResult writeFileAtomically(const std::filesystem::path& given, std::string_view bytes,
                               const WriteControl& control) {
    auto fail = [&](int error) { return FileResult::failure(describe(given, "Cannot write", error)); };
    if (isCancelled(control)) return cancelledResult();

    struct stat existing;
    const bool exists = ::stat(given.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return fail(errno);
    if (exists && S_ISDIR(existing.st_mode)) return fail(EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) return writeDirectly(given, bytes, control);

    int linkError = 0;
    const std::filesystem::path path = followLinks(given, linkError);
    if (linkError != 0) return fail(linkError);
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;

    std::filesystem::path tmp;  // named once it has a name
    int fd = -1;
#ifdef O_TMPFILE
    if (!control.namedTemporary) {
        fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        // Systems and file systems without unnamed files say so in these ways.
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return fail(errno);
    }
#endif
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
            tmp = temporarySibling(path);
            fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd < 0 && errno != EEXIST) break;
        }
        if (fd < 0) return fail(errno);
    }
    // From here on every path that does not rename removes the named file.
    auto abandon = [&](int error) {
        if (fd >= 0) ::close(fd);
        if (!tmp.empty()) ::unlink(tmp.c_str());
        return error < 0 ? cancelledResult() : fail(error);
    };

    int error = writeAll(fd, bytes, control);
    if (error != 0) return abandon(error);
    // The new file keeps the permissions (and, where allowed, the owner) of
    // the one it replaces.
    if (exists) {
        if (::fchmod(fd, mode) != 0) return abandon(errno);
        // Best effort: a file system without owners keeps the writer's.
        if (::geteuid() == 0) [[maybe_unused]] const int owned = ::fchown(fd, existing.st_uid, existing.st_gid);
    }
    if (::fsync(fd) != 0) return abandon(errno);
    if (unnamed && (error = linkTemporary(fd, path, tmp)) != 0) return abandon(error);
    error = ::close(fd) == 0 ? 0 : errno;
    fd = -1;
    if (error != 0) return abandon(error);

    step(control, "linked");
    // The commit point: a cancel until here changes nothing.
    if (isCancelled(control)) return abandon(-1);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return abandon(errno);
    step(control, "renamed");
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

#else

FileResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               const WriteControl& control) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (isCancelled(control)) return cancelledResult();
    const fs::file_status existing = fs::status(path, ec);
    if (fs::is_directory(existing)) return FileResult::failure("Cannot write " + path.string() + ": it is a folder");
    const fs::path tmp = temporarySibling(path);
    std::FILE* f = std::fopen(tmp.c_str(), "wbx");
    if (!f) return FileResult::failure(describe(path, "Cannot write", errno));
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    const int error = errno;
    ok = std::fclose(f) == 0 && ok;
    if (ok && fs::exists(existing)) fs::permissions(tmp, existing.permissions(), ec);
    step(control, "linked");
    if (!ok || isCancelled(control)) {
        fs::remove(tmp, ec);
        return ok ? cancelledResult() : FileResult::failure(describe(path, "Cannot write", error));
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        const std::string message = "Cannot write " + path.string() + ": " + ec.message();
        fs::remove(tmp, ec);
        return FileResult::failure(message);
    }
    step(control, "renamed");
    return {};
}

#endif

FileResult readWholeFile(const std::filesystem::path& path, std::string& bytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return FileResult::failure("Cannot read " + path.string() + ": it is a folder");
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return FileResult::failure(describe(path, "Cannot open", errno));
    bytes.clear();
    // A regular file's size is known: one allocation of the right size.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec) bytes.reserve(std::size_t(size));
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    const bool failed = std::ferror(f);
    const int error = errno;
    std::fclose(f);
    if (failed) return FileResult::failure(describe(path, "Cannot read", error));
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
