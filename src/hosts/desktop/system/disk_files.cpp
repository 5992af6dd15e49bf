/*
 * Keeps the game's files in one folder that a single running game may hold at a time. DiskFiles
 * turns each name into a path through PathOf, which refuses names that lead outside, and then
 * works on that path with the free functions or plain system calls. Writes go by way of a draft
 * file, so a reader finds either the old content or the new. The constructor takes a lock on the
 * folder, which lasts as long as its descriptor stays open.
 */
#include "hosts/desktop/system/disk_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace dravola {
namespace {

namespace fs = std::filesystem;

// One write call may take only part of the bytes, so what was taken is cut from the front and the
// rest is tried again. A call interrupted by a signal (EINTR) is simply repeated.
bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::error_code ignored;
  // An error here is ignored because the open below then fails and is reported.
  fs::create_directories(fs::path(path).parent_path(), ignored);
  const std::string draft = path + ".tmp";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // The order matters: the draft must be whole and flushed before the rename puts it in the old
  // file's place. The chain stops at the first failure, so a bad draft never replaces a good file.
  const bool written =
      file >= 0 && WriteAll(file, bytes) && fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
  // Logged before the close and the unlink, since either could overwrite errno.
  if (!written) log::Error("Could not write {}: {}. The old file is kept.", path, std::strerror(errno));
  if (file >= 0) close(file);
  if (!written) unlink(draft.c_str());
  return written;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string bytes;
  std::array<char, 16384> chunk;
  ssize_t count = 0;
  while ((count = read(file, chunk.data(), chunk.size())) > 0) bytes.append(chunk.begin(), chunk.begin() + count);
  close(file);
  // The loop ends with 0 at the end of the file and with -1 on an error. A read that breaks off
  // gives nothing rather than half a file, while an empty file gives an empty string.
  return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

std::vector<std::string> FileNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  // A folder that is missing or can't be opened yields an empty range, and so an empty list.
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // A relative XDG_DATA_HOME is passed over, as the XDG rules ask. With HOME at /home/ann the
  // result is /home/ann/.local/share/dravola.
  const fs::path base =
      dataHome && *dataHome == '/' ? fs::path(dataHome) : fs::path(home ? home : ".") / ".local/share";
  return base / "dravola";
}

DiskFiles::DiskFiles(std::string folder) : folder(std::move(folder)) {
  std::error_code error;
  fs::create_directories(this->folder, error);
  if (error) log::Error("Could not create {}: {}. Progress will not be saved.", this->folder, error.message());
  // The folder itself is locked, which works on a read-only one too and leaves nothing behind after a crash.
  lock = open(this->folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // LOCK_NB makes a held lock fail at once instead of waiting. Only that case stops the game; a
  // folder that can't be opened or locked for another reason is accepted, and `lock` may then be
  // -1. The descriptor is closed by hand because the destructor does not run when a constructor
  // throws.
  if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock);
    throw std::runtime_error("The game is already running on the data folder " + this->folder +
                             ". Two games would overwrite each other's progress.");
  }
  claim = claims::Make([lock = lock] {
    if (lock >= 0) close(lock);
  });
}

DiskFiles::~DiskFiles() {
  // The claim's function closes the same descriptor, so the claim is dropped first. A second close
  // could hit a file that has since been given the same number.
  claims::Drop(claim);
  if (lock >= 0) close(lock);
}

bool DiskFiles::Has(const std::string& name) const {
  const auto path = PathOf(name);
  return path && access(path->c_str(), F_OK) == 0;
}

std::optional<std::size_t> DiskFiles::SizeOf(const std::string& name) const {
  const auto path = PathOf(name);
  struct stat status {};
  // Folders and other things that are not regular files have no size here, although Has answers
  // true for them.
  if (!path || stat(path->c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<std::size_t>(status.st_size);
}

std::optional<std::string> DiskFiles::Read(const std::string& name) const {
  const auto path = PathOf(name);
  return path ? ReadWholeFile(*path) : std::nullopt;
}

bool DiskFiles::Write(const std::string& name, std::string_view bytes) {
  const auto path = PathOf(name);
  return path && WriteFileAtomically(*path, bytes);
}

void DiskFiles::Remove(const std::string& name) {
  const auto path = PathOf(name);
  // A file that is already gone counts as removed and is not logged.
  if (path && unlink(path->c_str()) != 0 && errno != ENOENT) {
    log::Error("Could not remove {}: {}", *path, std::strerror(errno));
  }
}

bool DiskFiles::SetAside(const std::string& name) {
  const auto path = PathOf(name);
  if (!path) return false;
  std::string suffix = ".bad";
  // A rename would replace an earlier copy, so a free name is sought first: ".bad", then ".bad2",
  // ".bad3" and so on.
  for (int number = 2; Has(name + suffix); ++number) suffix = fmt::format(".bad{}", number);
  if (rename(path->c_str(), (*path + suffix).c_str()) != 0) {
    log::Error("Could not set the damaged {} aside: {}", *path, std::strerror(errno));
    return false;
  }
  log::Warning("The damaged {} is kept as {}{}", name, *path, suffix);
  return true;
}

std::vector<std::string> DiskFiles::List(const std::string& subfolder) const {
  const auto path = PathOf(subfolder);
  return path ? FileNamesIn(*path) : std::vector<std::string>();
}

std::optional<std::string> DiskFiles::PathOf(const std::string& name) const {
  const fs::path relative(name);
  // Whole path parts are compared, so "a..b" passes while "a/../b" is refused, even though it
  // would stay inside. A zero byte is refused because the system calls would end the path there.
  // An absolute name would replace the folder altogether when the two are joined below.
  if (relative.is_absolute() || std::count(relative.begin(), relative.end(), "..") > 0 ||
      name.find('\0') != std::string::npos) {
    log::Error("Refused a file name that leads out of the data folder: {}", name);
    return std::nullopt;
  }
  return (folder / relative).string();
}

}  // namespace dravola
