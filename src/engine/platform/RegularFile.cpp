#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/platform/DataError.h"

namespace engine::RegularFile {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const fs::path& file, const std::string& message) {
    throw DataError(file.string(), 0, 0, message);
}

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

/// An open file, closed on leaving the scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_Fd(fd) {}
    ~Descriptor() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_Fd; }
    /// Closes now, so that a failed close (a full disk on some file systems) can be told.
    bool Close() { return ::close(std::exchange(m_Fd, -1)) == 0; }

private:
    int m_Fd;
};

/// Opens `file` with `flags`; -1 when it is missing and `flags` do not create it. The name is examined before
/// opening, so a device is never opened at all, and the opened file again, so nothing put there meanwhile
/// gets through; the open itself never waits (a FIFO would wait for its other end).
int Open(const fs::path& file, int flags) {
    if (const std::string why = WhyRefused(file); !why.empty()) Fail(file, why);
    const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        if (errno == ENOENT && (flags & O_CREAT) == 0) return -1;
        if (errno == ENXIO) Fail(file, "not a regular file"); // a FIFO with no reader, put there meanwhile
        Fail(file, ErrnoText("cannot open the file"));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        Fail(file, "not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void WriteAll(const fs::path& file, Descriptor& fd, std::string_view text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = ::write(fd.get(), text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) Fail(file, ErrnoText("cannot write"));
        done += static_cast<std::size_t>(wrote);
    }
    if (!fd.Close()) Fail(file, ErrnoText("cannot write"));
}

} // namespace

std::string WhyRefused(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return "";
    if (error) return "cannot be examined: " + error.message();
    if (status.type() != fs::file_type::regular) return "not a regular file";
    return "";
}

std::optional<std::string> Read(const fs::path& file) {
    const int raw = Open(file, O_RDONLY);
    if (raw < 0) return std::nullopt;
    Descriptor fd(raw);
    std::string text;
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail(file, ErrnoText("cannot read the file"));
        if (got == 0) return text;
        text.append(buffer.data(), static_cast<std::size_t>(got));
        if (text.size() > kMaxBytes) Fail(file, "too big (more than " + std::to_string(kMaxBytes >> 20) + " MiB)");
    }
}

void Replace(const fs::path& file, std::string_view text) {
    if (const std::string why = WhyRefused(file); !why.empty()) Fail(file, why);
    fs::path temporary = file;
    temporary += ".tmp";
    {
        Descriptor fd(Open(temporary, O_WRONLY | O_CREAT | O_TRUNC));
        try {
            WriteAll(temporary, fd, text);
        } catch (const DataError&) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw;
        }
    }
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) {
        const std::string reason = error.message();
        fs::remove(temporary, error);
        Fail(file, "cannot replace: " + reason);
    }
}

void Append(const fs::path& file, std::string_view text) {
    Descriptor fd(Open(file, O_WRONLY | O_APPEND | O_CREAT));
    WriteAll(file, fd, text);
}

} // namespace engine::RegularFile
