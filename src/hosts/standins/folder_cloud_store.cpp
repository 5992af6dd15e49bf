/*
 * Keeps each user's record in a file of its own and carries out requests on a worker. The public
 * calls work out the path and hand `Do` a function that touches the disk. `Do` posts it together
 * with the completion, which therefore also runs on the worker, straight after the request.
 */
#include "hosts/standins/folder_cloud_store.h"

#include <filesystem>

#include "hosts/desktop/system/disk_files.h"
#include "platform/http.h"

namespace dravola {
namespace {

namespace fs = std::filesystem;

constexpr double kPatience = 5;

CloudResult ResultOf(std::error_code error) { return error ? CloudResult{.error = error.message()} : CloudResult{}; }

CloudResult ReadRecord(const std::string& path) {
  std::error_code error;
  // A user without a file gets a result with neither error nor record. `exists` also returns false
  // when the check itself fails, and then `error` is set and is passed on.
  if (!fs::exists(path, error)) return ResultOf(error);
  auto record = ReadWholeFile(path);
  return record ? CloudResult{.record = std::move(record)} : CloudResult{.error = "Cannot read " + path};
}

CloudResult WriteRecord(const std::string& path, const std::string& record) {
  return WriteFileAtomically(path, record) ? CloudResult{} : CloudResult{.error = "Cannot write " + path};
}

CloudResult RemoveRecord(const std::string& path) {
  std::error_code error;
  // Removing a file that is not there sets no error, so a second removal succeeds too.
  fs::remove(path, error);
  return ResultOf(error);
}

}  // namespace

// Making the path absolute first pins the folder even if the working directory changes later:
// "/games/data" gives "/games/dravola-cloud".
FolderCloudStore::FolderCloudStore(const std::string& dataFolder)
    : folder((fs::absolute(dataFolder) / "../dravola-cloud").lexically_normal()), worker(kPatience) {}

std::string FolderCloudStore::PathOf(const std::string& userId) const {
  return folder + "/" + PercentEncode(userId) + ".json";
}

void FolderCloudStore::Read(const std::string& userId, Completion onRead) {
  Do([path = PathOf(userId)] { return ReadRecord(path); }, std::move(onRead));
}

void FolderCloudStore::Write(const std::string& userId, std::string record) {
  Do([path = PathOf(userId), record = std::move(record)] { return WriteRecord(path, record); },
     [](const CloudResult&) {});
}

void FolderCloudStore::Remove(const std::string& userId, Completion onRemoved) {
  Do([path = PathOf(userId)] { return RemoveRecord(path); }, std::move(onRemoved));
}

void FolderCloudStore::Settle() { worker.WaitUntilIdle(kPatience); }

void FolderCloudStore::Do(std::function<CloudResult()> request, Completion onDone) {
  // `isDown` is copied when the request is made, so changing it later does not affect requests
  // already queued.
  worker.Post([fails = isDown, request = std::move(request), onDone = std::move(onDone)] {
    onDone(fails ? CloudResult{.error = "The store is down"} : request());
  });
}

}  // namespace dravola
