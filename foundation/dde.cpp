/*
 * Answers DDE conversations of other programs through one process-wide CDDESrv, which registers
 * its service with the platform server and receives that server's callbacks. A conversation is
 * accepted if its topic name is known, so AddTopic has to run before a client connects.
 * OnConnectConfirm then records the conversation with its topic, and each request, poke or execute
 * goes from the conversation id to that record, on to the topic and into the CDDEData object bound
 * for the operation. Errors travel up as CDDEerr exceptions and become a "not processed" reply in
 * the callbacks.
 */
#include "foundation/dde.h"

#include "platform/text/text.h"

namespace {

CDDESrv* g_pServer = nullptr;
// Stays 0 unless a server has registered successfully. Numbers are not reused: the first
// registration gets 1, and one after a destroy and create gets 2.
unsigned long g_Instance = 0;
unsigned long g_NextInstance = 1;

// The text of a transaction's data: as many bytes as it holds, ended by its first zero as a
// text in the clipboard text format is.
std::string TextOf(const CDDEDataHandle& h) {
  const std::size_t zero = h.bytes.find('\0');
  return zero == std::string::npos ? h.bytes : h.bytes.substr(0, zero);
}

}  // namespace

// --- CDDEObj / CDDEString / CDDEConn -------------------------------------------------------------

unsigned long CDDEObj::GetInstance() const { return g_Instance; }

CDDEString::CDDEString() : m_hsz(std::make_shared<const std::string>()) {}
CDDEString::CDDEString(const std::string& text) : m_hsz(std::make_shared<const std::string>(text)) {}
// A null handle is replaced by an empty text, because operator== dereferences m_hsz without a
// check.
CDDEString::CDDEString(Handle handle) : m_hsz(handle ? std::move(handle) : std::make_shared<const std::string>()) {}

bool CDDEString::operator==(const CDDEString& other) const {
  // A shared handle settles equality at once; otherwise case is ignored, so topics "Data" and
  // "DATA" are the same.
  return m_hsz == other.m_hsz || plat::ToUpper(*m_hsz) == plat::ToUpper(*other.m_hsz);
}

CDDEConn::CDDEConn(std::uint32_t hConv, const CDDEString& topic) : m_hConv(hConv), m_Topic(topic) {}

// --- CDDETopic --------------------------------------------------------------------------------------

CDDETopic::CDDETopic(const std::string& name, CDDEData* poke, CDDEData* request, CDDEData* execute)
    : CDDEString(name), m_pPoke(poke), m_pRequest(request), m_pExecute(execute) {}

void CDDETopic::Poke(const CDDEDataHandle* hData) {
  if (!m_pPoke) throw CDDEerrNoPoke();
  if (!hData || hData->bytes.empty()) throw CDDEerrData();
  std::string text = TextOf(*hData);
  // The second argument gives the direction: 1 hands the text to the object, 0 in Request lets the
  // object fill it.
  m_pPoke->Exchange(text, 1);
}

CDDEDataHandle CDDETopic::Request() {
  if (!m_pRequest) throw CDDEerrNoRequest();
  std::string text;
  m_pRequest->Exchange(text, 0);
  CDDEDataHandle h;
  h.bytes = std::move(text);
  // The closing zero makes the data valid CF_TEXT; OnRequest cuts it off again through TextOf
  // before replying.
  h.bytes.push_back('\0');
  h.item = GetText();
  h.format = CF_TEXT;
  return h;
}

bool CDDETopic::Execute(const CDDEDataHandle* hData) {
  if (!m_pExecute) throw CDDEerrNoCommand();
  if (!hData || hData->bytes.empty()) throw CDDEerrData();
  return m_pExecute->Command(TextOf(*hData));
}

// --- CDDESrv ------------------------------------------------------------------------------------------

CDDESrv::CDDESrv() : m_Service(kDdeServiceName) {
  m_pServer = plat::dde::Server::Register(m_Service.GetText(), *this, &m_InitError);
  if (m_pServer) g_Instance = g_NextInstance++;
}

CDDESrv::~CDDESrv() {
  // With the topics gone first, HasTopic refuses a new conversation and FindTopic throws for one
  // still running.
  RemoveAllTopics();
  m_pServer.reset();  // unregisters the service and ends its conversations
  m_Conns.clear();
  g_Instance = 0;
  if (g_pServer == this) g_pServer = nullptr;
}

void CreateDdeServer() {
  // A second call keeps the existing server, even one whose registration failed; another attempt
  // needs DestroyDdeServer first.
  if (!g_pServer) g_pServer = new CDDESrv();
}

void DestroyDdeServer() {
  delete g_pServer;  // the destructor clears the pointer
  g_pServer = nullptr;
}

CDDESrv* CDDESrv::GetServer() { return g_pServer; }
const CDDEString& CDDESrv::GetService() const { return m_Service; }

