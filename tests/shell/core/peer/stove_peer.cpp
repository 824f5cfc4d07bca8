// Stands in for the outside stove draught program in the tests. It writes its arguments to
// "argumente.txt", appends " geprueft" to the exchange file "zenthor.hap" when there is one, and
// writes "quarn_transfer.ini" from "antwort.ini" (both in its working folder), where "$CODE"
// becomes the launch code it was given.
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  std::ofstream args("argumente.txt", std::ios::binary);
  for (int i = 1; i < argc; ++i) args << argv[i] << "\n";
  const std::string code = argc > 2 ? argv[2] : "";
  {
    std::ifstream hap("zenthor.hap", std::ios::binary);
    if (hap) {
      std::string inhalt((std::istreambuf_iterator<char>(hap)), std::istreambuf_iterator<char>());
      hap.close();
      std::ofstream("zenthor.hap", std::ios::binary) << inhalt << " geprueft";
    }
  }
  std::ifstream antwort("antwort.ini", std::ios::binary);
  if (antwort) {
    std::string inhalt((std::istreambuf_iterator<char>(antwort)), std::istreambuf_iterator<char>());
    for (std::size_t at; (at = inhalt.find("$CODE")) != std::string::npos;) inhalt.replace(at, 5, code);
    std::ofstream("quarn_transfer.ini", std::ios::binary) << inhalt;
  }
  return 0;
}
