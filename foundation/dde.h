// The DDE classes both programs share: one server per process that registers the service
// "QUARN_SERV" and a list of topics, topics that route pokes, requests and executes to the
// application's data objects, the data-object base that also makes client calls to the other
// program, and the exception family. The conversations themselves run over plat::dde
// (platform/dde/dde.h); what the server's callback did there is done here by the calls that
// layer makes into CDDESrv.
//
// Both programs register the same service, and a process never talks to itself, so a client
// call of either program always reaches the other one. Texts travel in the clipboard text
// format; inside the program they are UTF-8.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "platform/dde/dde.h"

// --- exceptions: thrown by value, caught inside every transaction and client call -------------
class CDDEerr : public std::exception {
 public:
  const char* what() const noexcept override { return "CDDEerr"; }
};
class CDDEerrConn : public CDDEerr {  // no conversation with that handle
 public:
  const char* what() const noexcept override { return "CDDEerrConn"; }
};
class CDDEerrTopic : public CDDEerr {  // topic not registered
 public:
  const char* what() const noexcept override { return "CDDEerrTopic"; }
};
class CDDEerrType : public CDDEerr {  // a format other than the clipboard text format
 public:
  const char* what() const noexcept override { return "CDDEerrType"; }
};
class CDDEerrData : public CDDEerr {  // no data or empty data
 public:
  const char* what() const noexcept override { return "CDDEerrData"; }
};
class CDDEerrNoPoke : public CDDEerr {
 public:
  const char* what() const noexcept override { return "CDDEerrNoPoke"; }
};
class CDDEerrNoRequest : public CDDEerr {
 public:
  const char* what() const noexcept override { return "CDDEerrNoRequest"; }
};
class CDDEerrNoCommand : public CDDEerr {
 public:
  const char* what() const noexcept override { return "CDDEerrNoCommand"; }
};

constexpr std::uint16_t CF_TEXT = plat::dde::kCfText;
constexpr const char* kDdeServiceName = "QUARN_SERV";
// Client transactions wait this long for an answer [ms] (plat::dde::SetDefaultTimeoutMs
// changes it for the process).
constexpr int kDdeTimeout = plat::dde::kDefaultTimeoutMs;

// Base of all DDE classes: gives everyone the process-wide instance number, 0 while the
// server is not running (then every client call fails).
class CDDEObj {
 public:
  virtual ~CDDEObj() = default;
  virtual unsigned long GetInstance() const;
};

// A name as the conversations compare it: without regard to case. Copies share one handle, as
// string handles with a use count did.
class CDDEString : public CDDEObj {
 public:
  using Handle = std::shared_ptr<const std::string>;

  CDDEString();
  explicit CDDEString(const std::string& text);
  explicit CDDEString(Handle handle);
  CDDEString(const CDDEString& other) = default;
  CDDEString& operator=(const CDDEString& other) = default;
  ~CDDEString() override = default;

  const std::string& GetText() const { return *m_hsz; }
  Handle GetHandle() const { return m_hsz; }
  bool operator==(const CDDEString& other) const;
  bool operator!=(const CDDEString& other) const { return !(*this == other); }

 private:
  Handle m_hsz;
};

// The data of one transaction as it travelled, standing for a DDE data handle: the bytes of
// the text (UTF-8 here), with the terminating zero where the sender sent one (request answers
// and execute commands carry it, pokes do not), the item and the clipboard format.
struct CDDEDataHandle {
  std::string bytes;
  std::string item;
  std::uint16_t format = CF_TEXT;
};

// One conversation of the server, from its confirmation to its disconnect.
class CDDEConn : public CDDEObj {
 public:
  CDDEConn(std::uint32_t hConv, const CDDEString& topic);

  std::uint32_t m_hConv;  // the conversation's handle
  CDDEString m_Topic;
  int m_bConfirmed = 0;
  int m_bSameInst = 0;  // conversations with the own process are refused, so always 0
};

class CDDEData;

// A registered topic: routes incoming transactions to the application's data objects, which it
// does not own (each may be null).
class CDDETopic : public CDDEString {
 public:
  CDDETopic(const std::string& name, CDDEData* poke, CDDEData* request, CDDEData* execute);
  ~CDDETopic() override = default;

