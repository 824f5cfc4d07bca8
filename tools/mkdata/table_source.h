// Readable sources of dBASE tables: a schema file (the tables with their fields, tags and data
// folders) and one CSV file of records per table, written into real tables with the dBASE layer.
//
// The build tool mkdata turns the program's sample data into its tables with it, and the tests
// build their fixture tables from small CSV files the same way, so both read exactly one format.
// Everything here is strict: a source that does not match the schema (column count, a number that
// is none or does not fit its field, a text too long for its field or not representable in the
// tables' code page) stops with the file and line, because a silently cut value would end up as a
// wrong product value in a calculation.
//
// Kept header-only so that the tests can use it without linking the tool.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/dbase.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace mkdata {

// A source that cannot be used; the message names the file and line.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline SourceError ErrorAt(const std::string& file, int line, const std::string& what) {
  return SourceError(file + ":" + std::to_string(line) + ": " + what);
}

// One table of the schema.
struct TableSchema {
  std::string name;                           // file name without extension
  std::string folderKind;                     // "B", "M" ...; "-" the main data folder
  bool sharedFolder = false;                  // [Global] "GlobalDBPfad", default the kind's folder
  std::vector<plat::dbase::FieldDef> fields;  // file order
  std::vector<plat::dbase::TagDef> tags;      // production index, in order
  std::optional<int> version;                 // 16-bit number kept in byte 12 of the header
  int line = 0;                               // of the TABLE line
};

namespace detail {

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path + ": cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Splits a schema line into words; "..." is one word (without the quotes, "" inside for a quote).
inline std::vector<std::string> Words(const std::string& line, const std::string& file, int nr) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string w;
    if (line[i] == '"') {
      ++i;
      for (;;) {
        if (i >= line.size()) throw ErrorAt(file, nr, "unterminated quote");
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            w += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        w += line[i++];
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
    }
    words.push_back(w);
  }
  return words;
}

inline int ToInt(const std::string& text, const std::string& file, int nr) {
  double v = 0;
  if (!plat::ParseDouble(text, v) || v != std::floor(v) || std::fabs(v) > 1e9)
    throw ErrorAt(file, nr, "'" + text + "' is not a whole number");
  return static_cast<int>(v);
}

}  // namespace detail