void CDDESrv::AddTopic(const std::string& name, CDDEData* poke, CDDEData* request, CDDEData* execute) {
  // A null object is allowed and makes that operation throw for this topic. Of two topics with
  // equal names FindTopic returns the first, so the later one is not reached.
  m_Topics.emplace_back(name, poke, request, execute);
}

CDDETopic& CDDESrv::FindTopicByName(const std::string& name) { return FindTopic(CDDEString(name)); }

CDDETopic& CDDESrv::FindTopic(const CDDEString& hsz) {
  for (CDDETopic& t : m_Topics)
    if (t == hsz) return t;
  throw CDDEerrTopic();
}

bool CDDESrv::HasTopic(const CDDEString& hsz) const {
  for (const CDDETopic& t : m_Topics)
    if (t == hsz) return true;
  return false;
}

bool CDDESrv::IsTopic(const CDDEString& hsz) { return g_pServer && g_pServer->HasTopic(hsz); }

CDDEConn& CDDESrv::FindConn(std::uint32_t hConv) {
  for (CDDEConn& c : m_Conns)
    if (c.m_hConv == hConv) return c;
  throw CDDEerrConn();
}

void CDDESrv::RemoveConn(std::uint32_t hConv) {
  for (auto it = m_Conns.begin(); it != m_Conns.end(); ++it) {
    if (it->m_hConv == hConv) {
      m_Conns.erase(it);
      return;
    }
  }
  throw CDDEerrConn();
}

void CDDESrv::RemoveAllTopics() { m_Topics.clear(); }

// Without a registration there is no descriptor, hence -1, and ServePending reports 0.
int CDDESrv::GetFd() const { return m_pServer ? m_pServer->Fd() : -1; }
int CDDESrv::ServePending() { return m_pServer ? m_pServer->ServePending() : 0; }

// --- what arrives from the conversations ----------------------------------------------------------
// Every fault inside a transaction is a DDE exception: the transaction then gives no data or is
// not processed, and the server goes on.

bool CDDESrv::OnConnect(const std::string& topic, const plat::dde::PeerInfo&) { return HasTopic(CDDEString(topic)); }

void CDDESrv::OnConnectConfirm(plat::dde::ConvId conv, const std::string& topic) {
  CDDEConn& c = m_Conns.emplace_back(conv, CDDEString(topic));
  c.m_bConfirmed = 1;
  c.m_bSameInst = 0;
}

void CDDESrv::OnDisconnect(plat::dde::ConvId conv) {
  try {
    // An id without a record makes RemoveConn throw; there is nothing left to undo then, so the
    // error is dropped.
    RemoveConn(conv);
  } catch (const CDDEerr&) {
  }
}

plat::dde::Reply CDDESrv::OnRequest(plat::dde::ConvId conv, const std::string&, const std::string&,
                                    std::uint16_t format) {
  try {
    if (format != CF_TEXT) throw CDDEerrType();
    // The topic comes from the conversation's record, not from the arguments, and is looked up
    // anew each time, so no reference to a removed topic is kept. The item name is ignored: a
    // topic gives the same kind of answer whichever item is asked for.
    const CDDEString topic = FindConn(conv).m_Topic;
    const CDDEDataHandle h = FindTopic(topic).Request();
    return plat::dde::Reply::Data(TextOf(h));
  } catch (const CDDEerr&) {
    return plat::dde::Reply::NotProcessed();
  }
}

plat::dde::Reply CDDESrv::OnPoke(plat::dde::ConvId conv, const std::string&, const std::string& item,
                                 std::uint16_t format, const std::string& data) {
  try {
    if (format != CF_TEXT) throw CDDEerrType();
    const CDDEString topic = FindConn(conv).m_Topic;
    CDDETopic& t = FindTopic(topic);
    // The item travels in the handle, but Poke passes only the text on to the bound object.
    const CDDEDataHandle h{data, item, format};
    t.Poke(&h);
    return plat::dde::Reply::Ack();
  } catch (const CDDEerr&) {
    return plat::dde::Reply::NotProcessed();
  }
}

plat::dde::Reply CDDESrv::OnExecute(plat::dde::ConvId conv, const std::string&, const std::string& command) {
  try {
    const CDDEString topic = FindConn(conv).m_Topic;
    CDDETopic& t = FindTopic(topic);
    CDDEDataHandle h;
    h.bytes = command;
    // The added zero also lets an empty command pass the check for empty data in Execute, so
    // Command receives "".
    h.bytes.push_back('\0');  // a command travels with its terminating zero
    // A command nobody handled is not acknowledged, so the sender can react to it.
    return t.Execute(&h) ? plat::dde::Reply::Ack() : plat::dde::Reply::NotProcessed();
  } catch (const CDDEerr&) {
    return plat::dde::Reply::NotProcessed();
  }
}
