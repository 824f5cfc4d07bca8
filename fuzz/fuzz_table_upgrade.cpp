// Tables written by older program versions are upgraded to today's layout before they are
// opened. Any bytes as such a table, through both kinds of upgrade: either nothing happens and
// the file is left byte for byte as it was, or the table afterwards opens with exactly the
// wanted fields.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/db_structure_upgrade.h"
#include "fuzz_folder.h"
#include "platform/dbase/dbase.h"

namespace {

namespace db = plat::dbase;
namespace fs = std::filesystem;

const fuzzsupport::FuzzFolder& Scratch() {
  static const fuzzsupport::FuzzFolder folder("projectdb");
  return folder;
}
fs::path Folder() { return Scratch().Path(); }

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A project table as today's program wants it.
const std::vector<db::FieldDef> kWanted = {{"PROJNR", 'C', 20, 0}, {"NAME", 'C', 40, 0}, {"LEISTUNG", 'N', 8, 2},
                                           {"DATUM", 'D', 8, 0},   {"AKTIV", 'L', 1, 0}, {"BEMERK", 'M', 10, 0}};

bool SameFields(const std::vector<db::FieldDef>& a, const std::vector<db::FieldDef>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].type != b[i].type) return false;
    if (a[i].type != 'M' && (a[i].length != b[i].length || a[i].decimals != b[i].decimals)) return false;
  }
  return true;
}

void OldTable(const std::string& bytes, CModifyDBStruk::Variante variante) {
  const fs::path table = Folder() / "PROJEKT";
  Write(fs::path(table.string() + ".DBF"), bytes);
  db::Context ctx;
  ctx.errOpen = ctx.errFieldName = ctx.errTagName = ctx.errOther = false;
  ctx.lockWaitMs = 0;
  CModifyDBStruk upgrade(ctx, variante);
  const bool rebuilt = upgrade.Modify(table.string(), kWanted, nullptr);
  if (!rebuilt) {
    if (Read(fs::path(table.string() + ".DBF")) != bytes) std::abort();  // refused, yet changed
    return;
  }
  auto opened = db::Table::Open(ctx, table.string());
  if (!opened || !SameFields(opened->Fields(), kWanted)) std::abort();  // rebuilt into something else
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Scratch().Empty();
  OldTable(bytes, CModifyDBStruk::Variante::kRechenprogramm);
  Scratch().Empty();
  OldTable(bytes, CModifyDBStruk::Variante::kVollstaendig);
  Scratch().Empty();
  return 0;
}
