// Stands in for the cloud database with a folder of "<user id>.json" files. Like the real one, it completes on a
// thread of its own.
#pragma once

#include "engine/core/worker.h"
#include "engine/scene/node.h"
#include "platform/cloud_store.h"

namespace dravola {

class FolderCloudStore : public Node, public CloudStore {
 public:
  // The store lies beside `dataFolder`, so that it outlives it, and data folders side by side share one.
  explicit FolderCloudStore(const std::string& dataFolder);

  void Read(const std::string& userId, Completion onRead) override;
  void Write(const std::string& userId, std::string record) override;
  void Remove(const std::string& userId, Completion onRemoved) override;

  std::string PathOf(const std::string& userId) const;
  // Waits for the requests made so far, so that a script takes the same course every time.
  void Settle();

  // For tests: every request fails.
  bool isDown = false;

 private:
  void Do(std::function<CloudResult()> request, Completion onDone);

  std::string folder;
  Worker worker;
};

}  // namespace dravola
