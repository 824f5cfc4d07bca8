// Conversations between our programs in the manner of Windows DDE: a process registers a service
// name and answers conversations on topics; a client connects to a service and topic and makes
// transactions: request (item -> data), poke (item, data) and execute (command text). The
// answers are data, acknowledged, not processed or busy. Data are text in the clipboard text
// format: UTF-8 in this interface, Windows-1252 on the wire (the frame layout is in wire.h).
//
// Transport: Unix-domain stream sockets in a private per-user folder (mode 0700, ours, not a
// symbolic link). Several processes may register the same service; each has its own socket
// "<SERVICE>.<pid>.sock" in that folder. A client tries the servers of a service one after the
// other, never its own process, and keeps the first that accepts the topic. Both sides check the
// peer's credentials on the socket: only processes of the same user talk to each other, and a
// process never talks to itself. Socket files of processes that died are removed when found.
//
// Threading: a server is served by one thread, the one that runs its owner's event loop; the GUI
// watches Server::Fd() and calls Server::ServePending(), headless runs use ServeUntil(). A
// client transaction blocks its thread until the answer comes or the time-out (4000 ms unless
// set otherwise) passes; it does not serve the caller's own server meanwhile, so two processes
// asking each other at the same moment both run into their time-outs instead of a dead lock.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/dde/wire.h"

namespace plat::dde {

// --- settings ---------------------------------------------------------------------------------
constexpr int kDefaultTimeoutMs = 4000;
int DefaultTimeoutMs();
void SetDefaultTimeoutMs(int ms);  // values below 1 restore kDefaultTimeoutMs

// Most conversations a server keeps at once; further connections are closed at once.
constexpr std::size_t kMaxConversations = 64;

// The folder of the sockets. Taken, in this order, from SetSocketFolder, the environment
// variable QK_DDE_FOLDER, "$XDG_RUNTIME_DIR/quarn-dde", or "<PrivateTempFolder>/dde". It is
// created with mode 0700 and checked to be a real folder owned by us that no one else may
// enter; a folder of ours with wider rights is narrowed to 0700. Throws std::runtime_error when
// it cannot be made safe.
std::string SocketFolder();
void SetSocketFolder(const std::string& folder);  // "" returns to the environment and defaults
constexpr const char* kFolderEnvironmentVariable = "QK_DDE_FOLDER";

// The file name part that stands for a service: upper case (service names compare without
// regard to case), bytes other than letters, digits, '_' and '-' written as %XX.
std::string ServiceFileKey(const std::string& service);

using ConvId = std::uint32_t;

// --- server -----------------------------------------------------------------------------------
enum class Status { Ack, Data, NotProcessed, Busy };

struct Reply {
  Status status = Status::NotProcessed;
  std::string text;  // the data of Status::Data (UTF-8 for CF_TEXT)

  static Reply Ack() { return {Status::Ack, {}}; }
  static Reply Data(std::string text) { return {Status::Data, std::move(text)}; }
  static Reply NotProcessed() { return {Status::NotProcessed, {}}; }
  static Reply Busy() { return {Status::Busy, {}}; }
};

struct PeerInfo {
  pid_t pid = 0;
  uid_t uid = 0;
};

// What a server does with conversations; the owner implements it. The calls come from
// Server::ServePending on the owner's thread. A request is answered with Data (anything else
// gives the client no data); a poke or execute is processed only when answered Ack.
// Texts of CF_TEXT arrive converted to UTF-8; texts of another format arrive as the bytes sent.
class ServerHandler {
 public:
  virtual ~ServerHandler() = default;
  // A client asks for a conversation on `topic`; true accepts it.
  virtual bool OnConnect(const std::string& topic, const PeerInfo& peer) = 0;
  virtual void OnConnectConfirm(ConvId conv, const std::string& topic) {}
  virtual void OnDisconnect(ConvId conv) {}
  virtual Reply OnRequest(ConvId conv, const std::string& topic, const std::string& item, std::uint16_t format) = 0;
  virtual Reply OnPoke(ConvId conv, const std::string& topic, const std::string& item, std::uint16_t format,
                       const std::string& data) = 0;
  virtual Reply OnExecute(ConvId conv, const std::string& topic, const std::string& command) = 0;
};

// One registered service of this process. Not copyable; destroying it unregisters the service
// and ends its conversations (without calling the handler).
class Server {
 public:
  // Registers `service` for this process; nullptr with the reason in `error` when the folder
  // is not safe, the socket cannot be made, or this process has registered that service already.
  static std::unique_ptr<Server> Register(const std::string& service, ServerHandler& handler,
                                          std::string* error = nullptr);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // A descriptor that becomes readable when something waits to be served.
  int Fd() const;
  // Serves whatever is ready without blocking: new connections, messages, pending answers.
  // Returns the number of events handled. A call made from inside a handler (a nested event
  // loop) answers the other conversations' transactions with Busy.
  int ServePending();

  const std::string& Service() const;
  const std::string& SocketPath() const;
  std::size_t ConversationCount() const;

  struct Impl;

 private:
  explicit Server(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Serves `server` until `done()` answers true (asked after every wake-up and at least every
// 50 ms) or `timeoutMs` has passed (negative: no limit). True when `done()` ended the loop.
bool ServeUntil(Server& server, const std::function<bool()>& done, int timeoutMs = -1);
// Serves `server` for `ms` milliseconds.
void ServeFor(Server& server, int ms);

// --- client -----------------------------------------------------------------------------------
enum class Outcome {
  Data,           // a request's answer; the text is in Answer::text
  Ack,            // the poke or execute was processed
  NotProcessed,   // the server refused or did not handle the transaction
  Busy,           // the server is busy; the caller may try again later
  TimedOut,       // no answer within the time-out; the conversation stays usable
  Disconnected,   // the server closed the conversation (or there is none any more)
  ProtocolError,  // the server sent something malformed; the conversation is closed
};

struct Answer {
  Outcome outcome = Outcome::Disconnected;
  std::string text;
  bool Succeeded() const { return outcome == Outcome::Data || outcome == Outcome::Ack; }
};

const char* OutcomeName(Outcome outcome);

// One client conversation with a server of another process.
class Conversation {
 public:
  // Connects to the first server of `service` (other than this process) that accepts `topic`.
  // `timeoutMs` bounds each server's answer (negative: DefaultTimeoutMs()) and becomes the
  // conversation's transaction time-out. nullptr with the reason in `error` when none accepts.
  static std::unique_ptr<Conversation> Connect(const std::string& service, const std::string& topic, int timeoutMs = -1,
                                               std::string* error = nullptr);
  ~Conversation();
  Conversation(const Conversation&) = delete;
  Conversation& operator=(const Conversation&) = delete;

  Answer Request(const std::string& item, std::uint16_t format = kCfText);
  Answer Poke(const std::string& item, const std::string& data, std::uint16_t format = kCfText);
  Answer Execute(const std::string& command);
  void Disconnect();

  bool IsConnected() const;
  pid_t PeerPid() const;
  int TimeoutMs() const;
  void SetTimeoutMs(int ms);  // negative: DefaultTimeoutMs()

  struct Impl;

 private:
  explicit Conversation(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::dde
