// A second process for the DDE tests: stands in for the tender program.
//
//   app_test_peer serve <accept|refuse|aktivate-only> <log> <ready>
//       registers "QUARN_SERV" with the topic "BERECHNUNGEN", writes <ready> once it can be
//       reached, appends every execute command to <log>, and serves for at most 20 s (the test
//       stops it earlier);
//   app_test_peer request <answer>
//       requests "BERECHNUNGEN" from the other process of the service and writes the answer to
//       <answer>; exit status 0 when an answer came.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/dde/dde.h"

namespace {

constexpr const char* kService = "QUARN_SERV";
constexpr const char* kTopic = "BERECHNUNGEN";

class Peer : public plat::dde::ServerHandler {
 public:
  Peer(std::string mode, std::string log) : mode_(std::move(mode)), log_(std::move(log)) {}

  bool OnConnect(const std::string& topic, const plat::dde::PeerInfo&) override { return topic == kTopic; }
  plat::dde::Reply OnRequest(plat::dde::ConvId, const std::string&, const std::string&, std::uint16_t) override {
    return plat::dde::Reply::Data("<ABGASANLAGE FORMAT=0></ABGASANLAGE>");
  }
  plat::dde::Reply OnPoke(plat::dde::ConvId, const std::string&, const std::string&, std::uint16_t,
                          const std::string&) override {
    return plat::dde::Reply::NotProcessed();
  }
  plat::dde::Reply OnExecute(plat::dde::ConvId, const std::string&, const std::string& command) override {
    std::ofstream(log_, std::ios::app) << command << "\n";
    if (mode_ == "accept") return plat::dde::Reply::Ack();
    if (mode_ == "aktivate-only" && command == "AKTIVATE") return plat::dde::Reply::Ack();
    return plat::dde::Reply::NotProcessed();
  }

 private:
  std::string mode_;
  std::string log_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "serve" && argc == 5) {
    Peer peer(argv[2], argv[3]);
    std::string error;
    auto server = plat::dde::Server::Register(kService, peer, &error);
    if (!server) {
      std::fprintf(stderr, "peer: %s\n", error.c_str());
      return 1;
    }
    std::ofstream(argv[4]) << "ready\n";
    plat::dde::ServeFor(*server, 20000);
    return 0;
  }
  if (what == "request" && argc == 3) {
    std::string error;
    auto conv = plat::dde::Conversation::Connect(kService, kTopic, 4000, &error);
    if (!conv) {
      std::fprintf(stderr, "peer: %s\n", error.c_str());
      return 1;
    }
    const plat::dde::Answer a = conv->Request(kTopic);
    if (a.outcome != plat::dde::Outcome::Data) {
      std::fprintf(stderr, "peer: %s\n", plat::dde::OutcomeName(a.outcome));
      return 1;
    }
    std::ofstream(argv[2], std::ios::binary) << a.text;
    return 0;
  }
  std::fprintf(stderr, "usage: app_test_peer serve MODE LOG READY | request ANSWER\n");
  return 2;
}
