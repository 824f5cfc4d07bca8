// Internal helpers of the conversation layer: names of the socket files, peer credentials and
// the removal of sockets left behind by processes that died. Not for use outside platform/dde.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/dde/dde.h"

namespace plat::dde::detail {

// "<key>.<pid>.sock" for a registered server, "<key>.<pid>.new" while it is being set up (the
// socket is bound and listening under the temporary name and then renamed into place, so a
// client never meets a socket file that nobody listens on yet).
std::string SocketFileName(const std::string& key, pid_t pid, bool temporary);
bool ParseSocketFileName(const std::string& name, std::string& key, pid_t& pid, bool& temporary);

// Longest path a Unix-domain socket address can hold.
std::size_t MaxSocketPath();

// The credentials of the process at the other end of a connected Unix-domain socket.
bool PeerCredentials(int fd, PeerInfo& peer);
// Same user, not this process.
bool IsAcceptablePeer(const PeerInfo& peer);

// Connects a blocking Unix-domain stream socket to `path`, waiting at most `timeoutMs` when the
// server's queue is full; returns the descriptor (close-on-exec, non-blocking after the
// connect) or -1 with the reason in `err`.
int ConnectSocket(const std::string& path, int timeoutMs, int& err);

// Removes the socket files in `folder` that belong to processes that no longer exist.
void RemoveStaleSockets(const std::string& folder);

}  // namespace plat::dde::detail
