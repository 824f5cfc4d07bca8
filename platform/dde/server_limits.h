// How long and how much a server lets a conversation hold before it closes it (see server.cpp).
#pragma once

#include <cstddef>

namespace plat::dde {

// A conversation that completes no frame for the idle time (from its start or its last frame) is
// closed, and so is one whose unfinished frame has not completed within the frame time: a peer
// cannot keep slots or memory by opening conversations and then saying nothing, or too little.
constexpr int kDefaultIdleTimeoutMs = 60 * 1000;  // our programs connect, transact and leave
constexpr int kDefaultFrameTimeoutMs = 30 * 1000;
int IdleTimeoutMs();
int FrameTimeoutMs();
void SetIdleTimeoutMs(int ms);   // values below 1 restore the default
void SetFrameTimeoutMs(int ms);  // values below 1 restore the default
// Largest frame a conversation may send before its Connect is accepted (service and topic names
// only), and the most bytes of unfinished frames a server holds for all its conversations
// together; a conversation beyond either is closed.
constexpr std::size_t kMaxConnectFrame = 64u * 1024u;
constexpr std::size_t kMaxPendingTotal = 64u * 1024u * 1024u;

}  // namespace plat::dde
