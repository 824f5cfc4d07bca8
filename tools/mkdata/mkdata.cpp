// mkdata: builds the program's sample tables from their readable sources.
//
//   mkdata --schema data/tables/schema.txt --sources data/tables --ini data/qk13384.INI --out build/prog
//
// Every table of the schema is written from <sources>/<TABLE>.csv into the data folder that the
// settings file gives it, below the program folder <out>. A CSV file without a table in the schema
// is an error too (a misspelt name would otherwise leave its table empty). Any error in a source
// stops the tool with the file and line and a non-zero exit status, so the build fails.
#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>

#include "tools/mkdata/table_source.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: mkdata --schema FILE --sources FOLDER --ini FILE --out PROGRAM-FOLDER\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string schemaPath, sources, ini, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    if (opt == "--schema")
      schemaPath = argv[i + 1];
    else if (opt == "--sources")
      sources = argv[i + 1];
    else if (opt == "--ini")
      ini = argv[i + 1];
    else if (opt == "--out")
      out = argv[i + 1];
    else
      return Usage();
  }
  if (argc % 2 == 0 || schemaPath.empty() || sources.empty() || ini.empty() || out.empty()) return Usage();

  namespace fs = std::filesystem;
  try {
    const std::vector<mkdata::TableSchema> schema = mkdata::ReadSchema(schemaPath);
    std::set<std::string> known;
    for (const auto& t : schema) known.insert(plat::ToUpper(t.name) + ".CSV");
    for (const auto& entry : fs::directory_iterator(sources)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && plat::EqualNoCase(entry.path().extension().string(), ".csv") &&
          !known.count(plat::ToUpper(name)))
        throw mkdata::SourceError(entry.path().string() + ": no table of that name in " + schemaPath);
    }
    for (const auto& t : schema) {
      const std::string csvPath = sources + "/" + t.name + ".csv";
      if (!fs::exists(csvPath)) throw mkdata::SourceError(csvPath + ": missing (every table has its source)");
      const mkdata::CsvTable csv = mkdata::ReadCsv(csvPath);
      const std::string folder = mkdata::TableFolder(t, ini, out);
      fs::create_directories(folder);
      mkdata::WriteTable(t, csv, folder + "/" + t.name, sources);
      std::printf("%-12s %4zu records  %s\n", t.name.c_str(), csv.rows.size(), folder.c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkdata: %s\n", e.what());
    return 1;
  }
  return 0;
}
