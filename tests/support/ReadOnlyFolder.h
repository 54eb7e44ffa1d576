// Folders that refuse to be written for as long as these objects live: by their mode for an
// ordinary user and, for root (whom the mode does not stop), by the file system's immutable flag;
// and saves of a file made to fail as on a read-only disk.
#pragma once

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quorvane::test {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path)
        : path_(std::move(path)) {
        namespace fs = std::filesystem;
        std::error_code error;
        mode_ = fs::status(path_, error).permissions();
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec, error);
        if (!Refused())
            immutable_ = SetImmutable(true);
        holds_ = Refused();
    }
    ~ReadOnlyFolder() {
        if (immutable_)
            SetImmutable(false);
        std::error_code error;
        std::filesystem::permissions(path_, mode_, error);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Holds() const { return holds_; }
    static constexpr const char* Unavailable
        = "this user writes through a folder's mode and the file system has no immutable flag";

private:
    // Whether a new file is refused in the folder.
    bool Refused() const {
        const std::string probe = path_ + "/.probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }
    bool SetImmutable(bool on) const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    std::string path_;
    std::filesystem::perms mode_ = std::filesystem::perms::owner_all;
    bool immutable_ = false;
    bool holds_ = false;
};

// Saves of the file fail as they do on a read-only disk: its folder refuses changes or, where
// neither the mode nor the immutable flag holds, a folder stands where the new file would be
// written first.
class BlockedSaves {
public:
    explicit BlockedSaves(const std::string& file)
        : folder_(std::filesystem::path(file).parent_path().string()) {
        if (!folder_.Holds())
            std::filesystem::create_directory(file + ".new");
    }

private:
    ReadOnlyFolder folder_;
};

} // namespace quorvane::test
