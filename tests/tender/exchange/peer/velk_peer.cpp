// A second process for the tender program's DDE tests: stands in for the calculation program,
// a CAD program or a customer program.
//
//   velk_test_peer <socket folder> poke <topic> <text file>
//   velk_test_peer <socket folder> execute <topic> <command>
//   velk_test_peer <socket folder> request <topic> <answer file>
//       one transaction with the other process of "QUARN_SERV"; exit status 0 when it was
//       processed (a request: when data came), 1 otherwise;
//   velk_test_peer <socket folder> as-user <uid> poke <topic> <text file>
//       the same poke after giving up root for that user;
//   velk_test_peer <socket folder> serve <answer file> <ready file> <log file>
//       serves "BERECHNUNGEN" as the calculation program does: a request gets the answer file's
//       text; executes are appended to the log; runs until terminated (at most 30 s).
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/dde/dde.h"

namespace {

constexpr const char* kService = "QUARN_SERV";

std::string Lies(const std::string& datei) {
  std::ifstream in(datei, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Rechenprogramm : public plat::dde::ServerHandler {
 public:
  Rechenprogramm(std::string antwort, std::string log) : antwort_(std::move(antwort)), log_(std::move(log)) {}
  bool OnConnect(const std::string& topic, const plat::dde::PeerInfo&) override { return topic == "BERECHNUNGEN"; }
  plat::dde::Reply OnRequest(plat::dde::ConvId, const std::string&, const std::string&, std::uint16_t) override {
    std::ofstream(log_, std::ios::app) << "request\n";
    return plat::dde::Reply::Data(Lies(antwort_));
  }
  plat::dde::Reply OnPoke(plat::dde::ConvId, const std::string&, const std::string&, std::uint16_t,
                          const std::string&) override {
    return plat::dde::Reply::Ack();
  }
  plat::dde::Reply OnExecute(plat::dde::ConvId, const std::string&, const std::string& command) override {
    std::ofstream(log_, std::ios::app) << command << "\n";
    return plat::dde::Reply::NotProcessed();
  }

 private:
  std::string antwort_, log_;
};

int Transaktion(int argc, char** argv, int i) {
  const std::string was = argv[i], topic = argv[i + 1], arg = argv[i + 2];
  std::string error;
  auto conv = plat::dde::Conversation::Connect(kService, topic, 4000, &error);
  if (!conv) {
    std::fprintf(stderr, "peer: %s\n", error.c_str());
    return 1;
  }
  plat::dde::Answer a;
  if (was == "poke")
    a = conv->Poke(topic, Lies(arg));
  else if (was == "execute")
    a = conv->Execute(arg);
  else if (was == "request")
    a = conv->Request(topic);
  else
    return 2;
  if (was == "request" && a.outcome == plat::dde::Outcome::Data) std::ofstream(arg, std::ios::binary) << a.text;
  return a.Succeeded() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fputs(
        "usage: velk_test_peer FOLDER (poke|execute|request) TOPIC ARG | as-user UID poke TOPIC FILE | "
        "serve ANSWER READY LOG\n",
        stderr);
    return 2;
  }
  try {
    plat::dde::SetSocketFolder(argv[1]);
    const std::string was = argv[2];
    if (was == "as-user" && argc == 7) {
      if (::setuid(static_cast<uid_t>(std::stoul(argv[3]))) != 0) return 3;
      return Transaktion(argc, argv, 4);
    }
    if (was == "serve" && argc == 6) {
      Rechenprogramm r(argv[3], argv[5]);
      std::string error;
      auto server = plat::dde::Server::Register(kService, r, &error);
      if (!server) {
        std::fprintf(stderr, "peer: %s\n", error.c_str());
        return 1;
      }
      std::ofstream(argv[4]) << "ready\n";
      plat::dde::ServeFor(*server, 30000);
      return 0;
    }
    if (argc == 5) return Transaktion(argc, argv, 2);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "peer: %s\n", e.what());
    return 1;
  }
  return 2;
}
