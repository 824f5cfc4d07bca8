// Opens arbitrary bytes as a dBASE table with a memo file, then walks its records and tags and
// evaluates an expression taken from the input. Input layout: 2 bytes length of the .DBF part,
// the .DBF bytes, then 1 byte length of an expression text, the text, the rest is the .DBT.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_folder.h"
#include "platform/dbase/dbase.h"

namespace {

namespace db = plat::dbase;

const std::string& Folder() {
  static const fuzzsupport::FuzzFolder folder("dbase");
  return folder.Path();
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  size_t dbfLen = static_cast<size_t>(data[0] | data[1] << 8);
  if (dbfLen > size - 2) dbfLen = size - 2;
  const uint8_t* dbf = data + 2;
  const uint8_t* rest = dbf + dbfLen;
  size_t restLen = size - 2 - dbfLen;
  std::string expr;
  if (restLen > 0) {
    size_t n = rest[0];
    if (n > restLen - 1) n = restLen - 1;
    expr.assign(reinterpret_cast<const char*>(rest + 1), n);
    rest += 1 + n;
    restLen -= 1 + n;
  }
  WriteFile(Folder() + "/FUZZ.DBF", dbf, dbfLen);
  WriteFile(Folder() + "/FUZZ.DBT", rest, restLen);

  db::Context ctx;
  ctx.SetMessageHook([](int, const std::string&) {});
  ctx.accessMode = db::AccessMode::kExclusive;
  auto t = db::Table::Open(ctx, Folder() + "/FUZZ");
  if (!t) return 0;

  // A tag on every field the expression language can index, plus one from the input.
  std::vector<db::TagDef> tags;
  for (const db::FieldDef& f : t->Fields()) {
    if (f.type == 'M') continue;
    tags.push_back({"T" + std::to_string(tags.size()), f.type == 'C' ? "UPPER(" + f.name + ")" : f.name});
    if (tags.size() >= 4) break;
  }
  if (!expr.empty())
    tags.push_back(
        {"EXPR", expr, "", static_cast<int>(expr.size() % 3 == 0 ? db::kUniqueContinue : 0), expr.size() % 2 == 1});
  t->CreateTags(tags);

  size_t sink = 0;
  for (const auto& tag : t->Tags()) {
    t->SelectTag(tag.get());
    int steps = 0;
    for (int rc = t->Top(); rc == db::kSuccess && steps < 200; rc = t->Skip(1), ++steps) {
      for (int i = 0; i < t->FieldCount(); ++i) {
        db::Field f = t->FieldAt(i);
        sink += f.Str().size() + f.Memo().size() + static_cast<size_t>(f.Long() & 1) + f.Bool();
      }
    }
    t->Bottom();
    t->Skip(-3);
    t->Seek(expr);
    t->SeekNext(expr);
    t->SeekDouble(static_cast<double>(expr.size()));
  }
  db::Relation rel(*t);
  if (!expr.empty() && rel.SetQuery(expr) == db::kSuccess) {
    int steps = 0;
    for (int rc = rel.Top(); rc == db::kSuccess && steps < 200; rc = rel.Skip(1), ++steps) sink += t->RecNo();
  }
  // Writes go to the fuzz copy only; they must not crash on a strange but accepted file.
  if (t->RecCount() > 0 && t->Go(1) == db::kSuccess) {
    for (int i = 0; i < t->FieldCount(); ++i) t->FieldAt(i).Assign(expr);
    t->Flush();
    t->Delete();
    t->Pack();
  }
  return static_cast<int>(sink & 0);
}
