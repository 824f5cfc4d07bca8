// Build step: the product pictures of the sample catalogue. For each product line that has a
// picture folder, a few articles of one diameter get a simple drawing of their kind (pipe, bend,
// branch, other part) as a 24-bit .bmp named by their match code, in the folder layout the row
// editor reads ("<database folder>/BMP/<product line>/<match code>.bmp").
//
//   mkpictures --articles <ARTIKEL.csv> --out <database folder>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tender/ui/core/picture_path.h"

namespace {

constexpr int kBreite = 64, kHoehe = 48;
constexpr std::size_t kProLinie = 8;  // pictures per product line

struct Bild {
  std::vector<std::uint8_t> rgb = std::vector<std::uint8_t>(kBreite * kHoehe * 3, 255);
  void Punkt(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (x < 0 || y < 0 || x >= kBreite || y >= kHoehe) return;
    const std::size_t i = (std::size_t(y) * kBreite + x) * 3;
    rgb[i] = r;
    rgb[i + 1] = g;
    rgb[i + 2] = b;
  }
  // A filled rectangle with a dark outline.
  void Kasten(int x0, int y0, int x1, int y1, std::uint8_t grau) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const bool rand = x == x0 || x == x1 || y == y0 || y == y1;
        const std::uint8_t v = rand ? 60 : grau;
        Punkt(x, y, v, v, static_cast<std::uint8_t>(rand ? 60 : grau + 20 > 255 ? 255 : grau + 20));
      }
  }
};

// The drawing of an article by the words of its designation.
Bild Zeichne(const std::string& bezeichnung) {
  Bild b;
  const auto hat = [&](const char* wort) { return bezeichnung.find(wort) != std::string::npos; };
  if (hat("Winkel") || hat("Bogen")) {
    b.Kasten(24, 4, 38, 30, 190);
    b.Kasten(24, 24, 58, 38, 190);
  } else if (hat("Abzweig") || hat("T-")) {
    b.Kasten(24, 2, 38, 45, 190);
    b.Kasten(38, 16, 58, 30, 170);
  } else if (hat("Rohr")) {
    b.Kasten(24, 2, 38, 45, 200);
    b.Kasten(22, 2, 40, 6, 150);
  } else {
    b.Kasten(14, 10, 50, 38, 210);
    b.Kasten(26, 18, 38, 30, 150);
  }
  return b;
}

// The picture as a .bmp file: 24 bits, rows bottom up, padded to four bytes.
std::string BmpDatei(const Bild& bild) {
  const int zeile = (kBreite * 3 + 3) / 4 * 4;
  const std::uint32_t pixel = static_cast<std::uint32_t>(zeile * kHoehe);
  std::string d;
  const auto u16 = [&](std::uint16_t v) {
    d.push_back(static_cast<char>(v & 0xff));
    d.push_back(static_cast<char>(v >> 8));
  };
  const auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) d.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  d += "BM";
  u32(14 + 40 + pixel);
  u32(0);
  u32(14 + 40);
  u32(40);
  u32(kBreite);
  u32(kHoehe);
  u16(1);
  u16(24);
  u32(0);
  u32(pixel);
  u32(3780);
  u32(3780);
  u32(0);
  u32(0);
  for (int y = kHoehe - 1; y >= 0; --y) {
    for (int x = 0; x < kBreite; ++x) {
      const std::size_t i = (std::size_t(y) * kBreite + x) * 3;
      d.push_back(static_cast<char>(bild.rgb[i + 2]));
      d.push_back(static_cast<char>(bild.rgb[i + 1]));
      d.push_back(static_cast<char>(bild.rgb[i]));
    }
    d.append(static_cast<std::size_t>(zeile - kBreite * 3), '\0');
  }
  return d;
}

std::vector<std::string> Zellen(const std::string& zeile) {
  std::vector<std::string> z;
  std::stringstream s(zeile);
  for (std::string zelle; std::getline(s, zelle, ';');) z.push_back(zelle);
  return z;
}

}  // namespace

int main(int argc, char** argv) {
  std::string artikel, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    if (opt == "--articles") artikel = argv[i + 1];
    if (opt == "--out") out = argv[i + 1];
  }
  if (artikel.empty() || out.empty()) {
    std::cerr << "mkpictures --articles <ARTIKEL.csv> --out <database folder>\n";
    return 2;
  }
  std::ifstream ein(artikel);
  std::string zeile;
  if (!std::getline(ein, zeile)) {
    std::cerr << "mkpictures: " << artikel << " cannot be read\n";
    return 1;
  }
  const std::vector<std::string> kopf = Zellen(zeile);
  const auto spalte = [&](const char* name) {
    for (std::size_t i = 0; i < kopf.size(); ++i)
      if (kopf[i] == name) return static_cast<int>(i);
    return -1;
  };
  const int cSys = spalte("SYSNR"), cMatch = spalte("MATCH"), cDurchm = spalte("DURCHM"), cBez = spalte("ARTBEZ1");
  if (cSys < 0 || cMatch < 0 || cDurchm < 0 || cBez < 0) {
    std::cerr << "mkpictures: " << artikel << " lacks SYSNR, MATCH, DURCHM or ARTBEZ1\n";
    return 1;
  }
  // The articles of each product line; the pictures go to those of diameter 130 (the size the
  // sample tenders use) or, for a line without it, of its first diameter.
  std::map<std::string, std::vector<std::vector<std::string>>> linien;
  while (std::getline(ein, zeile)) {
    std::vector<std::string> z = Zellen(zeile);
    if (static_cast<int>(z.size()) <= std::max({cSys, cMatch, cDurchm, cBez})) continue;
    const std::string ordner = velkui::BildOrdner(std::atoi(z[static_cast<std::size_t>(cSys)].c_str()));
    if (!ordner.empty()) linien[ordner].push_back(std::move(z));
  }
  int geschrieben = 0;
  for (const auto& [ordner, zeilen] : linien) {
    std::string durchm = zeilen.front()[static_cast<std::size_t>(cDurchm)];
    for (const auto& z : zeilen)
      if (z[static_cast<std::size_t>(cDurchm)] == "130") durchm = "130";
    std::size_t anzahl = 0;
    for (const auto& z : zeilen) {
      if (z[static_cast<std::size_t>(cDurchm)] != durchm || anzahl >= kProLinie) continue;
      const int sysNr = std::atoi(z[static_cast<std::size_t>(cSys)].c_str());
      const std::optional<std::string> pfad = velkui::BildPfad(out, sysNr, z[static_cast<std::size_t>(cMatch)]);
      if (!pfad) continue;
      std::filesystem::create_directories(std::filesystem::path(*pfad).parent_path());
      const std::string tmp = *pfad + ".tmp";
      {
        std::ofstream datei(tmp, std::ios::binary);
        datei << BmpDatei(Zeichne(z[static_cast<std::size_t>(cBez)]));
        if (!datei) {
          std::cerr << "mkpictures: " << tmp << " cannot be written\n";
          return 1;
        }
      }
      std::filesystem::rename(tmp, *pfad);
      ++anzahl;
      ++geschrieben;
    }
  }
  std::cout << "mkpictures: " << geschrieben << " product pictures in " << linien.size() << " product lines\n";
  return 0;
}
