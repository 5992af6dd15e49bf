/*
 * Answers the game's questions about the Linux machine it runs on, from system calls, environment
 * variables and a file under /etc, and hands links to other programs. Nothing is cached, so each
 * question asks the system afresh. A link goes through the address check in OpenUrl and then to
 * `opener`, which the constructor sets to HandToDesktop and which can be replaced. SystemClock is
 * separate and holds no state.
 */
#include "hosts/desktop/system/desktop_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "hosts/desktop/system/disk_files.h"

namespace dravola {
namespace {

// No shell is involved: the address is one argument, whatever it holds.
void HandToDesktop(const std::string& url) {
  std::string program = "xdg-open", address = url;
  // posix_spawnp wants writable char pointers, hence the two local strings, and the null that ends
  // the list. The child has its own copy once the call returns, so the strings may go then.
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    return log::Warning("Could not open a link: {}: {}", program, std::strerror(error));
  }
  // The opener may run for a while, so a detached thread waits for it. Without the wait, each
  // opened link would leave a zombie process until the game ends.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

DesktopDevice::DesktopDevice() : opener(HandToDesktop) {}

// An interface counts when IFF_RUNNING is set and IFF_LOOPBACK is not. When the list can't be had,
// the answer is true, so a failed query does not pass for a lost network.
bool DesktopDevice::HasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;
  bool found = false;
  for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next) {
    found = found || (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return found;
}

// The machine's own id must not leave it, so it is folded to half its length together with the game's name.
std::string DesktopDevice::UniqueId() const {
  // The host name steps in when the id file can't be read. Changing the prefix or the hash would
  // give every machine a new id.
  const std::string machine = ReadWholeFile("/etc/machine-id").value_or(SystemNames().nodename);
  return fmt::format("{:016x}", std::hash<std::string>()("dravola" + machine));
}

std::string DesktopDevice::Model() const { return fmt::format("Desktop {}", SystemNames().machine); }
std::string DesktopDevice::OperatingSystem() const { return SystemNames().sysname; }
std::string DesktopDevice::AppVersion() const { return DRAVOLA_VERSION; }

std::string DesktopDevice::SystemLanguage() const {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // The first variable that is set and not empty decides, and its value is cut at the first of
    // the four signs: "de_DE.UTF-8" gives "de", and the list "pt:en" gives "pt".
    if (locale != nullptr && *locale != '\0') return {locale, std::strcspn(locale, "_.:@")};
  }
  return "en";
}

void DesktopDevice::OpenUrl(const std::string& url) {
  if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) {
    opener(url);
  } else if (url.empty()) {
    log::Warning("A link was not opened: its address is not set");
  } else {
    log::Warning("A link was not opened: it is not a web or mail address");
  }
}

void DesktopDevice::Vibrate() { log::Info("Vibration"); }

DateTime SystemClock::UtcNow() const {
  const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromDate(1970, 1, 1)->AddSeconds(sinceEpoch.count());
}

double SystemClock::UtcOffsetHours() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC with summer time included, so 19800 gives 5.5 hours.
  return static_cast<double>(local.tm_gmtoff) / 3600;
}

}  // namespace dravola