  // Hands the data to the poke object's Exchange with direction 1. CDDEerrNoPoke without a poke
  // object, CDDEerrData without data or with empty data.
  virtual void Poke(const CDDEDataHandle* hData);
  // The request object's Exchange with direction 0 fills the answer (text plus terminating
  // zero, item = the topic's name). CDDEerrNoRequest without a request object.
  virtual CDDEDataHandle Request();
  // Hands the command to the execute object's Command; true when that object handled it.
  // CDDEerrNoCommand without an execute object, CDDEerrData without data.
  virtual bool Execute(const CDDEDataHandle* hData);

  CDDEData* m_pPoke;
  CDDEData* m_pRequest;
  CDDEData* m_pExecute;
  int m_nReserved1 = 0;
  int m_nReserved2 = 0;
};

// The application's data object. Derived classes override Exchange and, where they receive
// commands, Command. The client calls reach the other program that registered the service.
class CDDEData : public CDDEObj {
 public:
  // Exchange with direction 0 writes the text; connect, poke it to the topic, disconnect.
  // Nonzero when the other side processed it.
  virtual int Poke(const std::string& topic, const char* service = nullptr);
  // Connect, request the topic; the answer goes to the poke object of the locally registered
  // topic of that name (Exchange with direction 1); disconnect. Nonzero when an answer came.
  virtual int Request(const std::string& topic, const char* service = nullptr);
  // Connect, send the command as an execute, disconnect. Nonzero only when the other side
  // processed the command; 0 on any failure (no partner, refused, not handled, time-out).
  virtual int Execute(const std::string& topic, const std::string& command, const char* service = nullptr);
  // Direction 0: write the object's content into `text`; direction 1: take `text` in. The base
  // empties the text for 0 and ignores 1.
  virtual void Exchange(std::string& text, int direction);
  // An execute received on a topic. Answers whether the command was handled: an unhandled
  // command is answered "not processed" to the sender. The base handles only "Beep!".
  virtual bool Command(const std::string& text);

  void CallExchange(std::string& text, int direction) { Exchange(text, direction); }
};

// What "Beep!" does: the GUI installs the system beep; without one a BEL goes to a terminal.
void SetDdeBeepHandler(std::function<void()> beep);

// The one server of the process.
class CDDESrv : public CDDEObj, private plat::dde::ServerHandler {
 public:
  static CDDESrv* GetServer();
  virtual const CDDEString& GetService() const;
  // The first registered topic of that name (without regard to case); CDDEerrTopic when none.
  virtual CDDETopic& FindTopicByName(const std::string& name);

  // Appends a topic; a name already present is appended again (lookups find the first).
  void AddTopic(const std::string& name, CDDEData* poke, CDDEData* request, CDDEData* execute);
  CDDETopic& FindTopic(const CDDEString& hsz);
  bool HasTopic(const CDDEString& hsz) const;
  static bool IsTopic(const CDDEString& hsz);
  CDDEConn& FindConn(std::uint32_t hConv);
  void RemoveConn(std::uint32_t hConv);
  void RemoveAllTopics();
  std::size_t GetTopicCount() const { return m_Topics.size(); }
  std::size_t GetConnCount() const { return m_Conns.size(); }

  // For the owner's event loop: the descriptor to watch (-1 without a running server) and the
  // call that serves what is pending. Headless loops use plat::dde::ServeUntil on
  // GetPlatformServer().
  int GetFd() const;
  int ServePending();
  plat::dde::Server* GetPlatformServer() { return m_pServer.get(); }
  // Why the service could not be registered (empty when it is).
  const std::string& GetInitError() const { return m_InitError; }

  ~CDDESrv() override;

 private:
  friend void CreateDdeServer();
  CDDESrv();

  bool OnConnect(const std::string& topic, const plat::dde::PeerInfo& peer) override;
  void OnConnectConfirm(plat::dde::ConvId conv, const std::string& topic) override;
  void OnDisconnect(plat::dde::ConvId conv) override;
  plat::dde::Reply OnRequest(plat::dde::ConvId conv, const std::string& topic, const std::string& item,
                             std::uint16_t format) override;
  plat::dde::Reply OnPoke(plat::dde::ConvId conv, const std::string& topic, const std::string& item,
                          std::uint16_t format, const std::string& data) override;
  plat::dde::Reply OnExecute(plat::dde::ConvId conv, const std::string& topic, const std::string& command) override;

  std::list<CDDETopic> m_Topics;
  std::list<CDDEConn> m_Conns;
  CDDEString m_Service;
  std::unique_ptr<plat::dde::Server> m_pServer;
  std::string m_InitError;
};

// Creates the server when none exists; the application then adds its topics.
void CreateDdeServer();
// Destroys the server when it exists (unregisters the service).
void DestroyDdeServer();
