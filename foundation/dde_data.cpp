// CDDEData: the application's side of the topics and its client calls to the other program.
#include <unistd.h>

#include <cstdio>

#include "foundation/dde.h"

namespace {

std::function<void()>& BeepHandler() {
  static std::function<void()> beep;
  return beep;
}

void DefaultBeep() {
  if (::isatty(STDERR_FILENO)) {
    std::fputc('\a', stderr);
    std::fflush(stderr);
  }
}

// Client calls work only on a topic this process has registered itself: the own topic's name is
// the one used on the wire, and its poke object receives a request's answer. Null when the server
// is not running; CDDEerrTopic when the topic is not registered here.
const CDDETopic* OwnTopic(const std::string& topic) {
  CDDESrv* srv = CDDESrv::GetServer();
  if (!srv || srv->GetInstance() == 0) return nullptr;
  return &srv->FindTopicByName(topic);
}

// Null when no other process accepts the topic.
std::unique_ptr<plat::dde::Conversation> ConnectTo(const CDDETopic& topic, const char* service) {
  const std::string svc = service ? std::string(service) : CDDESrv::GetServer()->GetService().GetText();
  return plat::dde::Conversation::Connect(svc, topic.GetText(), plat::dde::DefaultTimeoutMs());
}

}  // namespace

void SetDdeBeepHandler(std::function<void()> beep) { BeepHandler() = std::move(beep); }

void CDDEData::Exchange(std::string& text, int direction) {
  if (direction == 0) text.clear();
}

bool CDDEData::Command(const std::string& text) {
  if (text != "Beep!") return false;
  if (BeepHandler())
    BeepHandler()();
  else
    DefaultBeep();
  return true;
}

int CDDEData::Execute(const std::string& topic, const std::string& command, const char* service) {
  try {
    const CDDETopic* own = OwnTopic(topic);
    if (!own) return 0;
    auto conv = ConnectTo(*own, service);
    if (!conv) return 0;
    const plat::dde::Answer a = conv->Execute(command);
    conv->Disconnect();
    return a.outcome == plat::dde::Outcome::Ack ? 1 : 0;
  } catch (const CDDEerr&) {
    return 0;
  }
}

int CDDEData::Poke(const std::string& topic, const char* service) {
  try {
    const CDDETopic* registered = OwnTopic(topic);
    if (!registered) return 0;
    const CDDETopic own = *registered;
    std::string text;
    Exchange(text, 0);
    auto conv = ConnectTo(own, service);
    if (!conv) return 0;
    const plat::dde::Answer a = conv->Poke(own.GetText(), text);
    conv->Disconnect();
    return a.outcome == plat::dde::Outcome::Ack ? 1 : 0;
  } catch (const CDDEerr&) {
    return 0;
  }
}

int CDDEData::Request(const std::string& topic, const char* service) {
  try {
    const CDDETopic* registered = OwnTopic(topic);
    if (!registered) return 0;
    // The answer goes to a copy of the own topic, so that a topic list changed by the answer's
    // handler cannot pull the topic away under it.
    CDDETopic own = *registered;
    auto conv = ConnectTo(own, service);
    if (!conv) return 0;
    const plat::dde::Answer a = conv->Request(own.GetText(), CF_TEXT);
    int got = 0;
    if (a.outcome == plat::dde::Outcome::Data) {
      got = 1;
      CDDEDataHandle h;
      h.bytes = a.text;
      h.bytes.push_back('\0');  // an answer travels with its terminating zero
      h.item = own.GetText();
      try {
        own.Poke(&h);
      } catch (const CDDEerr&) {
      }
    }
    conv->Disconnect();
    return got;
  } catch (const CDDEerr&) {
    return 0;
  }
}