// Reads the schema file (format: the comment at the head of data/tables/schema.txt).
inline std::vector<TableSchema> ReadSchema(const std::string& path) {
  std::istringstream in(detail::ReadWhole(path));
  std::vector<TableSchema> tables;
  std::string line;
  for (int nr = 1; std::getline(in, line); ++nr) {
    const std::vector<std::string> w = detail::Words(line, path, nr);
    if (w.empty() || w[0][0] == '#') continue;
    if (w[0] == "TABLE") {
      if (w.size() != 3) throw ErrorAt(path, nr, "TABLE <name> <folder> expected");
      TableSchema t;
      t.name = w[1];
      t.line = nr;
      std::string folder = w[2];
      if (folder.rfind("GLOBAL:", 0) == 0) {
        t.sharedFolder = true;
        folder = folder.substr(7);
      }
      if (folder != "-" && (folder.size() != 1 || folder[0] < 'A' || folder[0] > 'Z'))
        throw ErrorAt(path, nr, "folder must be a kind letter, \"-\" or GLOBAL:<kind>");
      t.folderKind = folder;
      for (const TableSchema& other : tables)
        if (plat::EqualNoCase(other.name, t.name)) throw ErrorAt(path, nr, "table " + t.name + " twice");
      tables.push_back(t);
      continue;
    }
    if (tables.empty()) throw ErrorAt(path, nr, "line outside a TABLE");
    TableSchema& t = tables.back();
    if (w[0] == "FIELD") {
      if (w.size() != 5 || w[2].size() != 1 || std::string("CNLMFD").find(w[2][0]) == std::string::npos)
        throw ErrorAt(path, nr, "FIELD <name> <C|N|L|M|F|D> <width> <decimals> expected");
      if (w[1].empty() || w[1].size() > 10) throw ErrorAt(path, nr, "field names have 1 to 10 characters");
      for (const auto& f : t.fields)
        if (plat::EqualNoCase(f.name, w[1])) throw ErrorAt(path, nr, "field " + w[1] + " twice");
      const int width = detail::ToInt(w[3], path, nr), dec = detail::ToInt(w[4], path, nr);
      if (width < 1 || width > 254 || dec < 0 || (dec > 0 && dec > width - 2))
        throw ErrorAt(path, nr, "width or decimals out of range");
      t.fields.emplace_back(w[1], w[2][0], width, dec);
    } else if (w[0] == "TAG") {
      if (w.size() < 3) throw ErrorAt(path, nr, "TAG <name> \"<expression>\" expected");
      plat::dbase::TagDef tag(w[1], w[2]);
      for (std::size_t i = 3; i < w.size(); ++i) {
        if (w[i] == "FILTER" && i + 1 < w.size()) {
          tag.filter = w[++i];
        } else if (w[i] == "UNIQUE") {
          tag.unique = plat::dbase::kUnique;
        } else if (w[i] == "DESCENDING") {
          tag.descending = true;
        } else {
          throw ErrorAt(path, nr, "unknown tag option " + w[i]);
        }
      }
      t.tags.push_back(tag);
    } else if (w[0] == "VERSION") {
      if (w.size() != 2) throw ErrorAt(path, nr, "VERSION <number> expected");
      const int v = detail::ToInt(w[1], path, nr);
      if (v < -32768 || v > 32767) throw ErrorAt(path, nr, "VERSION is a 16-bit number");
      t.version = v;
    } else {
      throw ErrorAt(path, nr, "unknown line " + w[0]);
    }
  }
  for (const TableSchema& t : tables)
    if (t.fields.empty()) throw ErrorAt(path, t.line, "table " + t.name + " has no fields");
  return tables;
}

// The records of one CSV file as UTF-8 cells, with the line of each record.
struct CsvTable {
  std::string path;
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::vector<int> lines;
};

// ";" between the cells, a cell in double quotes may hold ";" and "" for a quote; line breaks are
// written as escapes, never inside a cell. Every record has as many cells as the header.
inline CsvTable ReadCsv(const std::string& path) {
  CsvTable csv;
  csv.path = path;
  std::string text = detail::ReadWhole(path);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::size_t pos = 0;
  for (int nr = 1; pos < text.size(); ++nr) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!plat::IsValidUtf8(line)) throw ErrorAt(path, nr, "not UTF-8");
    if (line.empty()) {
      if (csv.header.empty()) throw ErrorAt(path, nr, "the first line must name the fields");
      continue;
    }
    std::vector<std::string> cells;
    std::size_t i = 0;
    for (;;) {
      std::string cell;
      if (i < line.size() && line[i] == '"') {
        ++i;
        for (;;) {
          if (i >= line.size())
            throw ErrorAt(path, nr, "unterminated quote in field " + std::to_string(cells.size() + 1));
          if (line[i] == '"') {
            if (i + 1 < line.size() && line[i + 1] == '"') {
              cell += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          cell += line[i++];
        }
        if (i < line.size() && line[i] != ';')
          throw ErrorAt(path, nr, "text after the closing quote of field " + std::to_string(cells.size() + 1));
      } else {
        const std::size_t semi = line.find(';', i);
        cell = line.substr(i, semi == std::string::npos ? std::string::npos : semi - i);
        if (cell.find('"') != std::string::npos)
          throw ErrorAt(path, nr,
                        "a quote inside field " + std::to_string(cells.size() + 1) + " needs the field in quotes");
        i = semi == std::string::npos ? line.size() : semi;
      }
      cells.push_back(cell);
      if (i >= line.size()) break;
      ++i;  // the ';'
      if (i == line.size()) {
        cells.emplace_back();
        break;
      }
    }
    if (csv.header.empty()) {
      csv.header = cells;
      continue;
    }
    if (cells.size() != csv.header.size())
      throw ErrorAt(path, nr,
                    std::to_string(cells.size()) + " fields, the header has " + std::to_string(csv.header.size()));
    csv.rows.push_back(std::move(cells));
    csv.lines.push_back(nr);
  }
  if (csv.header.empty()) throw ErrorAt(path, 1, "empty file: the first line must name the fields");
  return csv;
}

