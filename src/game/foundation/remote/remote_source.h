// Where remote values come from: the address or file named by the deployment setting "remote_config.source", which
// holds one JSON object of keys and texts. The last good copy is kept for a start without a network.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace dravola {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

// Calls back once, perhaps at once: with the fetched values, else the kept ones, else none.
void FetchRemoteValues(std::function<void(RemoteValues)> onValues);

}  // namespace dravola
