// Build step: parses the catalogue table (data/tender/catalogue.csv) and writes it as a C++ source
// of rows already parsed and their order by key, which libvelkcore.so compiles in.
//   mkcatalogue <catalogue.csv> <catalogue_data.cpp>
// A row that does not fit fails the build with its line, instead of missing from every run.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tender/articledb/catalogue_table.h"

namespace {

// A C++ string literal of `text`: everything outside printable ASCII, quotes and backslashes as
// three-digit octal escapes, so no escape can run into the next character.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
      out += static_cast<char>(c);
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\%03o", c);
      out += esc;
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Verwendung: mkcatalogue KATALOG.csv AUSGABE.cpp\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "mkcatalogue: %s kann nicht gelesen werden\n", argv[1]);
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string fehler;
  const CKatalog katalog = CKatalog::Parse(text, &fehler);
  if (!fehler.empty()) {
    std::fprintf(stderr, "mkcatalogue: %s enthält Zeilen, die nicht passen:\n%s", argv[1], fehler.c_str());
    return 1;
  }
  std::ostringstream aus;
  aus << "// Generated from data/tender/catalogue.csv by mkcatalogue; do not edit.\n"
         "#include <cstddef>\n#include <cstdint>\n\n#include \"tender/articledb/catalogue_table.h\"\n\n"
         "extern const CKatalogZeile kKatalogZeilen[] = {\n";
  for (const CKatalogEintrag& e : katalog.Eintraege())
    aus << "    {" << e.sysNr << ", " << Literal(e.rolle) << ", " << e.groesse << ", " << e.durchm << ", "
        << Literal(e.variante) << ", " << Literal(e.artNr) << "},\n";
  aus << "};\nextern const std::size_t kKatalogZeilenAnzahl = " << katalog.Eintraege().size() << ";\n\n"
      << "extern const std::uint32_t kKatalogSortiert[] = {";
  const std::vector<std::uint32_t> sortiert = CKatalog::Sortierung(katalog.Eintraege());
  for (std::size_t i = 0; i < sortiert.size(); ++i) aus << (i % 16 == 0 ? "\n    " : " ") << sortiert[i] << ",";
  aus << "\n};\nextern const std::size_t kKatalogSortiertAnzahl = " << sortiert.size() << ";\n";
  std::ofstream datei(argv[2], std::ios::binary | std::ios::trunc);
  datei << aus.str();
  datei.close();
  if (!datei) {
    std::fprintf(stderr, "mkcatalogue: %s kann nicht geschrieben werden\n", argv[2]);
    return 1;
  }
  return 0;
}
