// The partner process of the conversation tests: a server whose answers depend on the item or
// command, so that one partner can play a normal, slow, busy, dying or nesting server.
#pragma once

#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "platform/dde/dde.h"
#include "tests/platform/dde/dde_test_support.h"

namespace ddetest {

class PartnerHandler : public plat::dde::ServerHandler {
 public:
  explicit PartnerHandler(std::set<std::string> topics) : topics_(std::move(topics)) {}

  plat::dde::Server* server = nullptr;
  int slowMs = 1500;
  int disconnects = 0;
  std::string lastPoke;
  std::string lastExec;

  bool OnConnect(const std::string& topic, const plat::dde::PeerInfo&) override { return topics_.count(topic) != 0; }
  void OnDisconnect(plat::dde::ConvId) override { ++disconnects; }

  plat::dde::Reply OnRequest(plat::dde::ConvId, const std::string& topic, const std::string& item,
                             std::uint16_t format) override {
    using plat::dde::Reply;
    if (format != plat::dde::kCfText) return Reply::NotProcessed();
    if (item == "echo") return Reply::Data(topic + "/" + item);
    if (item == "pid") return Reply::Data(std::to_string(::getpid()));
    if (item == "last-poke") return Reply::Data(lastPoke);
    if (item == "last-exec") return Reply::Data(lastExec);
    if (item == "disconnects") return Reply::Data(std::to_string(disconnects));
    if (item == "empty") return Reply::Data("");
    if (item == "busy") return Reply::Busy();
    if (item == "big") return Reply::Data(BigText());
    if (item == "slow") {
      std::this_thread::sleep_for(std::chrono::milliseconds(slowMs));
      return Reply::Data("slow");
    }
    if (item == "die") ::_exit(3);
    if (item == "nest") {
      // A modal loop inside a handler: the other conversations get Busy meanwhile.
      plat::dde::ServeFor(*server, 1500);
      return Reply::Data("nested");
    }
    return Reply::NotProcessed();
  }

  plat::dde::Reply OnPoke(plat::dde::ConvId, const std::string&, const std::string&, std::uint16_t,
                          const std::string& data) override {
    if (data == "refuse") return plat::dde::Reply::NotProcessed();
    lastPoke = data;
    return plat::dde::Reply::Ack();
  }

  plat::dde::Reply OnExecute(plat::dde::ConvId, const std::string&, const std::string& command) override {
    lastExec = command;
    if (command == "ok" || command == "Grüße") return plat::dde::Reply::Ack();
    return plat::dde::Reply::NotProcessed();
  }

  // 3 MiB with a non-ASCII letter every few bytes: larger than any socket buffer, so both sides
  // must write and read in several steps.
  static std::string BigText() {
    std::string s;
    for (int i = 0; s.size() < 3u * 1024u * 1024u; ++i) s += (i % 7 == 0) ? "ü" : "abc";
    return s;
  }

 private:
  std::set<std::string> topics_;
};

// Child body: registers `service`, reports ready, serves until told to stop.
inline int RunPartner(const std::string& service, std::set<std::string> topics, int stopFd, int readyFd) {
  PartnerHandler handler(std::move(topics));
  std::string error;
  auto server = plat::dde::Server::Register(service, handler, &error);
  if (!server) return 10;
  handler.server = server.get();
  SignalReady(readyFd);
  plat::dde::ServeUntil(
      *server, [&] { return StopRequested(stopFd); }, 60000);
  return 0;
}

}  // namespace ddetest