// Memo escapes: \n \r \t \\ ; any other backslash sequence is a mistake in the source.
inline std::string Unescape(std::string_view text, const std::string& file, int line) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i >= text.size()) throw ErrorAt(file, line, "backslash at the end of a memo text");
    switch (text[i]) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default: throw ErrorAt(file, line, std::string("unknown escape \\") + text[i]);
    }
  }
  return out;
}

namespace detail {

inline std::string Folder(const std::string& parent, std::string folder) {
  folder = plat::Trim(folder);
  std::replace(folder.begin(), folder.end(), '\\', '/');
  if (folder.empty()) return parent;
  if (folder.front() != '/') folder = parent + "/" + folder;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

inline bool FitsCodePage(const std::string& utf8) {
  const std::string bytes = plat::Utf8ToCp1252(utf8);
  // A character the code page lacks comes back as "?": count them against the source text's.
  return std::count(bytes.begin(), bytes.end(), '?') == std::count(utf8.begin(), utf8.end(), '?');
}

inline void PatchVersion(const std::string& dbfPath, int version) {
  const int fd = ::open(dbfPath.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) throw SourceError(dbfPath + ": cannot be opened to store its version");
  const unsigned char bytes[2] = {static_cast<unsigned char>(version & 0xFF),
                                  static_cast<unsigned char>((version >> 8) & 0xFF)};
  const bool ok = ::pwrite(fd, bytes, 2, 12) == 2;
  ::close(fd);
  if (!ok) throw SourceError(dbfPath + ": version not written");
}

}  // namespace detail

// Data folder of a table after the settings file `ini` (relative folders count from
// `programFolder`), as the program finds it with its default settings.
inline std::string TableFolder(const TableSchema& t, const std::string& ini, const std::string& programFolder) {
  const std::string main = detail::Folder(programFolder, plat::GetPrivateProfileString("Datenbank", "Pfad", "", ini));
  std::string folder = main;
  if (t.folderKind != "-") {
    const std::string kind = plat::GetPrivateProfileString("Datenbank", "Pfad_" + t.folderKind, "", ini);
    if (!plat::Trim(kind).empty()) folder = detail::Folder(programFolder, kind);
  }
  if (t.sharedFolder) {
    const std::string shared = plat::GetPrivateProfileString("Global", "GlobalDBPfad", "", ini);
    if (!plat::Trim(shared).empty()) folder = detail::Folder(programFolder, shared);
  }
  return folder;
}

// Writes the records of `csv` as the table `t` at `path` (without extension), replacing the
// table that is there. Memo cells "@file:<name>" take the bytes of that file, relative to
// `sourceFolder`. The tags are only checked here: the program builds them when it opens a table.
inline void WriteTable(const TableSchema& t, const CsvTable& csv, const std::string& path,
                       const std::string& sourceFolder) {
  namespace db = plat::dbase;
  if (csv.header.size() != t.fields.size())
    throw ErrorAt(csv.path, 1, "the header must name the " + std::to_string(t.fields.size()) + " fields of " + t.name);
  for (std::size_t i = 0; i < t.fields.size(); ++i)
    if (csv.header[i] != t.fields[i].name)
      throw ErrorAt(csv.path, 1,
                    "field " + std::to_string(i + 1) + " must be " + t.fields[i].name + ", not " + csv.header[i]);

  db::Context ctx;
  ctx.safety = false;
  std::string messages;
  ctx.SetMessageHook([&messages](int, const std::string& m) { messages += m + "\n"; });
  std::unique_ptr<db::Table> table = db::Table::Create(ctx, path, t.fields);
  if (!table) throw SourceError(path + ": cannot be created: " + ctx.errorText);
  if (!t.tags.empty() && table->CreateTags(t.tags) != db::kSuccess)
    throw SourceError(t.name + ": a tag expression does not fit the fields: " + messages);

  for (std::size_t r = 0; r < csv.rows.size(); ++r) {
    const int line = csv.lines[r];
    if (table->AppendBlank() != db::kSuccess) throw ErrorAt(csv.path, line, "record not appended: " + ctx.errorText);
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      const db::FieldDef& def = t.fields[i];
      const std::string& cell = csv.rows[r][i];
      db::Field field = table->FieldAt(static_cast<int>(i));
      const std::string where = def.name + ": ";
      if (def.type == db::kMemo) {
        if (cell.rfind("@file:", 0) == 0) {
          field.AssignMemoBytes(detail::ReadWhole(sourceFolder + "/" + cell.substr(6)));
        } else {
          const std::string text = Unescape(cell, csv.path, line);
          if (!detail::FitsCodePage(text)) throw ErrorAt(csv.path, line, where + "a character outside Windows-1252");
          field.AssignMemo(text);
        }
        continue;
      }
      if (cell.empty()) continue;  // blank field
      switch (def.type) {
        case db::kNumeric:
        case db::kFloat: {
          double v = 0.0;
          if (!plat::ParseDouble(cell, v) || !std::isfinite(v))
            throw ErrorAt(csv.path, line, where + "'" + cell + "' is not a number");
          double kept = 0.0;
          plat::ParseDouble(plat::FormatFixed(v, def.decimals), kept);
          if (std::fabs(kept - v) > 1e-9 * std::max(1.0, std::fabs(v)))
            throw ErrorAt(csv.path, line,
                          where + "'" + cell + "' has more decimals than N " + std::to_string(def.length) + "." +
                              std::to_string(def.decimals) + " keeps");
          // The layer would drop decimals to make a number fit, as dBASE does: a source must fit whole.
          if (plat::FormatFixed(v, def.decimals).size() > static_cast<std::size_t>(def.length) ||
              !field.AssignDouble(v))
            throw ErrorAt(csv.path, line,
                          where + "'" + cell + "' does not fit N " + std::to_string(def.length) + "." +
                              std::to_string(def.decimals));
          break;
        }
        case db::kLogical: {
          const std::string u = plat::ToUpper(cell);
          if (u != "T" && u != "F" && u != "Y" && u != "N")
            throw ErrorAt(csv.path, line, where + "'" + cell + "' is not T or F");
          field.AssignBool(u == "T" || u == "Y");
          break;
        }
        case db::kDate: {
          double v = 0.0;
          if (cell.size() != 8 || !plat::ParseDouble(cell, v))
            throw ErrorAt(csv.path, line, where + "'" + cell + "' is not a date YYYYMMDD");
          field.Assign(cell);
          break;
        }
        default: {
          if (!detail::FitsCodePage(cell)) throw ErrorAt(csv.path, line, where + "a character outside Windows-1252");
          const std::size_t bytes = plat::Utf8ToCp1252(cell).size();
          if (bytes > static_cast<std::size_t>(def.length))
            throw ErrorAt(csv.path, line, where + "'" + cell + "' is longer than C " + std::to_string(def.length));
          field.Assign(cell);
        }
      }
    }
    if (table->Flush() != db::kSuccess) throw ErrorAt(csv.path, line, "record not written: " + ctx.errorText);
  }
  const std::string dbf = table->FilePath();
  if (table->Close() != db::kSuccess) throw SourceError(path + ": not closed: " + ctx.errorText);
  if (t.version) detail::PatchVersion(dbf, *t.version);
}

}  // namespace mkdata
